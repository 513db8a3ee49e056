// A UI picture that scrolls by the two offsets, its alpha scaled by "_AlphaScale".
queue Transparent
tag RenderType Transparent
color _Color 1 1 1 1
texture _MainTex white
float _OffsetScaleX 0
float _OffsetScaleY 0
float _AlphaScale 1

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@fragment
void main() {
  vec4 color = texture(_MainTex, fract(vUv + vec2(_OffsetScaleX, _OffsetScaleY))) * vColor * _Color;
  fragColor = vec4(color.rgb, color.a * _AlphaScale);
}
