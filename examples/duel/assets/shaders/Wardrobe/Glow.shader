// A hit's flash, added over what the first material drew: _InnerPower everywhere, _AllPower at the rim.
queue Transparent
tag RenderType Transparent
color _GlowColor 1 0.9 0.7 1
float _InnerPower 0
float _AllPower 0

@pass
blend One One
depthwrite off
@common
varying float rim;

@vertex
void main() {
  vec4 position = uModel * aPosition;
  vec3 normal = WorldNormal(aNormal);
  rim = 1.0 - abs(dot(normal, normalize(uCameraPosition - position.xyz)));
  gl_Position = uViewProjection * position;
}

@fragment
void main() {
  fragColor = vec4(_GlowColor.rgb * (_InnerPower + _AllPower * rim), 1.0);
}
