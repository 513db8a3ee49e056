// For characters: lit, with a rim of light that lifts them from the stage.
tag RenderType Opaque
color _RimColor 0.75 0.85 1 0.45
@include Lit.glsl

@pass
@common
#define RIM
