// The sprites and object templates the scenes register as resources.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Resources;
}

namespace scenes {

// The resource path of a lake's landscape template ("Landscape\Landscape1" for the first lake);
// the game places a copy under the landscape parent when the lake is shown.
std::string LandscapeTemplatePath(int lakeIndex);

// A short burst of spray: where the lure lands and where a leaping fish crosses the water.
std::string SplashTemplatePath();

// The template of a fish spot, made under the angler's anchor for every fish on the lake.
std::string FishSpotTemplatePath();

// The templates of the fish seen on the line at the strike, one for each look; the game makes one
// under the strike fish's parent for each cast.
std::vector<std::string> StrikeFishModelTemplatePaths();

// The boot logo, the two splash pictures, and the ten lakes' landscapes and floors (one floor a
// lake: every spot of a lake shares it), the fish spot with its marker, and the strike fish.
// Registering again replaces them, so every scene build may call it.
void RegisterSceneResources(engine::Resources& resources);

}  // namespace scenes
