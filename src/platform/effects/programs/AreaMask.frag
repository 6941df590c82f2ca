#version 440

layout(location = 0) in vec2 texCoord;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float clearing;
};
layout(binding = 1) uniform sampler2D source;

// As the area clears, the thin parts of a picture go first and its dense middle last.
void main() {
    vec4 color = texture(source, texCoord);
    float kept = clamp(1.0 - clearing * (2.0 - color.a), 0.0, 1.0);
    fragColor = color * (kept * qt_Opacity);
}
