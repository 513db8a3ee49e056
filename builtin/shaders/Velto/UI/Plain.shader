// What graphics and text meshes draw with unless they have a material of their own.
queue Transparent
tag RenderType Transparent
color _Color 1 1 1 1
texture _MainTex white

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@fragment
void main() {
  fragColor = texture(_MainTex, vUv) * vColor * _Color;
}
