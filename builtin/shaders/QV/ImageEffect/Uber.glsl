// The combined post-processing pass; the file that includes it defines which effects run:
// DISTORT shifts the picture by the distortion camera's normals, RADIAL_BLUR smears it towards
// and away from _ScrPos, and BLOOM adds the blurred bright parts.
const int kRadialSamples = 10;
const float kRadialOffsets[kRadialSamples] =
    float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);

@pass
depthtest Always
depthwrite off
cull Off

@fragment
void main() {
  vec2 uv = vUv;
#ifdef DISTORT
  // The distortion camera clears to transparent black, where nothing is shifted.
  if (_BumpAmt != 0.0) {
    vec4 bump = texture(_BumpTex, uv);
    vec2 normal = (bump.rg * 2.0 - 1.0) * bump.a;
    uv += normal * _BumpAmt * _DistortIntensity.xy * _MainTex_TexelSize.xy;
  }
#endif
  vec4 color = texture(_MainTex, uv);
#ifdef RADIAL_BLUR
  // Between bursts the blur has no distance, and costs one test.
  if (_SampleDist != 0.0 && _SampleStrength > 0.0) {
    vec2 towards = _ScrPos.xy - uv;
    float distance = length(towards);
    vec2 along = towards / max(distance, 1e-5);
    vec4 sum = color;
    for (int i = 0; i < kRadialSamples; ++i) {
      sum += texture(_MainTex, uv + along * kRadialOffsets[i] * _SampleDist);
    }
    sum /= float(kRadialSamples + 1);
    color = mix(color, sum, clamp(distance * _SampleStrength, 0.0, 1.0));
  }
#endif
#ifdef BLOOM
  color.rgb += texture(_Bloom, vUv).rgb * _BloomIntensity;
#endif
  fragColor = vec4(color.rgb, 1.0);
}
