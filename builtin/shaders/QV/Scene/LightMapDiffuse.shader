// Diffuse, lit by its baked lightmap through the second texture coordinates; a "_LightMapColor" of
// grey leaves the lightmap as it was baked.
tag RenderType Opaque
color _Color 1 1 1 1
texture _MainTex white
texture _LightMap gray
color _LightMapColor 0.5 0.5 0.5 1

@pass
@common
varying vec2 uv;
varying vec2 uv2;

@vertex
void main() {
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  uv2 = aUv2;
  gl_Position = uViewProjection * (uModel * aPosition);
}

@fragment
void main() {
  vec4 color = texture(_MainTex, uv) * _Color;
  vec3 baked = texture(_LightMap, uv2).rgb * _LightMapColor.rgb * 2.0;
  fragColor = vec4(color.rgb * baked, 1.0);
}
