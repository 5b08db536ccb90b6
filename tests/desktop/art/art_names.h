// Walks a world for every name it looks up art by (models, textures, skins, sprites, the sky,
// button icons) and says which resolve to nothing the art draws.
#pragma once

#include <string>
#include <vector>

#include "app/desktop/art/art_catalog.h"
#include "engine/world.h"

namespace arttest {

// One line per name with no art: what looked it up, the name and where ("model NoSuchFish at
// WorldRoot/Fish/Body"). Inactive objects count: they show later.
std::vector<std::string> UnresolvedArtNames(const engine::World& world, const art::Catalog& art);

// The same for each registered template, made once under a scratch object of `world`.
std::vector<std::string> UnresolvedTemplateArt(engine::World& world, const art::Catalog& art);

// The text on a button: the first text inside it that says something.
std::string ButtonLabel(const engine::SceneObject& button);

}  // namespace arttest
