// The GLSL of the world's surfaces: per-pixel light from the ambient and up to four lights, the
// material's texture at its offset times its colour, and the fog of the render settings.
#pragma once

namespace desktop {

// The fragment shader spells its three light arrays with a literal 4, so change both together; a
// lightCount above 4 would index past them.
inline constexpr int kMaxLights = 4;

// The offset is added after tiling, so it counts in texture repeats: uv 0.5, tiling 2 and offset
// 0.25 give 1.25. vDistance is the depth along the view axis, positive in front of the eye, not
// the straight-line distance.
inline constexpr const char* kSurfaceVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;
uniform mat3 normalMatrix;
uniform vec2 uvOffset;
uniform float uvTiling;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out float vDistance;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec4 eye = view * world;
    vWorld = world.xyz;
    vNormal = normalMatrix * normal;
    vUv = uv * uvTiling + uvOffset;
    vColour = colour;
    vDistance = -eye.z;
    gl_Position = projection * eye;
}
)";

// A point light fades linearly: at distance 4 of range 10 its strength is 0.6. Distance 0 is
// skipped, as it would divide by zero. Directions are used as given, so they must arrive at unit
// length. Back faces flip the normal, and the summed light is capped at 1, so it never brightens
// the base colour. Linear fog from 10 to 30 keeps 0.75 of the surface at depth 15; an end not
// beyond the start becomes a hard edge. Unlit surfaces are fogged too, and alpha is left alone.
inline constexpr const char* kSurfaceFragmentShader = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in float vDistance;
uniform sampler2D mainTexture;
uniform vec4 materialColour;
uniform int lit;
uniform vec3 ambient;
uniform int lightCount;
uniform vec4 lightPlace[4];   // w 0: a direction towards the light; w 1: a position
uniform vec3 lightColour[4];  // colour times intensity
uniform float lightRange[4];
uniform int fogMode;          // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform float fogStart;
uniform float fogEnd;
uniform float fogDensity;
uniform vec3 fogColour;
out vec4 outColour;

float Visibility(float d) {
    if (fogMode == 1) {
        if (fogEnd <= fogStart) return d < fogStart ? 1.0 : 0.0;
        return clamp((fogEnd - d) / (fogEnd - fogStart), 0.0, 1.0);
    }
    if (fogMode == 2) return clamp(exp(-fogDensity * max(d, 0.0)), 0.0, 1.0);
    if (fogMode == 3) {
        float k = fogDensity * max(d, 0.0);
        return clamp(exp(-k * k), 0.0, 1.0);
    }
    return 1.0;
}

void main() {
    vec4 base = texture(mainTexture, vUv) * vColour * materialColour;
    vec3 rgb = base.rgb;
    if (lit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 light = ambient;
        for (int i = 0; i < lightCount; ++i) {
            vec3 toLight;
            float strength = 1.0;
            if (lightPlace[i].w < 0.5) {
                toLight = lightPlace[i].xyz;
            } else {
                vec3 offset = lightPlace[i].xyz - vWorld;
                float distance = length(offset);
                if (distance >= lightRange[i] || distance <= 0.0) continue;
                toLight = offset / distance;
                strength = 1.0 - distance / lightRange[i];
            }
            light += lightColour[i] * strength * max(dot(n, toLight), 0.0);
        }
        rgb *= min(light, vec3(1.0));
    }
    rgb = mix(fogColour, rgb, Visibility(vDistance));
    outColour = vec4(rgb, base.a);
}
)";

}  // namespace desktop
