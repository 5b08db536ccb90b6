// The orbs store: a first panel, a movie tab that pays orbs for a video once per cool-down, and an
// exchange tab that turns coins into orbs at a price that grows with the player's level.
#pragma once

#include <cstdint>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_text.h"
#include "ui/fishing_screen_snapshot.h"
#include "ui/generic_popup_script.h"

class PopupUpgrades : public GenericPopupScript {
  public:
    static constexpr int kFirstTab = 0;
    static constexpr int kMovieTab = 1;
    static constexpr int kExchangeTab = 2;

    PopupUpgrades();

    // The coins 10 orbs cost at `level` for the settings' base price (integer division).
    static std::int32_t ExchangePriceForLevel(std::int32_t level, std::int32_t basePrice);

    void Start() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // The launch parameter is the tab to open on.
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedOrbs();
    void ButtonPressedMovie();
    void ButtonPressedTopButtonConvert();
    void ButtonPressedWatchMovie();
    void ButtonPressedConvertCoinsToGems();
    void ButtonPressedOpenGift();
    void ButtonPressedHelp();
    void ButtonPressedQuit();
    // The end of the exchange's feedback: hides it and gives the exchange button back.
    void CoinsToGemsComplete(const engine::Handle<engine::SceneObject>& feedback);

    // ===== Scene values and parts (set by the scene) =====
    float feedbackSeconds = 1.0f;
    engine::Handle<engine::SceneObject> firstPanel;
    engine::Handle<engine::SceneObject> moviePanel;
    engine::Handle<engine::SceneObject> exchangePanel;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> panelText;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Button> watchButton;
    engine::Handle<engine::SceneObject> videoReadyImage;
    engine::Handle<engine::SceneObject> noVideoNotice;
    engine::Handle<engine::Text> cooldownText;
    engine::Handle<engine::Button> exchangeButton;
    engine::Handle<engine::SceneObject> exchangeSuccess;
    engine::Handle<engine::SceneObject> exchangeNotEnoughCoins;
    engine::Handle<engine::SceneObject> exchangeTabButton;
    engine::Handle<engine::SceneObject> openGiftButton;
    engine::Handle<engine::SceneObject> giftNotDueButton;

    // ===== This opening =====
    int currentTab = kFirstTab;
    bool closing = false;
    std::int32_t movieCooldownSeconds = 0;
    std::int32_t exchangeAmount = 10;
    std::int32_t exchangePrice = 0;
    FishingScreenSnapshot savedScreen;

  private:
    void SelectTab(int tab);
    void RefreshMovieTab();
    void ComputeExchangePrice();
};
