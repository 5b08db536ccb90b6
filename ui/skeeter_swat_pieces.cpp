/*
 * Runs the mosquito, the score pop-up and the bobber on one pattern: a component plays a named
 * animation state, and an event in that clip comes back as a message to a method registered in the
 * constructor. Where the animation or its state is absent, the code does at once what ends the
 * wait, so nothing hangs on an event that cannot come.
 */
#include "ui/skeeter_swat_pieces.h"

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"
#include "fishing/input_script.h"

MosquitoScript::MosquitoScript() {
    RegisterMessage("GotAway", [this] { GotAway(); });
}

void MosquitoScript::Start() {
    spawnTime = world().time().time();
    flyingAway = false;
}

void MosquitoScript::Update() {
    // The flag lets the departure start only once: a mosquito spawned at 10.0 s leaves on the
    // first frame after 13.0 s, and later frames return here.
    if (flyingAway || world().time().time() - spawnTime <= kLifeSeconds) return;
    flyingAway = true;
    if (flyAwayAnimation && flyAwayAnimation->HasState(kFlyAwayState)) {
        flyAwayAnimation->SetEnabled(true);
        flyAwayAnimation->Play(kFlyAwayState);
    } else {
        GotAway();
    }
}

void MosquitoScript::Swatted() {
    world().Destroy(&gameObject());
}

void MosquitoScript::GotAway() {
    world().Destroy(&gameObject());
}

SkeeterScoreScript::SkeeterScoreScript() {
    RegisterMessage("DestroyObject", [this] { DestroyObject(); });
}

void SkeeterScoreScript::Start() {
    if (riseAnimation && riseAnimation->HasState(kRiseState)) {
        riseAnimation->Play(kRiseState);
    } else {
        DestroyObject();
    }
}

void SkeeterScoreScript::DestroyObject() {
    world().Destroy(&gameObject());
}

SkeetBobberBonusScript::SkeetBobberBonusScript() {
    RegisterMessage("RecoilComplete", [this] { RecoilComplete(); });
}

void SkeetBobberBonusScript::Start() {
    if (!gameManager) gameManager = FindGameManager(world());
    touchConsumed = false;
    armed = true;
    // The round's camera takes over from the fishing camera while the scene stands.
    if (gameManager && gameManager->mainCamera) gameManager->mainCamera->SetActive(false);
    if (bobberCamera) bobberCamera->gameObject().SetActive(true);
}

void SkeetBobberBonusScript::Update() {
    const engine::Handle<InputScript> input = gameManager ? gameManager->GetInput() : nullptr;
    const bool touching = input && input->GetTouchCount() > 0;
    // Lifting the finger frees the next touch, also while the bobber recoils, so a tap made
    // during the recoil never swallows the one after it.
    if (!touching) {
        touchConsumed = false;
        return;
    }
    // A shot needs the recoil finished and a touch not yet used. A finger held since the last shot
    // stays consumed after the recoil, while a touch begun during the recoil and still held at its
    // end fires then.
    if (!armed || touchConsumed) return;
    touchConsumed = true;
    armed = false;
    if (recoilAnimation && recoilAnimation->HasState(kRecoilState)) {
        recoilAnimation->Play(kRecoilState);
    } else {
        armed = true;
    }
    if (gameManager) gameManager->PlaySound(true, AUDIO_CLIP_BONUS_FIRE_WEAPON);
}

void SkeetBobberBonusScript::RecoilComplete() {
    if (recoilAnimation) recoilAnimation->Rewind();
    armed = true;
}
