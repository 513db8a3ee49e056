// The properties and the code of the lit shaders.
color _Color 1 1 1 1
texture _MainTex white
color _EmissionColor 0 0 0 0
float _Glossiness 0.3

// All light is worked out for each vertex, which leaves a software rasteriser little to do for each
// pixel. Only the highlight, which is smaller than a triangle, is sharpened there.
@common
varying vec2 uv;
varying vec4 lit;
varying vec3 glow;
varying vec4 shine;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 toEye = normalize(uCameraPosition - position.xyz);

  // Ambient light comes mostly from above, and the main light wraps a little around the form.
  float sun = dot(normal, uLightDirection);
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) + uLightColor * max(sun * 0.6 + 0.08, 0.0) +
               LocalLights(position.xyz, normal);

  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  lit = aColor * _Color * vec4(light, 1.0);
  glow = _EmissionColor.rgb;
#ifdef RIM
  float edge = 1.0 - abs(dot(normal, toEye));
  glow += _RimColor.rgb * (_RimColor.a * edge * edge * edge);
#endif
  shine.rgb = uLightColor * (_Glossiness * 0.6 * clamp(sun * 4.0, 0.0, 1.0));
  shine.a = max(dot(normal, normalize(toEye + uLightDirection)), 0.0);
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  vec4 color = lit;
#ifdef _MainTex_SET
  color *= texture(_MainTex, uv);
#endif
#ifdef CUTOUT
  if (color.a < _Cutoff) discard;
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
  float highlight = shine.a * shine.a;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  fragColor = vec4(color.rgb + glow + shine.rgb * (highlight * highlight), color.a);
}
