// Glass that shows a reflection camera's picture.
@include GlassHead.glsl
@include GlassBody.glsl
