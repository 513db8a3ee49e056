// The fighters: lit by the scene's two character lights and its point lights, with a highlight and
// a rim, fogged and adjusted by the scene's lighting, for each vertex unless it has a texture. With
// the keyword DISSOLVE it is eaten away behind a glowing edge as "_Amount" goes from 0 to 1.
tag RenderType Opaque
keywords DISSOLVE
color _Color 1 1 1 1
texture _MainTex white
color _RimColor 0.75 0.85 1 0.45
float _Glossiness 0.3
float _Amount 0
color _EdgeColor 1 0.55 0.1 1
float _EdgeWidth 0.08
float _NoiseScale 8

@pass
@common
@include Lighting.glsl
varying vec2 uv;
varying vec3 lit;
varying vec3 glow;
varying vec3 finished;
varying vec3 place;
varying float fog;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 toEye = normalize(uCameraPosition - position.xyz);
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) +
               Wrapped(_ORVCharLightDiffuseColor0, _ORVCharDirectionToLight0, normal) +
               Wrapped(_ORVCharLightDiffuseColor1, _ORVCharDirectionToLight1, normal) +
               PointLights(position.xyz, normal);
  float facing = max(dot(normal, normalize(toEye + _ORVCharDirectionToLight0.xyz)), 0.0);
  float edge = 1.0 - abs(dot(normal, toEye));
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  lit = aColor.rgb * _Color.rgb * light;
  glow = _RimColor.rgb * (_RimColor.a * edge * edge * edge) +
         _ORVCharLightSpecularColor0.rgb * (_Glossiness * pow(facing, 16.0));
  place = (position.xyz - uModel[3].xyz) * _NoiseScale;
  fog = FogAmount(position.xyz);
  finished = Finish(lit + glow, fog);
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
#if !defined(_MainTex_SET) && !defined(DISSOLVE)
  fragColor = vec4(finished, 1.0);
#else
  vec3 color = lit + glow;
#ifdef _MainTex_SET
  color = lit * texture(_MainTex, uv).rgb + glow;
#endif
#ifdef DISSOLVE
  // Waves that bend one another make blotches. They stay inside 0..1, so both ends are whole.
  vec3 wave = sin(place + 1.7 * sin(place.yzx * 1.3 + 0.5));
  float left = 0.5 + 0.16 * (wave.x + wave.y + wave.z) - _Amount;
  if (left < 0.0) discard;
  float edge = 1.0 - clamp(left / max(min(_EdgeWidth, _Amount), 0.0001), 0.0, 1.0);
  color = mix(color, _EdgeColor.rgb, edge);
#endif
  fragColor = vec4(Finish(color, fog), 1.0);
#endif
}
