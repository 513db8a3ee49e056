// The picture smeared towards and away from _ScrPos with ten samples, more so further from it.
texture _MainTex black
float _SampleDist 0.17
float _SampleStrength 2.09
vector _ScrPos 0.5 0.5 0 0

@pass
depthtest Always
depthwrite off
cull Off

@fragment
const float kOffsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
void main() {
  vec2 towards = _ScrPos.xy - vUv;
  float distance = length(towards);
  vec2 along = towards / max(distance, 1e-5);
  vec4 color = texture(_MainTex, vUv);
  vec4 sum = color;
  for (int i = 0; i < 10; ++i) sum += texture(_MainTex, vUv + along * kOffsets[i] * _SampleDist);
  sum /= 11.0;
  fragColor = mix(color, sum, clamp(distance * _SampleStrength, 0.0, 1.0));
}
