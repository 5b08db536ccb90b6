// The art on the GPU: textures, models, sprites and button icons made once from the game's art
// descriptions, the first time the scene asks for them by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/desktop/art/art_catalog.h"
#include "app/desktop/gpu_resources.h"
#include "engine/renderer.h"

namespace desktop {

struct GpuTextureArt {
    GpuTexture texture;
    float tiling = 1.0f;  // repeats across the surface's own uv
};

class ArtStore {
  public:
    explicit ArtStore(const art::Catalog& catalog) : catalog_(catalog) {}

    // Null when the name has no art (the surface shows its material's colour).
    const GpuTextureArt* Texture(std::string_view name);
    const GpuTexture* Sprite(std::string_view name);
    // A unit shape, or the named model for RenderShape::Mesh (a fish's in the skin named); a
    // model without art is a sphere.
    const GpuMesh& Mesh(engine::RenderShape shape, std::string_view modelName,
                        std::string_view skin = {});
    // The picture of a canvas mark (a badge, a marker) by its object's name, painted light to be
    // tinted by the mark's colour; null for a mark drawn as its plain colour.
    const GpuTexture* Mark(std::string_view objectName);
    // The icon of a button (white on clear, tinted by the caller), or null for none.
    const GpuTexture* Icon(std::string_view buttonName, std::string_view label);
    const art::Catalog& catalog() const { return catalog_; }

  private:
    const art::Catalog& catalog_;
    std::map<std::string, std::unique_ptr<GpuTextureArt>, std::less<>> textures_;
    std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<GpuMesh>, std::less<>> models_;
    std::map<int, std::unique_ptr<GpuMesh>> shapes_;
    std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> icons_;
    std::map<std::string, std::unique_ptr<GpuTexture>, std::less<>> marks_;
};

}  // namespace desktop
