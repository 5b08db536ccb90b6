/*
 * Runs a fish spot from its making to the moment it may be removed. Awake finds the parts and
 * records how the template made them, and Revive restores that record for the next fish.
 * SetFishInfo then chooses the splash from the fish's place in the weight range, sets the
 * deadline, places the markers and starts the ring's pulse, which keeps itself going through its
 * tween's completion calls. Update plays and fades the splash, shows the target parts by showSize
 * and raises isTimeToDie; removing the spot is left to whoever reads that flag.
 */
#include "fishing/fish_spot_script.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "engine/tween.h"
#include "engine/world.h"

namespace {

void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object, not just the component.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

engine::Handle<engine::ParticleSystem> SplashNamed(const engine::SceneObject& spot,
                                                   const char* name) {
    engine::Handle<engine::SceneObject> part = spot.Find(name);
    return part ? part->GetComponent<engine::ParticleSystem>()
                : engine::Handle<engine::ParticleSystem>{};
}

}  // namespace

float FishSpotScript::Now() const {
    return world().time().time();
}

void FishSpotScript::FindParts() {
    const engine::SceneObject& spot = gameObject();
    if (!smallSplash) smallSplash = SplashNamed(spot, kSmallSplashName);
    if (!mediumSplash) mediumSplash = SplashNamed(spot, kMediumSplashName);
    if (!largeSplash) largeSplash = SplashNamed(spot, kLargeSplashName);
    if (!tutorialSplash) tutorialSplash = SplashNamed(spot, kTutorialSplashName);
    if (!sizeDisplay) sizeDisplay = spot.Find(kSizeDisplayName);
    if (!spotSound) spotSound = spot.GetComponent<engine::AudioSource>();
    // Unlike the parts above, the ring and its renderer are looked up by name even if already set.
    splashRing = spot.Find(kSplashRingName);
    splashRingRenderer = splashRing ? splashRing->GetComponent<engine::Renderer>()
                                    : engine::Handle<engine::Renderer>{};
}

void FishSpotScript::Awake() {
    engine::Handle<engine::SceneObject> manager =
        FindSceneObject(world(), SceneName::GameManagerObject);
    if (manager) gameManager = manager->GetComponent<GameManagerScript>();
    // Must come before the pitch is read and ResetParts runs, as both use the parts found here.
    FindParts();
    const engine::Transform& place = transform();
    // Recorded before SetFishInfo changes the scale, turn and pitch, so a revival does not build
    // on an earlier fish's values.
    fresh.position = place.localPosition();
    fresh.rotation = place.localRotation();
    fresh.scale = place.localScale();
    if (spotSound) fresh.pitch = spotSound->pitch();
    ResetParts();
}

void FishSpotScript::ResetParts() {
    for (const auto* splash : {&smallSplash, &mediumSplash, &largeSplash, &tutorialSplash}) {
        SetShown(*splash, false);
    }
    if (splashRingRenderer) splashRingRenderer->SetEnabled(false);
    if (splashRing) splashRing->transform().SetLocalScale(glm::vec3(0.0f));
    if (auto renderer = GetComponentInChildren<engine::Renderer>(true)) {
        renderer->SetSortingOrder(sortingOrder);
    }
    // A random delay of up to 0.75 seconds keeps spots made together from splashing in step.
    splashStartTime = Now() + world().random().Range(0.0f, 0.75f);
}

void FishSpotScript::Rest() {
    gameObject().SetActive(false);
}

void FishSpotScript::Revive() {
    engine::SceneObject& spot = gameObject();
    spot.SetActive(true);
    engine::Transform& place = transform();
    place.SetLocalPosition(fresh.position);
    place.SetLocalRotation(fresh.rotation);
    place.SetLocalScale(fresh.scale);
    // What the last fish changed goes back to how the template made it.
    for (const auto* splash : {&smallSplash, &mediumSplash, &largeSplash, &tutorialSplash}) {
        if (*splash) (*splash)->SetEmissionEnabled(true);
    }
    // ShowTargetParts may have hidden the ring's object on a spot with an extra marker.
    SetShown(splashRing, true);
    // SetFishInfo shifts the current pitch, so without this the shifts would add up from fish to
    // fish.
    if (spotSound) spotSound->SetPitch(fresh.pitch);
    sizeInOunces = 0;
    // An Update before SetFishInfo sets a new deadline would find this one passed and raise
    // isTimeToDie, which SetFishInfo does not clear. Call SetFishInfo before the next Update.
    deathTime = 0.0f;
    showSize = false;
    activeSplash = {};
    pulsePhase = 0;
    isGiant = false;
    isEpic = false;
    isTimeToDie = false;
    ResetParts();
}

void FishSpotScript::SetFishInfo(bool playSound, int size, int minSize, int maxSize,
                                 bool tutorialSpot, bool giant, bool epic) {
    isGiant = giant;
    isEpic = epic;
    SetShown(sizeDisplay, false);
    if (splashRing) splashRing->transform().SetLocalScale(glm::vec3(0.0f));
    splashStartTime = Now() + world().random().Range(0.0f, 0.75f);
    sizeInOunces = size;

    // The fish's place in the range, where a range of one weight counts as the middle and avoids
    // dividing by zero. For 16 to 96 ounces, a fish of 72 gives 56 / 80 = 0.7 and the medium
    // splash; one of 84 gives 0.85 and the large one. A size above the range gives more than 1,
    // still the large splash.
    const float p = minSize == maxSize ? 0.5f
                                       : static_cast<float>(size - minSize) /
                                             static_cast<float>(maxSize - minSize);

    // Light fish sound higher, heavy ones lower.
    if (playSound && spotSound) {
        // From a pitch of 1, the lightest fish gives 1.5, p = 0.7 gives 0.8 and the heaviest 0.5.
        // The clamp holds the shift within half a unit either way.
        spotSound->SetPitch(spotSound->pitch() + 0.5f - std::clamp(p, 0.0f, 1.0f));
        // With no profile, sound effects count as switched on.
        const bool effectsOn = GameManagerScript::profile == nullptr ||
                               GameManagerScript::profile->soundEffectsOption == 1;
        if (effectsOn) spotSound->Play();
    }

    for (const auto* splash : {&smallSplash, &mediumSplash, &largeSplash}) {
        SetShown(*splash, false);
    }
    activeSplash = p > 0.8f ? largeSplash : (p > 0.4f ? mediumSplash : smallSplash);
    if (tutorialSpot) activeSplash = tutorialSplash;
    SetShown(activeSplash, true);
    // The deadline counts from now, not from the delayed start of the splash. A spot without a
    // splash is due as soon as the clock moves on.
    deathTime = Now() + (activeSplash ? activeSplash->duration() : 0.0f);

    engine::Transform& spot = transform();
    spot.SetLocalScale(glm::vec3(1.5f));
    glm::vec3 euler = spot.localEulerAngles();
    euler.y += world().random().Range(0.0f, 360.0f);
    spot.SetLocalEulerAngles(euler);

    // Comes after the scale and turn above: markers kept from an earlier fish are children of the
    // spot, and turning it later would swing them away from their placing.
    PlaceMarkers();

    pulseSmallScale = glm::vec3(0.5f);
    if (splashRing) splashRing->transform().SetLocalScale(pulseSmallScale);
    StartRingPulse(pulseSmallScale, glm::vec3(1.0f));
}

void FishSpotScript::PlaceMarkers() {
    const glm::vec3 spotPosition = transform().position();
    // A revived spot keeps its markers: each is put back square to the world, as a new one
    // comes, before it is placed.
    const glm::quat square(1.0f, 0.0f, 0.0f, 0.0f);
    if (!markerTemplate.empty()) {
        const bool kept = static_cast<bool>(targetMarker);
        if (!kept) targetMarker = world().Instantiate(markerTemplate);
        if (targetMarker) {
            // Turned to face the camera across the water, so the marker reads from the boat.
            float turn = 0.0f;
            if (gameManager && gameManager->mainCamera) {
                const glm::vec3 camera = gameManager->mainCamera->transform().position();
                const float across =
                    glm::length(glm::vec2(spotPosition.x - camera.x, spotPosition.z - camera.z));
                if (across > 0.0f) {
                    // With the spot 3 to the side of the camera and 4 along z, across is 5, the
                    // ratio 0.6 and the turn about 36.9 degrees. The clamp keeps rounding from
                    // pushing the ratio past 1, where asin gives NaN. A spot directly above or
                    // below the camera keeps a turn of 0.
                    const float ratio =
                        std::clamp((spotPosition.x - camera.x) / across, -1.0f, 1.0f);
                    turn = glm::degrees(std::asin(ratio));
                }
            }
            engine::Transform& marker = targetMarker->transform();
            if (kept) marker.SetRotation(square);
            marker.Rotate(glm::vec3(0.0f, turn, 0.0f), engine::Space::World);
            marker.SetPosition(spotPosition + glm::vec3(0.0f, 0.3f, 0.0f));
            if (!kept) targetMarker->SetParent(gameObject().handle(), true);
            targetMarker->SetActive(false);
        }
    }
    if (!extraMarkerTemplate.empty()) {
        const bool kept = static_cast<bool>(extraMarker);
        if (!kept) extraMarker = world().Instantiate(extraMarkerTemplate);
        if (extraMarker) {
            engine::Transform& marker = extraMarker->transform();
            if (kept) {
                marker.SetRotation(square);
                // ShowTargetParts may have left it hidden for the last fish.
                extraMarker->SetActive(true);
            }
            marker.SetPosition(spotPosition);
            marker.SetPosition(spotPosition + marker.up() * 0.75f);
            if (!kept) extraMarker->SetParent(gameObject().handle(), true);
        }
    }
}

void FishSpotScript::StartRingPulse(glm::vec3 from, glm::vec3 to) {
    if (!splashRing) return;
    // Stops a half still running, so that two tweens do not drive the ring's scale at once.
    engine::Tween::CancelAll(*splashRing);
    // Kept on the ring and played again: the pulse runs for as long as the spot lives, and a new
    // tween for each half would be a new component every few frames.
    if (!ringPulse || &ringPulse->gameObject() != splashRing.get()) {
        ringPulse = splashRing->AddComponent<engine::Tween>(engine::AnimatedProperty::LocalScale,
                                                            glm::vec4(to, 0.0f), pulseStepTime);
        // Handles, not a bare this: the tween may finish after the spot is gone, and the test then
        // ends the pulse.
        engine::Handle<FishSpotScript> self(this);
        ObjectHandle ring = splashRing;
        ringPulse->OnComplete([self, ring] {
            if (self) self->PulseSplashRing(ring);
        });
    }
    // Both ends are set each time, because the reused tween still carries those of the half
    // before.
    ringPulse->From(glm::vec4(from, 0.0f)).To(glm::vec4(to, 0.0f)).SetDuration(pulseStepTime);
    ringPulse->Play();
}

void FishSpotScript::PulseSplashRing(const ObjectHandle& ring) {
    if (!ring) return;
    // Phase 1 shrinks the ring and phase 0 grows it. The first growth runs in phase 0, so its
    // completion flips to 1 and shrinks.
    pulsePhase = (pulsePhase + 1) % 2;
    const glm::vec3 large(pulseLargeScale, pulseLargeScale, 1.0f);
    if (pulsePhase == 1) {
        StartRingPulse(large, pulseSmallScale);
    } else {
        StartRingPulse(pulseSmallScale, large);
    }
}

void FishSpotScript::ShowFishSize(bool show) {
    // Update reads this flag to show the target marker and ring too, so those follow at the next
    // Update while the size display changes at once.
    showSize = show;
    SetShown(sizeDisplay, show);
}

bool FishSpotScript::IsTargeted() const {
    return gameManager && gameManager->targetFish.get() == this;
}

void FishSpotScript::ShowTargetParts(bool show) {
    SetShown(targetMarker, show);
    // Only the drawing stops here. Without an extra marker the ring's object stays active and its
    // pulse runs on unseen.
    if (splashRingRenderer) splashRingRenderer->SetEnabled(show);
    if (show) {
        SetShown(extraMarker, true);
        // A spot with an extra marker hides its whole ring while untargeted, and hiding the ring
        // stopped its pulse: bring both back, or the ring would stay gone once targeted again.
        if (splashRing && !splashRing->activeSelf()) {
            splashRing->SetActive(true);
            pulsePhase = 0;
            splashRing->transform().SetLocalScale(pulseSmallScale);
            StartRingPulse(pulseSmallScale, glm::vec3(1.0f));
        }
    } else if (extraMarker) {
        SetShown(extraMarker, false);
        SetShown(splashRing, false);
    }
}

void FishSpotScript::Update() {
    const float now = Now();
    if (activeSplash) {
        // A splash that has run out is played again, which lets a targeted spot go on splashing
        // past its length.
        if (now > splashStartTime && !activeSplash->isPlaying()) activeSplash->Play();
        // A splash of 8 seconds starts to fade 2.5 seconds after its start; one shorter than
        // kFadeOutSeconds is in its fade from the beginning.
        if (now - splashStartTime > activeSplash->duration() - kFadeOutSeconds) {
            // The targeted fish keeps splashing while the player aims and casts at it.
            if (IsTargeted() && GameManagerScript::gameState < GAME_STATE_CAST_MISSED_INIT) {
                // Switched on again each frame, so a spot targeted when already fading comes back.
                activeSplash->SetEmissionEnabled(true);
            } else if (activeSplash->isPlaying()) {
                activeSplash->SetEmissionEnabled(false);
            }
        }
    }
    ShowTargetParts(showSize);
    // Raised for a targeted spot as well; the flag only reports that the time is up.
    if (now > deathTime) isTimeToDie = true;
}
