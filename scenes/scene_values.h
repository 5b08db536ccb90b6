// Every value the scenes set on the game's components, each in one place.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scene_values {

// How long the company logo stays before the main scene is asked for.
inline constexpr float kBootLogoSeconds = 1.5f;
// The splash stays at least this long after the first server request, however fast the server.
inline constexpr float kSplashMinimumSeconds = 1.5f;

// The canvas is laid out for a portrait phone and scales to the screen it gets, halfway between
// following the width and the height so that neither a tall nor a wide window crops it.
inline constexpr glm::vec2 kCanvasReference{1080.0f, 1920.0f};
inline constexpr float kCanvasMatchWidthOrHeight = 0.5f;

// The look of the start-up screens.
inline constexpr glm::vec4 kBootBackground{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kSplashBackground{0.08f, 0.24f, 0.36f, 1.0f};
inline constexpr glm::vec4 kSplashTitle{0.96f, 0.78f, 0.26f, 1.0f};
inline constexpr glm::vec4 kOverlayDimmer{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr glm::vec4 kStatusTextColor{1.0f, 1.0f, 1.0f, 1.0f};

// The lake: a camera a little above the water looking out over it, the sun from behind it.
inline constexpr float kCameraFieldOfView = 40.0f;
inline constexpr float kCameraFarClip = 1500.0f;
inline constexpr glm::vec4 kSkyColor{0.45f, 0.62f, 0.82f, 1.0f};
inline constexpr glm::vec4 kWaterColor{0.16f, 0.36f, 0.42f, 1.0f};
inline constexpr float kWaterSize = 2000.0f;
inline constexpr glm::vec4 kLakeFloorColor{0.55f, 0.5f, 0.36f, 1.0f};
inline constexpr float kLakeFloorDepth = 15.0f;
inline constexpr float kRainDropsPerSecond = 400.0f;
// The underwater camera's swell (its fastest drift on each axis) and the blur it settles to.
inline constexpr glm::vec3 kUnderwaterWaveSpeedMax{0.6f, 0.4f, 0.6f};
inline constexpr float kUnderwaterBlurSize = 0.0f;

// How far out the rod reaches at each rod power; fish spots are spawned at these distances.
inline constexpr std::array<float, 3> kRodRanges{20.0f, 35.0f, 50.0f};
// How long a spot splashes before it goes; the first fish's spot waits for the new player.
inline constexpr float kSpotSplashSeconds = 15.0f;
inline constexpr float kTutorialSpotSplashSeconds = 120.0f;

}  // namespace scene_values

namespace scene_values {

// The fishing screen's HUD.
inline constexpr glm::vec4 kHudPanelColor{0.05f, 0.14f, 0.22f, 0.75f};
inline constexpr glm::vec4 kHudItemColor{0.12f, 0.32f, 0.5f, 0.9f};
inline constexpr glm::vec4 kBadgeColor{0.9f, 0.12f, 0.1f, 1.0f};
inline constexpr glm::vec4 kExperienceBarColor{0.3f, 0.85f, 0.25f, 1.0f};
inline constexpr glm::vec4 kExperienceFrameColor{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr glm::vec4 kBlurColor{0.0f, 0.0f, 0.0f, 0.35f};
inline constexpr glm::vec4 kRodEffectColor{1.0f, 0.6f, 0.1f, 1.0f};
inline constexpr glm::vec2 kExperienceFrameSize{580.0f, 28.0f};
inline constexpr int kHudTextSize = 36;
inline constexpr int kHudSmallTextSize = 28;
inline constexpr float kRodEffectParticlesPerSecond = 30.0f;
// The gift badge pulses to this scale and back, once a cycle.
inline constexpr float kGiftPulseScale = 1.25f;
inline constexpr float kGiftPulseSeconds = 0.5f;

// The fish seen on the line at the strike: how many looks there are, and where it hangs in front
// of the angler.
inline constexpr int kStrikeFishModelCount = 3;
// The skins the fish wear, by species in FISH_TYPE order, and the albino's.
inline constexpr std::array<const char*, 7> kFishSkins = {
    "Skin/LargemouthBass", "Skin/SpottedBass", "Skin/SmallmouthBass", "Skin/RedeyeBass",
    "Skin/ShoalBass",      "Skin/PeacockBass", "Skin/StripedBass"};
inline constexpr const char* kAlbinoSkin = "Skin/Albino";
inline constexpr glm::vec3 kStrikeFishModelPlace{0.0f, -1.0f, 6.0f};

// The frames of the hook-set and the fight meters, in meter units.
inline constexpr float kHookMeterWidth = 320.0f;
inline constexpr float kFightMeterWidth = 320.0f;

}  // namespace scene_values
