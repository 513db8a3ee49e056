// Bloom and heat distortion.
@include UberHead.glsl
@common
#define BLOOM
#define DISTORT
@include Uber.glsl
