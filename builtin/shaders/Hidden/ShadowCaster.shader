// The depth that a light sees, for the shadows that it casts: opaque and cut-out things cast them.
@vertex
void main() {
  gl_Position = uViewProjection * (uModel * aPosition);
}

@fragment
void main() {
  fragColor = vec4(1.0);
}

@level 100
tag RenderType Opaque
@pass
cull Off
offset 2

@level 100
tag RenderType TransparentCutout
@pass
cull Off
offset 2
