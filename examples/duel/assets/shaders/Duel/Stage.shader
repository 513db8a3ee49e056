// The stage: lit by the scene's environment light, its point lights and the engine's lamps, fogged
// and adjusted by the scene's lighting, with the reflection of the fighters on its floor. Without a
// texture or a reflection, all of it is worked out for each vertex, which is cheap for a software
// rasteriser.
tag RenderType Opaque
color _Color 1 1 1 1
texture _MainTex white
texture _PlanarReflectionTex black
float _Reflection 0.4

@pass
@common
@include Lighting.glsl
varying vec2 uv;
varying vec3 lit;
varying vec3 finished;
varying float fog;
varying float upward;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  vec3 light = uAmbient * (1.0 + 0.35 * normal.y) +
               Wrapped(_ORVEnvLightDiffuseColor0, _ORVEnvDirectionToLight0, normal) +
               PointLights(position.xyz, normal) + LocalLights(position.xyz, normal);
  uv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  lit = aColor.rgb * _Color.rgb * light;
  fog = FogAmount(position.xyz);
  finished = Finish(lit, fog);
  upward = max(normal.y, 0.0);
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  vec3 color = finished;
#ifdef _MainTex_SET
  color = Finish(lit * texture(_MainTex, uv).rgb, fog);
#endif
#ifdef _PlanarReflectionTex_SET
  // The reflection was drawn from the mirrored eye onto the screen's own place.
  color += texture(_PlanarReflectionTex, gl_FragCoord.xy * uScreen.zw).rgb * (_Reflection * upward);
#endif
  fragColor = vec4(color, 1.0);
}
