// Glass that shows a reflection camera's picture, lit by the scene's light.
@include GlassHead.glsl
@common
#define LIGHT
@include GlassBody.glsl
