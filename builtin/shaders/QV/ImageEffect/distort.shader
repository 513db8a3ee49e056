// The picture shifted behind heat distortion.
@include UberHead.glsl
@common
#define DISTORT
@include Uber.glsl
