// A quick blur in three passes: 0 takes four bilinear taps, 1 blurs upwards and 2 sideways, each
// over _Parameter.x texels.
texture _MainTex black
vector _Parameter 0 0 0 0

@common
const float kWeights[4] = float[](0.324, 0.232, 0.0855, 0.0205);

@pass DownSample
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec2 spread = _MainTex_TexelSize.xy * (_Parameter.x + 0.5);
  fragColor = (texture(_MainTex, vUv + spread) + texture(_MainTex, vUv - spread) +
               texture(_MainTex, vUv + vec2(spread.x, -spread.y)) +
               texture(_MainTex, vUv - vec2(spread.x, -spread.y))) * 0.25;
}

@pass Vertical
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec2 step = vec2(0.0, _MainTex_TexelSize.y * max(_Parameter.x, 1.0));
  vec4 sum = texture(_MainTex, vUv) * kWeights[0];
  for (int i = 1; i < 4; ++i) {
    sum += (texture(_MainTex, vUv + step * float(i)) + texture(_MainTex, vUv - step * float(i))) *
           kWeights[i];
  }
  fragColor = sum;
}

@pass Horizontal
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec2 step = vec2(_MainTex_TexelSize.x * max(_Parameter.x, 1.0), 0.0);
  vec4 sum = texture(_MainTex, vUv) * kWeights[0];
  for (int i = 1; i < 4; ++i) {
    sum += (texture(_MainTex, vUv + step * float(i)) + texture(_MainTex, vUv - step * float(i))) *
           kWeights[i];
  }
  fragColor = sum;
}
