// The shape of a mask. The canvas sets the stencil state, by how deeply the mask is nested.
queue Transparent
tag RenderType Transparent
texture _MainTex white

@pass
colormask 0
depthwrite off
cull Off

@fragment
void main() {
  if (texture(_MainTex, vUv).a < 0.01) discard;
  fragColor = vec4(0.0);
}
