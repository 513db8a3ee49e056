// A UI picture that scrolls by the two offsets.
queue Transparent
tag RenderType Transparent
color _Color 1 1 1 1
texture _MainTex white
float _OffsetScaleX 0
float _OffsetScaleY 0

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@fragment
void main() {
  fragColor = texture(_MainTex, fract(vUv + vec2(_OffsetScaleX, _OffsetScaleY))) * vColor * _Color;
}
