/*
 * Turns names into GPU resources: each lookup goes through Cached, which on a first request has
 * the catalog make the art, uploads it and keeps the result in the map for that kind. Nothing is
 * evicted, so the pointers and references given out last as long as the store. The catalog is held
 * by reference and has to outlive the store.
 */
#include "app/desktop/art_store.h"

#include "app/desktop/art/unit_meshes.h"

namespace desktop {

namespace {

// Looks a name up once: what was made (or that nothing could be) is kept.
template <typename T, typename Make>
T* Cached(std::map<std::string, std::unique_ptr<T>, std::less<>>& cache, std::string_view name,
          Make make) {
    // A stored null is a hit too, so a name without art is not tried again. The maps' std::less<>
    // lets a string_view be looked up without building a string.
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<T> made = make();
    // The raw pointer is taken before the move empties made; it stays good because the map owns
    // the object on the heap.
    T* raw = made.get();
    cache.emplace(std::string(name), std::move(made));
    return raw;
}

// Icons are drawn at this size and scaled down on the canvas.
constexpr int kIconPixels = 96;

}  // namespace

const GpuTextureArt* ArtStore::Texture(std::string_view name) {
    return Cached(textures_, name, [&]() -> std::unique_ptr<GpuTextureArt> {
        const std::optional<art::TextureArt> made = catalog_.Texture(name);
        // An empty image counts as no art, as it does in the lookups below.
        if (!made || made->image.empty()) return nullptr;
        auto out = std::make_unique<GpuTextureArt>();
        out->texture = GpuTexture(made->image, true);
        out->tiling = made->tiling;
        return out;
    });
}

const GpuTexture* ArtStore::Sprite(std::string_view name) {
    return Cached(sprites_, name, [&]() -> std::unique_ptr<GpuTexture> {
        const std::optional<art::Image> made = catalog_.Sprite(name);
        if (!made || made->empty()) return nullptr;
        return std::make_unique<GpuTexture>(*made, false);
    });
}

// The canvas painter asks here for images without a sprite, by object name, so remembering the
// nulls spares the catalog a request at every paint.
const GpuTexture* ArtStore::Mark(std::string_view objectName) {
    return Cached(marks_, objectName, [&]() -> std::unique_ptr<GpuTexture> {
        const std::optional<art::Image> made = catalog_.Mark(objectName);
        if (!made || made->empty()) return nullptr;
        return std::make_unique<GpuTexture>(*made, false);
    });
}

const GpuMesh& ArtStore::Mesh(engine::RenderShape shape, std::string_view modelName,
                              std::string_view skin) {
    if (shape == engine::RenderShape::Mesh) {
        // The skin is part of the key, so each skin of a model is a mesh of its own; without a
        // skin the key ends in the bar, as in "name|".
        const std::string key = std::string(modelName) + "|" + std::string(skin);
        if (const GpuMesh* model = Cached(models_, key, [&]() -> std::unique_ptr<GpuMesh> {
                const std::optional<art::Mesh> made = catalog_.Model(modelName, skin);
                if (!made || made->empty()) return nullptr;
                return std::make_unique<GpuMesh>(*made);
            })) {
            return *model;
        }
    }
    // Also reached by a named model without art, for which UnitMesh answers the sphere. The map
    // creates an empty slot on first use and the next line fills it, so there is always a mesh to
    // return.
    auto& slot = shapes_[static_cast<int>(shape)];
    if (!slot) slot = std::make_unique<GpuMesh>(art::UnitMesh(shape));
    return *slot;
}

const GpuTexture* ArtStore::Icon(std::string_view buttonName, std::string_view label) {
    const std::optional<std::string> glyph = catalog_.IconFor(buttonName, label);
    if (!glyph) return nullptr;
    // Cached by glyph and not by button, so buttons with the same icon share one texture. IconFor
    // itself runs on every call.
    return Cached(icons_, *glyph, [&]() -> std::unique_ptr<GpuTexture> {
        const std::optional<art::Image> made = catalog_.IconImage(*glyph, kIconPixels);
        if (!made || made->empty()) return nullptr;
        return std::make_unique<GpuTexture>(*made, false);
    });
}

}  // namespace desktop
