// The game's art by name: its descriptions (data/*.json, built into the program) and the makers
// that turn them into textures, models, sprites and button icons. No GL here: headless tests walk
// the scene against it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "app/desktop/art/art_types.h"

namespace art {

struct TextureArt {
    Image image;
    float tiling = 1.0f;  // repeats across the surface's own uv
};

class Catalog {
  public:
    // The game's own descriptions, read once.
    static const Catalog& Game();
    // Descriptions from JSON text (the files' contents by name: "lakes", "textures", "models",
    // "sprites", "icons"); a part that is missing or malformed describes nothing.
    Catalog(std::string_view lakes, std::string_view textures, std::string_view models,
            std::string_view sprites, std::string_view icons);

    // Each answers empty for a name with no art.
    std::optional<TextureArt> Texture(std::string_view name) const;
    // A model by name; a fish body takes the skin named (a species, or the albino's), else its
    // own.
    std::optional<Mesh> Model(std::string_view name, std::string_view skin = {}) const;
    // A sprite by name; "Icons/NAME" is the icon NAME, white on clear.
    std::optional<Image> Sprite(std::string_view name) const;
    // The picture of a canvas mark by its object's name: "Marks/NAME" of the sprites, and for any
    // badge, orb icon or coin icon without one of its own (a name ending in "Badge", "OrbIcon"
    // or "CoinIcon", a number after it left out), "Marks/Badge", "Marks/OrbIcon", "Marks/CoinIcon".
    std::optional<Image> Mark(std::string_view objectName) const;
    // The icon a button shows, by the button's object name, else by a word of its name or label.
    std::optional<std::string> IconFor(std::string_view buttonName, std::string_view label) const;
    // The icon drawn white on clear, `pixels` a side.
    std::optional<Image> IconImage(std::string_view icon, int pixels) const;

    bool HasTexture(std::string_view name) const;
    bool HasModel(std::string_view name) const;
    bool HasSprite(std::string_view name) const;
    bool IsSkin(std::string_view name) const;
    int lakeCount() const;

  private:
    // The description of a per-lake name ("Landscape3" is lake 3's landscape), with the lake's
    // index.
    struct PerLake {
        const nlohmann::json* entry = nullptr;
        int lake = 0;
    };
    std::optional<PerLake> FindPerLake(const nlohmann::json& perLake, std::string_view name) const;
    const nlohmann::json* LakeColours(int lake, const std::string& key) const;

    nlohmann::json lakes_;
    nlohmann::json textures_;
    nlohmann::json models_;
    nlohmann::json sprites_;
    nlohmann::json icons_;
};

}  // namespace art
