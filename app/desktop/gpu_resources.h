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

// A vertex buffer filled once a frame with what changes every frame (lines, particles, the
// canvases), then drawn a stretch at a time. Each fill takes fresh storage: a software driver
// would otherwise wait for the draws still reading the old contents before overwriting them.
class StreamBuffer {
  public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // art::Vertex triangles, for the draws that follow.
    void Upload(const std::vector<art::Vertex>& vertices);
    // `count` corners from `first` of the last upload, as triangles.
    void Draw(std::size_t first, std::size_t count) const;

  private:
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
};

}  // namespace desktop
