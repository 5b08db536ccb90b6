// The sprites and object templates the scenes register as resources.
#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace scenes {

// The resource path of a lake's landscape template ("Landscape\Landscape1" for the first lake);
// the game places a copy under the landscape parent when the lake is shown.
std::string LandscapeTemplatePath(int lakeIndex);

// The template of a fish spot, made under the angler's anchor for every fish on the lake.
std::string FishSpotTemplatePath();

// The boot logo, the two splash pictures, and the ten lakes' landscapes and floors (one floor a
// lake: every spot of a lake shares it), and the fish spot with its marker. Registering again
// replaces them, so every scene build may call it.
void RegisterSceneResources(engine::Resources& resources);

}  // namespace scenes
