// The radial blur of hits.
@include UberHead.glsl
@common
#define RADIAL_BLUR
@include Uber.glsl
