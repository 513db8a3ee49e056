// Motion blur of one layer: pass 0 blends the new picture of the layer into the accumulation,
// keeping _AccumOrig of what was there; pass 1 lays the accumulation over the finished picture.
texture _MainTex black
texture accumTexture black
float _AccumOrig 0.8

@pass Accumulate
depthtest Always
depthwrite off
cull Off
blend SrcAlpha OneMinusSrcAlpha

@fragment
void main() {
  fragColor = vec4(texture(_MainTex, vUv).rgb, 1.0 - _AccumOrig);
}

@pass Compose
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec4 trail = texture(accumTexture, vUv);
  vec4 color = texture(_MainTex, vUv);
  fragColor = vec4(mix(color.rgb, trail.rgb, clamp(trail.a, 0.0, 1.0)), 1.0);
}
