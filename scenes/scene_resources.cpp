/*
 * Registers the sprites and object templates that the game later asks for by path.
 * RegisterSceneResources is the entry and calls one helper per kind of template. A template is a
 * function that fills an empty root when a copy is made, so what it needs from the registering
 * call is captured by value. The path functions near the end serve both sides: they are the keys
 * here, and the scene builder hands the same strings to the game manager. Templates refer to one
 * another by path, so their order among themselves does not matter, as long as all are registered
 * before the first copy is made.
 */
#include "scenes/scene_resources.h"

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/audio_clip_ids.h"
#include "core/audio_clip_table.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/audio_source.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/fish_jump_path.h"
#include "fishing/fish_jump_script.h"
#include "fishing/fish_spot_script.h"
#include "fishing/lake_definition.h"
#include "fishing/landscape_script.h"
#include "fishing/particle_system_auto_kill.h"
#include "scenes/scene_values.h"
#include "scenes/world_parts.h"

namespace scenes {

namespace {

// Each lake's far shore: its colour, and how high and how far off its hills stand.
struct ShoreLook {
    glm::vec4 color;
    // Gives the shore's box its depth as well as its height.
    float height;
    float distance;
};

// Indexed by lake. Raising MAX_NUM_LAKES past the rows here still compiles, and the extra lakes
// get zeroed looks: no colour, no height, distance 0. Lowering it below the number of rows does
// not compile.
constexpr std::array<ShoreLook, LakeDefinition::MAX_NUM_LAKES> kShores = {{
    {{0.30f, 0.46f, 0.24f, 1.0f}, 40.0f, 600.0f},
    {{0.36f, 0.42f, 0.30f, 1.0f}, 25.0f, 800.0f},
    {{0.42f, 0.52f, 0.28f, 1.0f}, 15.0f, 700.0f},
    {{0.28f, 0.40f, 0.22f, 1.0f}, 55.0f, 650.0f},
    {{0.26f, 0.44f, 0.30f, 1.0f}, 70.0f, 550.0f},
    {{0.34f, 0.48f, 0.26f, 1.0f}, 30.0f, 750.0f},
    {{0.32f, 0.38f, 0.24f, 1.0f}, 60.0f, 600.0f},
    {{0.30f, 0.42f, 0.28f, 1.0f}, 45.0f, 700.0f},
    {{0.38f, 0.44f, 0.36f, 1.0f}, 90.0f, 900.0f},
    {{0.33f, 0.45f, 0.25f, 1.0f}, 50.0f, 650.0f},
}};

constexpr glm::vec4 kDockColor{0.45f, 0.32f, 0.2f, 1.0f};
constexpr glm::vec3 kDockPosition{-40.0f, 1.0f, 120.0f};
constexpr glm::vec3 kDockSize{6.0f, 1.0f, 30.0f};

// The far shore, and a dock that stands there some of the times the lake is shown.
void RegisterLandscape(engine::Resources& resources, int lakeIndex) {
    // A local copy, captured by value below, because the template's function runs after this call
    // has returned.
    const ShoreLook look = kShores[static_cast<std::size_t>(lakeIndex)];
    resources.RegisterTemplate(LandscapeTemplatePath(lakeIndex), [look](engine::SceneObject& root) {
        // A centre at half the height puts the shore's foot at y 0: the first lake's 40 gives a
        // centre at 20 and a top at 40. The depth equals the height, so the near face stands at
        // 600 - 20 = 580.
        AddBox(root, "Shore", glm::vec3(0.0f, look.height * 0.5f, look.distance),
               glm::vec3(scene_values::kWaterSize, look.height, look.height), look.color);
        auto dock = AddBox(root, "Dock", kDockPosition, kDockSize, kDockColor);
        // The script knows the dock only through this list; another object meant to come and go
        // the same way has to be added here too.
        root.AddComponent<LandscapeScript>()->optionalObjects.push_back(dock);
    });
}

// Each lake has its own path but the same floor, and it is registered for the second index 0
// alone.
void RegisterLakeFloor(engine::Resources& resources, int lakeIndex) {
    resources.RegisterTemplate(
        GameManagerScript::LakeFloorPath(lakeIndex, 0), [](engine::SceneObject& root) {
            AddBox(root, "Floor", glm::vec3(0.0f, -scene_values::kLakeFloorDepth, 0.0f),
                   glm::vec3(scene_values::kWaterSize, 1.0f, scene_values::kWaterSize),
                   scene_values::kLakeFloorColor, engine::RenderShape::Plane);
        });
}

// The path holds a single backslash. The registration and the spot's script both use this
// constant, so the two cannot drift apart.
constexpr const char* kSpotMarkerPath = "Fish\\SpotMarker";
constexpr glm::vec4 kSplashColor{0.95f, 0.97f, 1.0f, 0.9f};
constexpr glm::vec4 kRingColor{1.0f, 1.0f, 1.0f, 0.6f};
constexpr glm::vec4 kMarkerColor{1.0f, 0.85f, 0.2f, 0.8f};
constexpr glm::vec3 kRingSize{4.0f, 1.0f, 4.0f};
constexpr glm::vec3 kMarkerSize{3.0f, 0.1f, 3.0f};
// Light fish splash a little, heavy ones a lot.
constexpr struct {
    const char* name;
    int particles;
} kSplashes[] = {
    {FishSpotScript::kSmallSplashName, 12},
    {FishSpotScript::kMediumSplashName, 24},
    {FishSpotScript::kLargeSplashName, 48},
    {FishSpotScript::kTutorialSplashName, 24},
};

// A fish giving itself away: a splash of its weight, a pulsing ring, its size when aimed at, the
// sound of it, and a marker on the water.
void RegisterFishSpot(engine::Resources& resources) {
    const SoundRecipe& sound = AudioClipRecipes()[AUDIO_CLIP_FISH_SPAWN];
    // Made once and captured, so that all spots use this clip instead of building the sound again
    // for every copy.
    const engine::AudioClipRef clip =
        engine::MakeAudioClip(sound.name, sound.lengthSeconds, sound.sound);
    resources.RegisterTemplate(FishSpotTemplatePath(), [clip](engine::SceneObject& root) {
        engine::World& world = root.world();
        for (const auto& look : kSplashes) {
            // Every spot carries all four splashes, whatever its fish; the names tell them apart.
            auto splash =
                world.CreateObject(look.name, &root)->AddComponent<engine::ParticleSystem>();
            // Off, so that the splashes wait to be played instead of all bursting as the spot is
            // created.
            splash->SetPlayOnAwake(false);
            splash->SetLoop(false);
            splash->SetBurstCount(look.particles);
            splash->SetStartColor(kSplashColor);
            // The name is a char pointer, so it is made a string to compare the text; == on two
            // pointers would compare addresses.
            const bool tutorial = std::string(look.name) == FishSpotScript::kTutorialSplashName;
            splash->SetDuration(tutorial ? scene_values::kTutorialSpotSplashSeconds
                                         : scene_values::kSpotSplashSeconds);
        }
        AddBox(root, FishSpotScript::kSplashRingName, glm::vec3(0.0f), kRingSize, kRingColor,
               engine::RenderShape::Plane);
        // Shown while the rod points at the spot.
        world.CreateObject(FishSpotScript::kSizeDisplayName, &root);
        auto source = root.AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->SetPlayOnAwake(false);
        // Added last, when the named children and the sound source are already in place.
        root.AddComponent<FishSpotScript>()->markerTemplate = kSpotMarkerPath;
    });
    resources.RegisterTemplate(kSpotMarkerPath, [](engine::SceneObject& root) {
        AddBox(root, "Marker", glm::vec3(0.0f), kMarkerSize, kMarkerColor,
               engine::RenderShape::Plane);
    });
}

// Each look of the strike fish is a bass of its own colour and build.
constexpr struct {
    glm::vec4 color;
    glm::vec3 size;
} kStrikeFishLooks[scene_values::kStrikeFishModelCount] = {
    {{0.34f, 0.42f, 0.2f, 1.0f}, {0.5f, 0.6f, 1.6f}},
    {{0.4f, 0.38f, 0.22f, 1.0f}, {0.6f, 0.7f, 1.9f}},
    {{0.28f, 0.36f, 0.26f, 1.0f}, {0.7f, 0.8f, 2.2f}},
};

constexpr glm::vec4 kPeacockLook{0.75f, 0.62f, 0.15f, 1.0f};
constexpr glm::vec3 kPeacockBuild{0.55f, 0.7f, 1.8f};
constexpr int kSplashParticles = 24;
constexpr float kSplashSeconds = 0.6f;

// One variant of the leaping fish: its body (bent by its skinned mesh), the jaw where the line
// meets it, and the flight the game lays out before every jump.
engine::Handle<engine::SceneObject> AddJumpVariant(engine::SceneObject& root, const char* name,
                                                   const char* jawName, glm::vec3 build,
                                                   glm::vec4 color) {
    engine::World& world = root.world();
    auto model = world.CreateObject(name, &root);
    auto body = world.CreateObject("Body", model);
    body->transform().SetLocalScale(build);
    auto skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetShape(engine::RenderShape::Box);
    skin->material().color = color;
    // Half the build's length puts the jaw at the body's front end: 1.6 gives 0.8. It hangs from
    // the model and not from the body, whose own scale would stretch that 0.8 to 1.28.
    world.CreateObject(jawName, model)->transform().SetLocalPosition({0.0f, 0.0f, build.z * 0.5f});
    model->AddComponent<FishJumpPath>();
    return model;
}

// The strike fish is also the fish that may leap in the fight: a bass and a peacock variant
// under a FishJumpScript, wired here before it wakes.
void RegisterStrikeFishModels(engine::Resources& resources) {
    const std::vector<std::string> paths = StrikeFishModelTemplatePaths();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Paths count from 1 and looks from 0, so StrikeFish1 takes the first look. Both have
        // kStrikeFishModelCount entries, which keeps the index inside the table.
        const auto look = kStrikeFishLooks[i];
        resources.RegisterTemplate(paths[i], [look](engine::SceneObject& root) {
            auto bass = AddJumpVariant(root, FishJumpScript::kBassModelName,
                                       FishJumpScript::kBassJawName, look.size, look.color);
            // The peacock is the same in every template; only the bass changes with the look.
            auto peacock =
                AddJumpVariant(root, FishJumpScript::kPeacockModelName,
                               FishJumpScript::kPeacockJawName, kPeacockBuild, kPeacockLook);
            auto jump = root.AddComponent<FishJumpScript>();
            jump->bassModel = bass;
            jump->peacockModel = peacock;
            // Each jaw is searched for under its own variant, by the name AddJumpVariant has just
            // given it.
            jump->bassLinePoint = bass->Find(FishJumpScript::kBassJawName);
            jump->peacockLinePoint = peacock->Find(FishJumpScript::kPeacockJawName);
            // A path and not an object: the spray is a template of its own, registered below.
            jump->splashOut = SplashTemplatePath();
            jump->jumpOutSounds = {AUDIO_CLIP_SPLASH_JUMP_OUT};
            jump->jumpInSounds = {AUDIO_CLIP_SPLASH_JUMP_IN_1, AUDIO_CLIP_SPLASH_JUMP_IN_2};
        });
    }
}

// A short burst of spray that goes away by itself: where the lure lands, and where a leaping
// fish leaves and enters the water.
void RegisterSplash(engine::Resources& resources) {
    resources.RegisterTemplate(SplashTemplatePath(), [](engine::SceneObject& root) {
        auto spray = root.AddComponent<engine::ParticleSystem>();
        // A looping spray would have no end, and the effect has to end before it can go away by
        // itself.
        spray->SetLoop(false);
        spray->SetBurstCount(kSplashParticles);
        spray->SetStartColor(kSplashColor);
        spray->SetDuration(kSplashSeconds);
        // The particles live as long as the effect lasts, so those burst at its start are gone
        // when it ends.
        spray->SetStartLifetime(kSplashSeconds);
        root.AddComponent<ParticleSystemAutoKill>();
    });
}

// A sprite made of a name, a size and one flat colour, with no image to load.
engine::Sprite PlainSprite(std::string name, int width, int height, glm::vec4 color) {
    return engine::Sprite{std::move(name), width, height, color};
}

}  // namespace

// The key under which the spray is registered, and the path given to both the lure's splash and
// the leaping fish. Changing it here changes it for all of them.
std::string SplashTemplatePath() {
    return "Effects\\Splash";
}

std::string FishSpotTemplatePath() {
    return "Fish\\FishSpot";
}

// The order matters: RegisterStrikeFishModels pairs each position in this list with the same
// position in the table of looks.
std::vector<std::string> StrikeFishModelTemplatePaths() {
    std::vector<std::string> paths;
    for (int i = 1; i <= scene_values::kStrikeFishModelCount; ++i) {
        paths.push_back("Fish\\StrikeFish" + std::to_string(i));
    }
    return paths;
}

// Takes the path from the game manager's own function, so the landscape is registered under the
// very string that function gives for the lake.
std::string LandscapeTemplatePath(int lakeIndex) {
    return GameManagerScript::LandscapePath(lakeIndex);
}

// Needs to run before anything is built from these paths; BuildMainScene calls it as its first
// step.
void RegisterSceneResources(engine::Resources& resources) {
    // The name goes in twice, as the key and inside the sprite, and the two should stay the same.
    resources.RegisterSprite(BootLogoSpriteName(), PlainSprite(BootLogoSpriteName(), 512, 256,
                                                               scene_values::kSplashBackground));
    // Has the boot logo's colour; the title is a separate, smaller sprite in a colour of its own.
    resources.RegisterSprite(SplashSpriteName(1), PlainSprite(SplashSpriteName(1), 1080, 1920,
                                                              scene_values::kSplashBackground));
    resources.RegisterSprite(SplashSpriteName(2), PlainSprite(SplashSpriteName(2), 900, 400,
                                                              scene_values::kSplashTitle));
    // Stays below MAX_NUM_LAKES, the bound that the unchecked lookup in kShores depends on.
    for (int lake = 0; lake < LakeDefinition::MAX_NUM_LAKES; ++lake) {
        RegisterLandscape(resources, lake);
        RegisterLakeFloor(resources, lake);
    }
    RegisterFishSpot(resources);
    RegisterStrikeFishModels(resources);
    RegisterSplash(resources);
}

}  // namespace scenes
