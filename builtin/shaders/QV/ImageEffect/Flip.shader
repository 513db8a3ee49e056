// The picture mirrored left to right.
texture _MainTex black

@pass
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  fragColor = texture(_MainTex, vec2(1.0 - vUv.x, vUv.y));
}
