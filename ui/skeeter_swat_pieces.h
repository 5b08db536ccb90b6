// The small parts of the skeeter-swatting round: one mosquito on the screen, the pop-up that says
// what a swat paid, and the bobber in the round's 3-D scene that recoils with a shot on every new
// touch.
#pragma once

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/scene_object.h"

class GameManagerScript;

// A mosquito lives three seconds, then its fly-away animation takes it off; the animation's end
// (GotAway) destroys it. A swat destroys it at once.
class MosquitoScript : public engine::Component {
  public:
    static constexpr float kLifeSeconds = 3.0f;
    static constexpr const char* kFlyAwayState = "FlyAway";

    MosquitoScript();

    void Start() override;
    void Update() override;

    void Swatted();
    void GotAway();

    // ===== Scene values =====
    // Disabled until the mosquito's time is up.
    engine::Handle<engine::Animation> flyAwayAnimation;

    // ===== Working values =====
    float spawnTime = 0.0f;
    bool flyingAway = false;
};

// Plays its rise once shown; the animation's end (DestroyObject) takes the pop-up away.
class SkeeterScoreScript : public engine::Component {
  public:
    static constexpr const char* kRiseState = "Rise";

    SkeeterScoreScript();

    void Start() override;
    void DestroyObject();

    engine::Handle<engine::Animation> riseAnimation;
};

// Every new touch fires the bobber once; a touch held down fires once, and the recoil's end arms
// it again for the next touch.
class SkeetBobberBonusScript : public engine::Component {
  public:
    static constexpr const char* kRecoilState = "Recoil";

    SkeetBobberBonusScript();

    void Start() override;
    void Update() override;
    void RecoilComplete();

    // ===== Scene values =====
    engine::Handle<GameManagerScript> gameManager;
    engine::Handle<engine::Animation> recoilAnimation;
    engine::Handle<engine::Camera> bobberCamera;

    // ===== Working values =====
    bool touchConsumed = false;
    bool armed = true;
};
