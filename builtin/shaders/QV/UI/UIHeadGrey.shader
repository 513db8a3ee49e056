// A head picture in grey, for a player who is away or a hero not yet owned.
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
  vec4 color = texture(_MainTex, vUv) * vColor * _Color;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(vec3(grey), color.a);
}
