// For the decal of an attack warning. MotifyAttackWarning owns _TintColor, so colour it by _Color.
queue Transparent
tag RenderType Transparent
color _Color 1 0.15 0.1 1
color _TintColor 1 1 1 1
texture _MainTex white

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@common
varying vec2 uv;

@vertex
void main() {
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = uViewProjection * (uModel * aPosition);
}

@fragment
void main() { fragColor = texture(_MainTex, uv) * _Color * _TintColor; }
