// A UI graphic that fades to grey as _GrayIntensity goes from 0 to 1.
queue Transparent
tag RenderType Transparent
color _Color 1 1 1 1
float _GrayIntensity 1
texture _MainTex white

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv) * vColor * _Color;
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(mix(color.rgb, vec3(grey), clamp(_GrayIntensity, 0.0, 1.0)), color.a);
}
