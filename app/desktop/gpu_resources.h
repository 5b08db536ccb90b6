// GL objects the front end owns: a texture made from an RGBA picture and a mesh in a vertex
// buffer, each let go when its owner goes.
#pragma once

#include <epoxy/gl.h>

#include "app/desktop/art/art_types.h"

namespace desktop {

class GpuTexture {
  public:
    GpuTexture() = default;
    // Repeating (for scrolling surfaces) or clamped at the edges (for pictures on the canvas).
    GpuTexture(const art::Image& image, bool repeat);
    GpuTexture(int width, int height, const void* rgba, bool repeat);
    ~GpuTexture();
    GpuTexture(GpuTexture&& other) noexcept;
    GpuTexture& operator=(GpuTexture&& other) noexcept;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// One opaque white pixel: what a surface without a picture samples.
GpuTexture WhiteTexture();

// Attributes: 0 position, 1 normal, 2 uv, 3 colour (art::Vertex's layout).
class GpuMesh {
  public:
    GpuMesh() = default;
    explicit GpuMesh(const art::Mesh& mesh);
    ~GpuMesh();
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&& other) noexcept;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;
    bool closed() const { return closed_; }
    int vertexCount() const { return count_; }

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    int count_ = 0;
    bool closed_ = false;
};

// A vertex buffer refilled each time it is drawn, for what changes every frame (lines,
// particles, the canvases).
class StreamBuffer {
  public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // art::Vertex triangles, drawn at once.
    void DrawTriangles(const std::vector<art::Vertex>& vertices);

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace desktop
