// Opaque and lit.
tag RenderType Opaque
@include Lit.glsl

@pass
