// The picture shifted by the normals that a distortion camera drew.
texture _MainTex black
texture _BumpTex black
float _BumpAmt 40

@pass
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec4 bump = texture(_BumpTex, vUv);
  vec2 normal = (bump.rg * 2.0 - 1.0) * bump.a;
  fragColor = texture(_MainTex, vUv + normal * _BumpAmt * _MainTex_TexelSize.xy);
}
