// The exciter: a short celebration of a catch-streak tier or of a fish frenzy's start that closes
// itself when its animation ends; a frenzy's clock starts as it closes.
#pragma once

#include <array>
#include <cstdint>

#include "engine/audio_clip.h"
#include "engine/audio_source.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/ui_text.h"
#include "ui/exciter_type.h"
#include "ui/generic_popup_script.h"

// Opened through StartPopup with an ExciterType. It has no button: the animation on its object
// plays from its start at each opening, and its AnimationCompleteEvent closes the popup on the
// next frame, so nothing has to answer it.
class PopupYoureOnFireScript : public GenericPopupScript {
  public:
    // How long a frenzy lasts before the frenzy-efficiency talent lengthens it.
    static constexpr std::int64_t FISH_FRENZY_BASE_SECONDS = 300;

    PopupYoureOnFireScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;

    // Events of the celebration's animation.
    void PlayYourOnFireSound();
    void SlideOneSound();
    void PlayHitSound();
    void PlayEndSound();
    void StopParticleEffect();
    void AnimationCompleteEvent();

    // ===== Scene values =====
    // One entry per ExciterType; an empty entry celebrates without it.
    std::array<engine::Handle<engine::ParticleSystem>, MAX_NUM_EXCITER_TYPES> exciterParticles;
    engine::Handle<engine::AudioSource> exciterAudio;
    std::array<engine::AudioClipRef, MAX_NUM_EXCITER_TYPES> exciterClips;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> subtitleText;

    // ===== This opening =====
    int exciterType = EXCITER_TYPE_ON_FIRE;
    bool animationDone = false;

  private:
    // The opening's kind as an index of the effect arrays; none for a value that is no kind.
    bool HasKnownType() const;
    std::size_t TypeIndex() const { return static_cast<std::size_t>(exciterType); }
    void ShowFishingAreas(bool shown);
    void SetOnFireTexts();
    void StartFishFrenzyClock();
};
