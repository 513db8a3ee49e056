// A flash over the picture: lightPower brightens it, flarePower adds a white glow from the centre.
texture _MainTex black
float flarePower 0
float lightPower 0
color _FlareColor 1 1 1 1

@pass
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec4 color = texture(_MainTex, vUv);
  float glow = clamp(1.0 - length(vUv - 0.5) * 1.4, 0.0, 1.0) * flarePower;
  fragColor = vec4(color.rgb * (1.0 + lightPower) + _FlareColor.rgb * glow, 1.0);
}
