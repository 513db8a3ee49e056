// The properties of the combined post-processing pass.
texture _MainTex black
texture _Bloom black
texture _BumpTex black
float _BloomIntensity 0.5
vector _DistortIntensity 1 1 0 0
float _BumpAmt 40
float _SampleDist 0.17
float _SampleStrength 2.09
vector _ScrPos 0.5 0.5 0 0
