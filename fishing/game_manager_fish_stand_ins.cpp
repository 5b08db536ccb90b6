// Stand-ins for the view switches and the vibration that the fish's jump and legs call, until
// their own pieces land (the piece that builds the real one deletes its stand-in here).
#include "core/game_manager_script.h"
#include "engine/camera.h"
#include "engine/platform/vibrator.h"
#include "engine/transform.h"
#include "engine/world.h"

void GameManagerScript::ShowJumpView() {
    // Without a jump camera the view stays as it is.
    if (jumpCameras.empty()) return;
    const int pick = world().random().Range(0, static_cast<int>(jumpCameras.size()));
    activeJumpCamera = jumpCameras[static_cast<std::size_t>(pick)];
    if (!activeJumpCamera) return;
    SetCameraOn(activeJumpCamera, true);
    PutRainEffectUnder(activeJumpCamera);
    SetCameraOn(mainCamera, false);
    SetCameraOn(underwaterCamera, false);
}

void GameManagerScript::ShowUnderwaterView() {
    SetCameraOn(mainCamera, false);
    SetCameraOn(underwaterCamera, true);
    if (activeJumpCamera) SetCameraOn(activeJumpCamera, false);
}

void GameManagerScript::PutRainEffectUnder(const ObjectHandle& camera) {
    if (!rainEffect || !camera) return;
    rainEffect->SetParent(camera, false);
    rainEffect->transform().SetLocalPosition(rainEffectLocalPosition);
    rainEffect->transform().SetLocalRotation(rainEffectLocalRotation);
}

void GameManagerScript::HandheldVibrate(bool randomPattern) {
    if (!platform_.vibrator || (profile && profile->vibrationOption < 1)) return;
    if (randomPattern) {
        platform_.vibrator->Vibrate(engine::VibrationPattern{{0, 50}, -1});
    } else {
        platform_.vibrator->Vibrate(100);
    }
}
