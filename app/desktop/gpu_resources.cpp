/*
 * Puts pictures and vertices into GL objects and deletes those when their owners go, so a GL
 * context must be current then too. Meshes and stream buffers share one attribute layout, recorded
 * in a vertex array, so drawing only has to bind that array. A zero name means nothing is owned:
 * moving hands the names over and leaves zeros behind, and the destructors and draws test for
 * that.
 */
#include "app/desktop/gpu_resources.h"

#include <cstddef>
#include <utility>

namespace desktop {

namespace {

// The vertex array and the vertex buffer must both be bound beforehand: each pointer call records
// the buffer bound to GL_ARRAY_BUFFER at that moment, and the offsets are bytes into one vertex.
void DescribeVertex() {
    const auto stride = static_cast<GLsizei>(sizeof(art::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(art::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(art::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(art::Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(art::Vertex, colour)));
}

}  // namespace

GpuTexture::GpuTexture(const art::Image& image, bool repeat)
    : GpuTexture(image.width, image.height, image.rgba.data(), repeat) {}

GpuTexture::GpuTexture(int width, int height, const void* rgba, bool repeat)
    : width_(width), height_(height) {
    glGenTextures(1, &id_);
    // The new texture stays bound to the active texture unit when the constructor returns.
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (repeat) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter reads mipmaps, and a texture without them is incomplete
        // and cannot be sampled properly, so the clamped kind needs a filter that uses the base
        // level alone.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
}

GpuTexture WhiteTexture() {
    const unsigned char white[4] = {255, 255, 255, 255};
    return GpuTexture(1, 1, white, false);
}

GpuTexture::~GpuTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

GpuTexture::GpuTexture(GpuTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

GpuTexture& GpuTexture::operator=(GpuTexture&& other) noexcept {
    // The old texture is deleted before its name is overwritten; without this test a self-move
    // would delete the texture it should keep.
    if (this != &other) {
        if (id_) glDeleteTextures(1, &id_);
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

GpuMesh::GpuMesh(const art::Mesh& mesh)
    : count_(static_cast<int>(mesh.vertices.size())), closed_(mesh.closed) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(art::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    DescribeVertex();
    glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vao_(std::exchange(other.vao_, 0)),
      vbo_(std::exchange(other.vbo_, 0)),
      count_(other.count_),
      closed_(other.closed_) {}

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        count_ = other.count_;
        closed_ = other.closed_;
    }
    return *this;
}

void GpuMesh::Draw() const {
    // A moved-from mesh keeps its count, so it is the vertex array test that stops it from
    // drawing.
    if (!vao_ || count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, count_);
}

StreamBuffer::~StreamBuffer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void StreamBuffer::Upload(const std::vector<art::Vertex>& vertices) {
    // An empty list uploads nothing and leaves the earlier vertices in the buffer.
    if (vertices.empty()) return;
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vbo_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        DescribeVertex();
    }
    // Binding a vertex array does not restore GL_ARRAY_BUFFER, so later uploads, which skip the
    // setup above, must bind the buffer themselves.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(art::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
}

// Both numbers count vertices, not bytes or triangles: first 3 and count 6 draw vertices 3 to 8,
// the second and third triangles.
void StreamBuffer::Draw(std::size_t first, std::size_t count) const {
    if (!vao_ || count == 0) return;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace desktop
