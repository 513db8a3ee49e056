// The depth map around the player, from 0 at the camera to 1 at its far plane, drawn as a
// replacement by the tag "Queue": opaque, cut-out and blended objects.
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
queue Geometry
@pass

@level 100
queue AlphaTest
@pass

@level 100
queue Transparent
@pass
