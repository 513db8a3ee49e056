// Lit, and blended by its alpha.
queue Transparent
tag RenderType Transparent
@include Lit.glsl

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
@common
#define BLENDED
