// The properties and the code of the lit shaders.
color _Color 1 1 1 1
texture _MainTex white
color _EmissionColor 0 0 0 0
float _Glossiness 0.3
texture _ShadowMap white

// All light is worked out for each vertex, which leaves a software rasteriser little to do for each
// pixel. Only the highlight, which is smaller than a triangle, is sharpened there, and so are the
// shadows that the main light casts, where there are any: its share of the light is kept apart.
@common
varying vec2 uv;
varying vec4 lit;
varying vec3 glow;
varying vec4 shine;
#ifdef _ShadowMap_SET
uniform mat4 uShadowMatrix;
uniform vec4 uShadowParams;  // strength, 1 / side, soft, unused
uniform vec4 uShadowBias;    // towards the light and along the normal, in world units
varying vec3 sunLit;
varying vec3 shadowCoord;
#endif

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 toEye = normalize(uCameraPosition - position.xyz);

  // Ambient light comes mostly from above, and the main light wraps a little around the form.
  float sun = dot(normal, uLightDirection);
#ifdef _ShadowMap_SET
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) + LocalLights(position.xyz, normal);
  sunLit = uLightColor * max(sun * 0.6 + 0.08, 0.0) * (aColor.rgb * _Color.rgb);
  vec3 lifted = position.xyz + uLightDirection * uShadowBias.x + normal * uShadowBias.y;
  shadowCoord = (uShadowMatrix * vec4(lifted, 1.0)).xyz;
#else
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) + uLightColor * max(sun * 0.6 + 0.08, 0.0) +
               LocalLights(position.xyz, normal);
#endif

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
#ifdef _ShadowMap_SET
// How much of the main light reaches here: 1 outside the map; soft shadows average nine texels.
float Sunshine() {
  if (any(lessThan(shadowCoord, vec3(0.0))) || any(greaterThan(shadowCoord, vec3(1.0)))) return 1.0;
  float seen = 0.0;
  if (uShadowParams.z > 0.5) {
    for (int x = -1; x <= 1; ++x) {
      for (int y = -1; y <= 1; ++y) {
        vec2 at = shadowCoord.xy + vec2(float(x), float(y)) * uShadowParams.y;
        seen += step(shadowCoord.z, texture(_ShadowMap, at).r);
      }
    }
    seen /= 9.0;
  } else {
    seen = step(shadowCoord.z, texture(_ShadowMap, shadowCoord.xy).r);
  }
  return 1.0 - uShadowParams.x * (1.0 - seen);
}
#endif

void main() {
  vec4 color = lit;
#ifdef _ShadowMap_SET
  float sunshine = Sunshine();
  color.rgb += sunLit * sunshine;
#endif
#ifdef _MainTex_SET
  color *= texture(_MainTex, uv);
#endif
#ifdef CUTOUT
  if (color.a < _Cutoff) discard;
#endif
#ifndef BLENDED
  color.a = 1.0;
#endif
#ifdef _ShadowMap_SET
  vec3 shineLit = shine.rgb * sunshine;
#else
  vec3 shineLit = shine.rgb;
#endif
  float highlight = shine.a * shine.a;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  fragColor = vec4(color.rgb + glow + shineLit * (highlight * highlight), color.a);
}
