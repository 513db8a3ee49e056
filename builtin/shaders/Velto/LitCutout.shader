// Lit, with holes where the alpha is below the cutoff.
queue AlphaTest
tag RenderType TransparentCutout
float _Cutoff 0.5
@include Lit.glsl

@pass
@common
#define CUTOUT
