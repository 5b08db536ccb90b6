// The popup the cast button opens with no casts left: the wait for the next cast, a refill of
// every missing cast for orbs, a hearts video, and a way out. It closes by itself as soon as the
// casts are full again, whatever filled them.
#pragma once

#include <cstdint>
#include <string>

#include "ui/generic_popup_script.h"

class PopupOutOfCastsScript : public GenericPopupScript {
  public:
    PopupOutOfCastsScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    // Each is ignored once any of the three was taken.
    void useOrbsButtonPressed();
    void watchAdButtonPressed();
    void quitButtonPressed();

    // The time left until the next cast comes back, never below 0.
    std::string RefillCountdownText() const;
    // The watch-video button, or its replacement when no video can be offered.
    void RefreshAdButtons();

    // Orbs that refill `missing` casts with `orbsPerFifteen` orbs buying 15: at least 1.
    static std::int32_t OrbPrice(std::int32_t orbsPerFifteen, std::int64_t missing);
    // Casts one video gives when `missing` are missing.
    static std::int64_t CastsFromAd(std::int32_t castsPerAd, std::int64_t missing);

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> watchAdArea;
    engine::Handle<engine::SceneObject> noAdArea;
    engine::Handle<engine::Text> refillCountdownText;
    engine::Handle<engine::Text> orbPriceText;
    engine::Handle<engine::Text> orbPriceText2;
    engine::Handle<engine::Text> orbCastsText;
    engine::Handle<engine::Text> orbCastsText2;
    engine::Handle<engine::Text> adCastsText;
    engine::Handle<engine::Text> talentHintText;
    // Decorations shown, and hidden, at every opening.
    engine::Handle<engine::SceneObject> shownAtOpen[2];
    engine::Handle<engine::SceneObject> hiddenAtOpen[2];

    // ===== Found at wake =====
    engine::Handle<engine::Button> useOrbsButton;
    engine::Handle<engine::Button> watchAdButton;
    engine::Handle<engine::Button> quitButton;

    // ===== This opening =====
    bool usedOrbs = false;
    bool quitPressed = false;
    bool adStarted = false;
    std::int32_t orbPrice = 1;
    // Read by the hearts-replenished popup.
    std::int64_t castsFromOrbs = 0;
    std::int64_t castsFromAd = 0;
    int adAvailability = 0;

  private:
    bool AnyButtonTaken() const { return usedOrbs || quitPressed || adStarted; }
    // The refill's price and the casts of both ways to fill up, for `missing` casts.
    void ShowPrices(std::int64_t missing);
};
