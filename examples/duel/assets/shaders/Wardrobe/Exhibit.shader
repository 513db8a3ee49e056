// A model dissolving in: eaten away where _Amount is high, behind a glowing edge, and lit up by
// _AllPower at its rim.
queue AlphaTest
tag RenderType TransparentCutout
texture _MainTex white
float _Amount 1
float _AllPower 1
color _RimColor 1 0.8 0.4 1
color _DissolveColor 1 0.5 0.1 1

@pass
@common
varying vec3 lit;
varying vec3 place;
varying float rim;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 light = uAmbient + uLightColor * max(dot(normal, uLightDirection) * 0.6 + 0.08, 0.0);
  lit = aColor.rgb * light;
  place = aPosition.xyz * 12.0;
  float edge = 1.0 - abs(dot(normal, normalize(uCameraPosition - position.xyz)));
  rim = edge * edge;
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  vec3 wave = sin(place + 1.7 * sin(place.yzx * 1.3 + 0.5));
  float left = 0.5 + 0.16 * (wave.x + wave.y + wave.z) - _Amount;
  if (left < 0.0) discard;
  float edge = 1.0 - clamp(left / 0.08, 0.0, 1.0);
  vec3 color = mix(lit * texture(_MainTex, vec2(0.5)).rgb, _DissolveColor.rgb, edge * step(0.001, _Amount));
  fragColor = vec4(color + _RimColor.rgb * (rim * _AllPower), 1.0);
}
