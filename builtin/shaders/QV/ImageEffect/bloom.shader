// Bloom over the picture.
@include UberHead.glsl
@common
#define BLOOM
@include Uber.glsl
