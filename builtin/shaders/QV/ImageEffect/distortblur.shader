// Heat distortion and the radial blur.
@include UberHead.glsl
@common
#define DISTORT
#define RADIAL_BLUR
@include Uber.glsl
