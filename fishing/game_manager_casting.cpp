// The cast: the lure's flight, its splash, and the camera that follows it down to the water.
#include <algorithm>
#include <string>

#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/lure_flight.h"

void GameManagerScript::CastInitStep() {
    castProgress.fallSpeed = 0.0f;
    castProgress.splashed = false;
    if (mainCamera) {
        const engine::Transform& camera = mainCamera->transform();
        session->cameraCastPosition = camera.localPosition();
        session->cameraCastRotation = camera.localRotation();
        // The next attempt starts facing where this one was aimed.
        session->cameraRestRotation = camera.localRotation();
    }
    const float yaw = mainCamera ? mainCamera->transform().eulerAngles().y : 0.0f;
    const float speed = throwSpeeds.empty()
                            ? 0.0f
                            : throwSpeeds[static_cast<std::size_t>(std::max(rodPowerIndex, 0)) %
                                          throwSpeeds.size()];
    session->castVelocity = LaunchVelocity(speed, throwAngle, yaw);
    if (lure) {
        lure->transform().SetPosition(lure->transform().position() +
                                      session->castVelocity * world().time().deltaTime());
    }
    castProgress.startTime = world().time().time();
    DrawCastLine();
}

void GameManagerScript::DrawCastLine() {
    if (runPieces.rodTip && lure) {
        DrawLine(runPieces.castLine, runPieces.rodTip->transform().position(),
                 lure->transform().position());
    }
}

bool GameManagerScript::CastRunStep() {
    const float dt = world().time().deltaTime();
    const float now = world().time().time();
    float distance = 0.0f;
    targetFish = FindTargetFish(distance);
    bool down = !lure || !mainCamera || now - castProgress.startTime > kLongestCastSeconds;
    if (lure) {
        LureFlight flight{lure->transform().position(), session->castVelocity,
                          castProgress.fallSpeed};
        flight.Step(dt);
        castProgress.fallSpeed = flight.fallSpeed;
        lure->transform().SetPosition(flight.position);
        if (!castProgress.splashed && flight.position.y <= waterHeight) {
            castProgress.splashed = true;
            PlaySound(AUDIO_CLIP_SPLASH_JUMP_IN_2);
        }
    }
    if (mainCamera && lure) {
        // The camera closes in on the lure, slowly at first.
        engine::Transform& camera = mainCamera->transform();
        const float smooth =
            0.2f + std::clamp((now - castProgress.startTime) * 0.5f, 0.0f, 1.0f) * 0.6f;
        const glm::vec3 toward = lure->transform().position() - camera.position();
        camera.SetPosition(camera.position() + toward * std::min(dt / smooth, 1.0f));
        if (camera.position().y < waterHeight + 1.0f) down = true;
    }
    if (!down) {
        DrawCastLine();
        return false;
    }
    ClearLine(runPieces.castLine);
    if (mainCamera) {
        glm::vec3 place = mainCamera->transform().position();
        place.y = waterHeight + 1.0f;
        mainCamera->transform().SetPosition(place);
    }
    if (!(castHadTarget && targetFish)) TraceMissed(REASON_CAST);
    return true;
}

void GameManagerScript::TraceMissed(MISS_FISH_REASON reason) {
    static constexpr const char* kReasons[] = {"none", "cast", "set_hook_left", "set_hook_right",
                                               "fight"};
    const int index = std::clamp(static_cast<int>(reason), 0, 4);
    Trace("missed", {{"reason", kReasons[index]}});
}
