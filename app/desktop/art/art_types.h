// What the art makes: pictures as RGBA pixels and meshes as coloured, textured triangles.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace art {

// Rows from the top, four bytes a pixel, alpha not premultiplied.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width < 1 || height < 1 || rgba.empty(); }
    void Resize(int w, int h) {
        width = w;
        height = h;
        rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    }
    std::uint8_t* At(int x, int y) {
        return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4];
    }
};

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 colour{1.0f};  // multiplies the material's colour
};

// A list of triangles, three vertices each, counter-clockwise seen from the front.
struct Mesh {
    std::vector<Vertex> vertices;
    bool closed = false;  // faces turned away from the camera can be skipped

    bool empty() const { return vertices.size() < 3; }
};

}  // namespace art
