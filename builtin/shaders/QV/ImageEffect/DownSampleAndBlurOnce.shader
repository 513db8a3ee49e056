// One direction of a blur along _ScreenStep, over a fixed share of the picture whatever the sizes:
// pass 0 with five taps, pass 1 with nine.
// The vertical step also keeps only what is brighter than _BloomThreshhold, for bloom.
texture _MainTex black
vector _ScreenStep 0 1 0 0
vector _BloomThreshhold 0 0 0 0

@common
const float kTapSpacing = 0.008;  // of the picture's width or height

vec4 Bright(vec4 color) {
  return _ScreenStep.y > 0.5 ? max(color - _BloomThreshhold, vec4(0.0)) : color;
}

@pass Low
depthtest Always
depthwrite off
cull Off

@fragment
const float kWeights[3] = float[](0.375, 0.25, 0.0625);
void main() {
  vec2 step = _ScreenStep.xy * kTapSpacing;
  vec4 sum = Bright(texture(_MainTex, vUv)) * kWeights[0];
  for (int i = 1; i < 3; ++i) {
    sum += Bright(texture(_MainTex, vUv + step * float(i))) * kWeights[i];
    sum += Bright(texture(_MainTex, vUv - step * float(i))) * kWeights[i];
  }
  fragColor = sum;
}

@pass High
depthtest Always
depthwrite off
cull Off

@fragment
const float kWeights[5] = float[](0.2270270, 0.1945946, 0.1216216, 0.0540541, 0.0162162);
void main() {
  vec2 step = _ScreenStep.xy * kTapSpacing;
  vec4 sum = Bright(texture(_MainTex, vUv)) * kWeights[0];
  for (int i = 1; i < 5; ++i) {
    sum += Bright(texture(_MainTex, vUv + step * float(i))) * kWeights[i];
    sum += Bright(texture(_MainTex, vUv - step * float(i))) * kWeights[i];
  }
  fragColor = sum;
}
