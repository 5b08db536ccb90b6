// Renderers: how an object is drawn (a simple shape, a named mesh or a sprite) with its material.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

// The shapes the front end can draw; a unit shape, sized by the object's scale.
enum class RenderShape { Quad, Plane, Box, Sphere, Cylinder, Sprite, Mesh };

// What a surface looks like: a colour over a texture, whose placement can be moved per texture
// slot ("_MainTex" is the main one; the water scrolls it).
struct Material {
    static constexpr std::string_view kMainTexture = "_MainTex";

    glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    std::string texture;  // the main texture's name; empty for the plain colour

    glm::vec2 GetTextureOffset(std::string_view slot) const;
    void SetTextureOffset(std::string_view slot, glm::vec2 offset);
    glm::vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(kMainTexture, offset); }

  private:
    std::map<std::string, glm::vec2, std::less<>> offsets_;
};

// Drawn while enabled and its object is active. Lower sorting orders are drawn first (under
// higher ones) among objects the front end sorts, such as sprites and transparent surfaces.
class Renderer : public Component {
  public:
    RenderShape shape() const { return shape_; }
    void SetShape(RenderShape shape) { shape_ = shape; }
    // The mesh (for RenderShape::Mesh) or sprite (for RenderShape::Sprite) by name.
    const std::string& meshName() const { return meshName_; }
    void SetMeshName(std::string name) { meshName_ = std::move(name); }
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // The renderer's (first and only) material; keep the renderer's handle, not the reference.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    bool isVisible() const { return isActiveAndEnabled(); }

  private:
    RenderShape shape_ = RenderShape::Box;
    std::string meshName_;
    std::string sprite_;
    int sortingOrder_ = 0;
    Material material_;
};

// A renderer whose mesh bends with its model (the fish); drawn like any mesh renderer, its own
// type so that a model's skin can be found among its parts.
class SkinnedMeshRenderer : public Renderer {
  public:
    SkinnedMeshRenderer() { SetShape(RenderShape::Mesh); }
};

}  // namespace engine
