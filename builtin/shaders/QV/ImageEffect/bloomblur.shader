// Bloom and the radial blur.
@include UberHead.glsl
@common
#define BLOOM
#define RADIAL_BLUR
@include Uber.glsl
