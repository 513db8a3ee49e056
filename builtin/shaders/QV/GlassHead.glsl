// The properties of glass.
texture _ReflectionTex black
color _Color 0.8 0.9 1 0.35
float _Reflectivity 0.6
queue Transparent
tag RenderType Transparent

