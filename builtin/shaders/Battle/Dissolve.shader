// For MonsterDissolve: lit, and eaten away behind a glowing edge as _Amount goes from 0 to 1.
queue Geometry
tag RenderType TransparentCutout
color _Color 1 1 1 1
texture _MainTex white
float _Amount 0
color _EdgeColor 1 0.55 0.1 1
float _EdgeWidth 0.08
float _NoiseScale 8

@pass
@common
varying vec2 uv;
varying vec3 lit;
varying vec3 place;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  float sun = dot(normal, uLightDirection);
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) + uLightColor * max(sun * 0.6 + 0.08, 0.0) +
               LocalLights(position.xyz, normal);
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  lit = aColor.rgb * _Color.rgb * light;
  place = (position.xyz - uModel[3].xyz) * _NoiseScale;
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  // Waves that bend one another make blotches. They stay inside 0..1, so both ends are whole.
  vec3 wave = sin(place + 1.7 * sin(place.yzx * 1.3 + 0.5));
  float left = 0.5 + 0.16 * (wave.x + wave.y + wave.z) - _Amount;
  if (left < 0.0) discard;
  float edge = 1.0 - clamp(left / max(min(_EdgeWidth, _Amount), 0.0001), 0.0, 1.0);
  fragColor = vec4(mix(lit * texture(_MainTex, uv).rgb, _EdgeColor.rgb, edge), 1.0);
}
