#include "scenes/main_scene.h"

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/world.h"
#include "fishing/input_script.h"
#include "profile/online_services_starter.h"
#include "scenes/lake_objects.h"
#include "scenes/main_canvas.h"
#include "scenes/popup_objects.h"
#include "scenes/run_objects.h"
#include "scenes/scene_resources.h"
#include "scenes/scene_values.h"
#include "server/server_script.h"

namespace scenes {

void BuildMainScene(engine::World& world, const engine::Platform& platform,
                    const std::string& serverAddress) {
    RegisterSceneResources(world.resources());

    // First among the roots, so that a search by name meets the manager before anything else.
    auto managerObject = world.CreateObject(SceneObjectName(SceneName::GameManagerObject));
    managerObject->SetActive(false);
    // The server component and the input wake first: the manager's wake-up reads them.
    auto server = managerObject->AddComponent<ServerScript>();
    if (!serverAddress.empty()) server->SetBaseAddressOverride(serverAddress);
    managerObject->AddComponent<InputScript>(platform.device);
    auto manager = managerObject->AddComponent<GameManagerScript>(platform);
    // The analytics start with the scene and complete on a later frame.
    managerObject->AddComponent<OnlineServicesStarter>(platform.analytics);
    // The fishing run's actors, meters and views drive the game states.
    manager->WireFishingRun();
    manager->splashMinimumSeconds = scene_values::kSplashMinimumSeconds;
    manager->fishTemplate = FishSpotTemplatePath();
    manager->lureSplashTemplate = SplashTemplatePath();
    manager->fishTextures.assign(scene_values::kFishSkins.begin(), scene_values::kFishSkins.end());
    manager->albinoTexture = scene_values::kAlbinoSkin;
    manager->rodRanges.assign(scene_values::kRodRanges.begin(), scene_values::kRodRanges.end());

    manager->strikeFishModelTemplates = StrikeFishModelTemplatePaths();

    const LakeObjects lake = BuildLakeObjects(world);
    BuildRunObjects(world, {lake.spotAnchor, lake.mainCamera, lake.underwaterRoot});
    manager->fishParent = lake.spotAnchor;
    // The fish on the line hangs in front of the angler wherever the angler stands.
    auto strikeFishParent = world.CreateObject(
        FishingScreenObjectName(FishingScreenName::StrikeFishModelParent), lake.spotAnchor);
    strikeFishParent->transform().SetLocalPosition(scene_values::kStrikeFishModelPlace);
    const MainCanvas canvas = BuildMainCanvas(world, manager);
    BuildPopupObjects(world, canvas.popups);

    managerObject->SetActive(true);
}

}  // namespace scenes
