// Glass: the reflection camera's picture at this point of the screen, tinted and see-through;
// LIGHT shades the tint with the scene's light.
@pass
blend SrcAlpha OneMinusSrcAlpha
depthwrite off

@common
varying vec4 screen;
varying vec3 shade;

@vertex
void main() {
  gl_Position = uViewProjection * (uModel * aPosition);
  screen = gl_Position;
#ifdef LIGHT
  shade = uAmbient + uLightColor * max(dot(WorldNormal(aNormal), uLightDirection), 0.0);
#else
  shade = vec3(1.0);
#endif
}

@fragment
void main() {
  vec2 uv = screen.xy / screen.w * 0.5 + 0.5;
  vec3 reflected = texture(_ReflectionTex, uv).rgb;
  vec3 color = mix(_Color.rgb * shade, reflected, _Reflectivity);
  fragColor = vec4(color, max(_Color.a, _Reflectivity * 0.5));
}
