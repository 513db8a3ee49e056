// Bloom, heat distortion and the radial blur.
@include UberHead.glsl
@common
#define BLOOM
#define DISTORT
#define RADIAL_BLUR
@include Uber.glsl
