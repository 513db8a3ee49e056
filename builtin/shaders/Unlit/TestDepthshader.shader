// Depth in grey, drawn as a replacement by the tag "RenderType".
@common
varying float depth;

@vertex
void main() {
  vec4 world = uModel * aPosition;
  depth = (uView * world).z / uClipPlanes.y;
  gl_Position = uViewProjection * world;
}

@fragment
void main() {
  float d = clamp(depth, 0.0, 1.0);
  fragColor = vec4(d, d, d, 1.0);
}

@level 100
tag RenderType Opaque
@pass

@level 100
tag RenderType Transparent
@pass
