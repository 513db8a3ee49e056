// What the scene's lighting gives the duel's shaders: its lights, the four point lights, fog and
// the colour adjustment. Include it in a pass's @common.
uniform vec4 _ORVEnvLightDiffuseColor0, _ORVEnvDirectionToLight0;
uniform vec4 _ORVCharLightDiffuseColor0, _ORVCharDirectionToLight0;
uniform vec4 _ORVCharLightDiffuseColor1, _ORVCharDirectionToLight1, _ORVCharLightSpecularColor0;
uniform vec4 _ORVFogColor, _ORVFogParams;
uniform vec4 _ORVEnvAdjustScale, _ORVEnvAdjustOffset;
uniform mat4 _ORVPointLightColor, _ORVPointLightPosition;
uniform vec4 _ORVPointLightMultiplier, _ORVPointLightIntensity;

// A light that wraps a little around the form.
vec3 Wrapped(vec4 color, vec4 toLight, vec3 normal) {
  return color.rgb * max(dot(normal, toLight.xyz) * 0.6 + 0.08, 0.0);
}

// A column of the colours and a row of the positions for each light; its reach falls to nothing at
// its fall-off distance, and an empty slot has no colour.
vec3 PointLights(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    if (_ORVPointLightMultiplier[i] == 0.0) continue;  // an empty slot
    vec3 place = vec3(_ORVPointLightPosition[0][i], _ORVPointLightPosition[1][i],
                      _ORVPointLightPosition[2][i]);
    vec3 toLight = place - position;
    float squared = max(dot(toLight, toLight), 1e-6);
    float reach = max(1.0 - squared * _ORVPointLightMultiplier[i] / 25.0, 0.0);
    float facing = max(dot(normal, toLight * inversesqrt(squared)), 0.0);
    sum += _ORVPointLightColor[i].rgb * (_ORVPointLightIntensity[i] * facing * reach * reach);
  }
  return sum;
}

// How much fog covers a place: more with distance from the eye, and less with height.
float FogAmount(vec3 position) {
  float far = clamp((distance(position, uCameraPosition) - _ORVFogParams.x) * _ORVFogParams.y, 0.0, 1.0);
  float low = clamp((_ORVFogParams.z - position.y) * _ORVFogParams.w, 0.0, 1.0);
  return far * low * _ORVFogColor.a;
}

// Fogs and adjusts a colour. Without a scene lighting, which sets the scale's w, it stays.
vec3 Finish(vec3 color, float fog) {
  color = mix(color, _ORVFogColor.rgb, fog);
  if (_ORVEnvAdjustScale.w == 0.0) return color;
  return color * _ORVEnvAdjustScale.rgb + _ORVEnvAdjustOffset.rgb;
}
