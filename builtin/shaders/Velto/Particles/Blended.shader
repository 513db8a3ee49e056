// For smoke and dust. Without a texture a particle is a soft dot.
queue Transparent
tag RenderType Transparent
color _Color 1 1 1 1
texture _MainTex white

@pass
blend SrcAlpha OneMinusSrcAlpha One OneMinusSrcAlpha
depthwrite off
cull Off

@common
varying vec2 uv;
varying vec4 tint;

@vertex
void main() {
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  tint = aColor * _Color;
  gl_Position = uViewProjection * (uModel * aPosition);
}

@fragment
void main() {
#ifdef _MainTex_SET
  fragColor = texture(_MainTex, uv) * tint;
#else
  vec2 fromCenter = uv * 2.0 - 1.0;
  float soft = max(1.0 - dot(fromCenter, fromCenter), 0.0);
  fragColor = vec4(tint.rgb, tint.a * soft * soft);
#endif
}
