// The question before a talent upgrade starts: at full price, or a tenth off with a video.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class PopupTalentUpgradesScript;

class PopupUpgradeCurrentTalentScript : public GenericPopupScript {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    PopupUpgradeCurrentTalentScript();

    // The price after the video discount (0.1 off).
    static std::int32_t GetWatchAdDiscount(std::int32_t cost);

    void Awake() override;
    void Start() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // The launch parameter is the talent.
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedOk();
    // Pays the discounted price now; the video plays once the upload is through and the popup
    // closes.
    void ButtonPressedOkWatchAd();
    void ButtonPressedQuit();
    // Nothing when already started or the coins do not cover `cost`.
    void StartTalentUpgrade(std::int32_t cost);

    // ===== Scene parts (set by the scene) =====
    ObjectHandle videoOfferGroup;
    ObjectHandle noVideoGroup;
    engine::Handle<engine::Text> questionText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Text> noVideoPriceText;
    engine::Handle<engine::Text> discountedPriceText;
    engine::Handle<engine::Text> discountNoteText;
    engine::Handle<engine::Text> discountPercentText;
    ObjectHandle buttonGroup;
    ObjectHandle waitingIndicator;
    ObjectHandle answerGroup;

    // ===== This opening =====
    std::int32_t fullCost = 0;
    std::int32_t discountedCost = 0;
    int talent = 0;
    int level = 0;
    bool started = false;
    bool closing = false;
    bool showVideoOnClose = false;

  private:
    // Plays the discount video; the discount is already paid, so its end grants nothing more.
    void ShowDiscountVideo();

    engine::Handle<PopupTalentUpgradesScript> talentsPopup;
};
