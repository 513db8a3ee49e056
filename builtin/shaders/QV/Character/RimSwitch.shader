// An additive rim of light laid over a character: "_AllPower" is its strength, and a higher
// "_AlphaPower" narrows it to the silhouette.
queue Transparent
tag RenderType Transparent
color _RimColor 0.55 0.8 1 1
float _AllPower 1
float _AlphaPower 2

@pass
blend One One
depthwrite off

@common
varying float rim;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  float edge = 1.0 - abs(dot(normal, normalize(uCameraPosition - position.xyz)));
  rim = pow(max(edge, 0.0), max(_AlphaPower, 0.01)) * _AllPower;
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  fragColor = vec4(_RimColor.rgb * rim, 1.0);
}
