/*
 * Assembles the popup's objects, its timed celebration and its two generated sounds, then hands
 * the parts to the script through its public handles. The link between clip and script is by name:
 * event names must match the messages PopupYoureOnFireScript registers, and curve paths must match
 * the object names given here. The order in which components are added also matters.
 */
#include "ui/popup_youre_on_fire_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/ui_image.h"
#include "engine/world.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;
using ui_parts::Label;

constexpr glm::vec4 kBannerColor{0.55f, 0.12f, 0.05f, 0.95f};
constexpr glm::vec4 kFireColor{1.0f, 0.55f, 0.1f, 1.0f};
constexpr glm::vec4 kFrenzyColor{0.35f, 0.85f, 1.0f, 1.0f};
// Serves as both the clip's length and the time of its last event, so changing it keeps the
// closing event at the clip's end. The banner's last key at 2.5 seconds should stay below it.
constexpr float kCelebrationSeconds = 2.6f;

// Creates a looping effect that stays silent until the script wakes it: play-on-awake is off and
// the object is inactive. The loop has no end of its own, so StopParticleEffect has to stop it.
Handle<engine::ParticleSystem> Effect(SceneObject& parent, std::string name, glm::vec4 color) {
    Handle<SceneObject> object = Element(parent, std::move(name), {0.0f, 0.0f}, {900.0f, 900.0f});
    Handle<engine::ParticleSystem> particles = object->AddComponent<engine::ParticleSystem>();
    particles->SetPlayOnAwake(false);
    particles->SetLoop(true);
    particles->SetStartColor(color);
    particles->SetStartLifetime(0.8f);
    particles->SetRateOverTime(60.0f);
    particles->SetBurstCount(40);
    object->SetActive(false);
    return particles;
}

// The banner bursts in, the subtitle slides in under the title, the banner holds while the
// effect burns, and everything shrinks away before the end.
engine::AnimationClip Celebration() {
    engine::AnimationClip clip;
    clip.length = kCelebrationSeconds;
    // The times follow the curves below: the slide sound at 0.35 is when the subtitle starts
    // moving, the hit at 0.6 is when it lands, and the end sound at 2.1 is when the banner starts
    // to shrink. Particles stop at 1.9, just before that.
    clip.events = {
        {0.0f, "PlayYourOnFireSound", {}}, {0.35f, "SlideOneSound", {}},
        {0.6f, "PlayHitSound", {}},        {1.9f, "StopParticleEffect", {}},
        {2.1f, "PlayEndSound", {}},        {kCelebrationSeconds, "AnimationCompleteEvent", {}}};
    engine::AnimationCurve banner;
    banner.path = "Banner";
    banner.property = engine::AnimatedProperty::LocalScale;
    // Overshoots to 1.2 and settles at 1 by 0.4 seconds; the two equal keys at 0.4 and 2.1 make
    // the hold.
    banner.keys = {{0.0f, glm::vec4(0.0f)},
                   {0.25f, glm::vec4(1.2f)},
                   {0.4f, glm::vec4(1.0f)},
                   {2.1f, glm::vec4(1.0f)},
                   {2.5f, glm::vec4(0.0f)}};
    engine::AnimationCurve subtitle;
    subtitle.path = "Banner/SubtitleText";
    subtitle.property = engine::AnimatedProperty::AnchoredPosition;
    // Two equal keys keep the subtitle far to the left until 0.35 seconds. The last key is the
    // same position the builder gives the label, so the two should change together.
    subtitle.keys = {{0.0f, glm::vec4(-1400.0f, -90.0f, 0.0f, 0.0f)},
                     {0.35f, glm::vec4(-1400.0f, -90.0f, 0.0f, 0.0f)},
                     {0.6f, glm::vec4(0.0f, -90.0f, 0.0f, 0.0f)}};
    clip.curves.push_back(std::move(banner));
    clip.curves.push_back(std::move(subtitle));
    return clip;
}

}  // namespace

Handle<PopupYoureOnFireScript> BuildYoureOnFirePopup(SceneObject& parent) {
    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::ExciterPopup);
    // Behind the banner, so that it burns around it.
    Handle<engine::ParticleSystem> fire = Effect(*root, "OnFireParticles", kFireColor);
    Handle<engine::ParticleSystem> frenzy = Effect(*root, "FrenzyParticles", kFrenzyColor);

    Handle<SceneObject> banner = Element(*root, "Banner", {0.0f, 0.0f}, {980.0f, 460.0f});
    Handle<engine::Image> bannerImage = banner->AddComponent<engine::Image>();
    bannerImage->SetColor(kBannerColor);
    // The banner is decoration and must not catch touches.
    bannerImage->SetRaycastTarget(false);
    Handle<engine::Text> title =
        Label(*banner, "TitleText", "", {0.0f, 80.0f}, {940.0f, 180.0f}, 84);
    Handle<engine::Text> subtitle =
        Label(*banner, "SubtitleText", "", {0.0f, -90.0f}, {940.0f, 200.0f}, 48);

    Handle<SceneObject> audioObject = parent.world().CreateObject("ExciterAudio", root.get());
    Handle<engine::AudioSource> audio = audioObject->AddComponent<engine::AudioSource>();
    audio->SetPlayOnAwake(false);

    // The popup goes before the animation, so that each frame it looks at the events of the
    // frames before: it closes the frame after the animation reports its end.
    Handle<PopupYoureOnFireScript> popup = root->AddComponent<PopupYoureOnFireScript>();
    Handle<engine::Animation> animation = root->AddComponent<engine::Animation>();
    animation->AddState("Exciter", Celebration());
    // As the default state the clip needs no call from the script to start.
    animation->SetDefaultState("Exciter");

    popup->titleText = title;
    popup->subtitleText = subtitle;
    // Indexed by exciter type, the same index the script uses to pick an effect and its clip.
    popup->exciterParticles[EXCITER_TYPE_ON_FIRE] = fire;
    popup->exciterParticles[EXCITER_TYPE_FISH_FRENZY] = frenzy;
    popup->exciterAudio = audio;
    // A crackle under the streak's banner, a rising rush under the frenzy's.
    popup->exciterClips[EXCITER_TYPE_ON_FIRE] = engine::MakeAudioClip(
        "OnFireCrackle", 2.0f,
        engine::GeneratedSound{engine::Waveform::Noise, 300.0f, 1400.0f, 0.3f, 0.05f, 0.6f});
    popup->exciterClips[EXCITER_TYPE_FISH_FRENZY] = engine::MakeAudioClip(
        "FrenzyRush", 2.0f,
        engine::GeneratedSound{engine::Waveform::Triangle, 220.0f, 880.0f, 0.3f, 0.1f, 0.6f});
    return popup;
}
