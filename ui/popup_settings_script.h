// The settings and statistics popup: the player's switches (each written to the profile at
// once), the touch sensitivity, help pages, links, the nickname and a reset on one tab; the
// player's records on the other. The profile is saved when it closes.
#pragma once

#include <array>
#include <string>

#include "engine/ui_rect_transform.h"
#include "engine/ui_slider.h"
#include "ui/generic_popup_script.h"

class ImageArrayScript;

class PopupSettingsScript : public GenericPopupScript {
  public:
    static constexpr int kSettingsTab = 0;
    static constexpr int kStatsTab = 1;
    // The switches, in the order of `switches`.
    enum Switch {
        kMusic,
        kSoundEffects,
        kWeather,
        kBatterySaver,
        kNotifications,
        kVibration,
        kSoundFix,
        kSwitchCount,
    };
    // One switch's look: its image (imageIndex is its value) and the word beside it.
    struct SwitchView {
        engine::Handle<ImageArrayScript> image;
        engine::Handle<engine::Text> state;
    };
    // Reopening sooner than this asks the server for no second gift.
    static constexpr float kGiftRequestGapSeconds = 30.0f;

    PopupSettingsScript();

    void Awake() override;
    void Start() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedSettings();
    void ButtonPressedStats();
    void ButtonPressedMusic();
    void ButtonPressedSoundFX();
    void ButtonPressedWeather();
    void ButtonPressedBatteySaver();
    void ButtonPressedNotifications();
    void ButtonPressedVibrate();
    void ButtonPressedSoundCrackleFix();
    void ButtonPressedChangeNickname();
    void ButtonPressedResetGame();
    void ButtonPressedRecoverAccount();
    void ButtonPressedHowToPlay();
    void ButtonPressedWhatAreGems();
    void ButtonPressedWhatAreCoins();
    void ButtonPressedEmail();
    void ButtonPressedTwitter();
    void ButtonPressedFacebook();
    // Saves and closes on the next frame; with notifications switched off, every pending
    // notification is cancelled first. Ignored once a close is on its way.
    void ButtonPressedQuit(bool playSound);
    // A value within 0.95 and 1.05 is the middle, 1.
    void TouchSensitivitySliderChanged(float value);
    void HelpPageClosed(engine::Transform& page);
    void CoinsHelpPageClosed(engine::Transform& page);

    // "v0.72.0" and a letter for the server type: t development, p production, d the others.
    static std::string VersionText(int serverType);

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> settingsPanel;
    engine::Handle<engine::SceneObject> settingsPage;
    engine::Handle<engine::SceneObject> statsPage;
    engine::Handle<engine::Text> settingsTabLabel;
    engine::Handle<engine::Text> statsTabLabel;
    // The window (with its scroll view) and the page it scrolls now.
    engine::Handle<engine::RectTransform> scrollViewport;
    engine::Handle<engine::RectTransform> scrollContent;
    engine::Handle<engine::SceneObject> moreBelowArrow;
    engine::Handle<engine::Text> nicknameText;
    engine::Handle<engine::Text> highestDailyWeightText;
    engine::Handle<engine::Text> highestDailyCountText;
    // One per bass kind, in FISH_TYPE order.
    std::array<engine::Handle<engine::Text>, 7> biggestBassTexts;
    // The lifetime count and weight.
    engine::Handle<engine::Text> totalCountText;
    engine::Handle<engine::Text> totalWeightText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> serverText;
    engine::Handle<engine::Text> uniqueIdText;
    engine::Handle<engine::Text> versionText;
    std::array<SwitchView, kSwitchCount> switches;
    engine::Handle<engine::Text> vibrationLabel;
    engine::Handle<engine::SceneObject> vibrationRow;
    engine::Handle<engine::Slider> sensitivitySlider;
    // Hidden at each opening.
    std::array<engine::Handle<engine::SceneObject>, 2> hiddenAtOpening;
    // Shown at each opening unless the login set the profile's loginOption above 0.
    engine::Handle<engine::SceneObject> shownUnlessLoginOption;
    // Shown when the popup wakes.
    engine::Handle<engine::SceneObject> shownAtWake;

    // ===== Run-time =====
    bool closeRequested = false;
    int currentTab = kSettingsTab;
    // Game time of the last gift request from this popup; 0 for never. Kept across openings.
    float lastGiftRequestTime = 0.0f;

  private:
    void ShowCurrentTab();
    void RefreshVibrationLabel();
    void RefreshTexts();
    void FillStatistics();
    void ShowSwitch(Switch which, int value);
    void ShowAllSwitches();
    void OpenHelpPage(const char* event, int page, bool coins);
    void AskForGift();
    std::string ServerText() const;
};
