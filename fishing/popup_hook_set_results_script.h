// The results page every fishing attempt ends in: pays and tallies a catch, or explains a miss.
//
// Either way it waits until the statistics upload has succeeded before it offers OK.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/session_record.h"
#include "engine/handle.h"
#include "engine/platform/analytics.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "fishing/image_array_script.h"
#include "ui/generic_popup_script.h"

enum RESULT_STATE : int {
    RESULT_STATE_WAITING_TO_SCALE_FISH = 0,
    RESULT_STATE_SCALING_FISH_INIT = 1,
    RESULT_STATE_SCALING_FISH_RUN = 2,
    RESULT_STATE_SCALING_FISH_CLEANUP = 3,
    RESULT_STATE_COUNTING_WEIGHT_INIT = 4,
    RESULT_STATE_COUNTING_WEIGHT_RUN = 5,
    RESULT_STATE_COUNTING_WEIGHT_CLEANUP = 6,
    RESULT_STATE_COUNTING_EXPERIENCE_INIT = 7,
    RESULT_STATE_COUNTING_EXPERIENCE_RUN = 8,
    RESULT_STATE_COUNTING_EXPERIENCE_CLEANUP = 9,
    RESULT_STATE_TIME_PAUSE_INIT = 10,
    RESULT_STATE_TIME_PAUSE_RUN = 11,
    RESULT_STATE_TIME_PAUSE_CLEANUP = 12,
    RESULT_STATE_COUNTING_COINS_INIT = 13,
    RESULT_STATE_COUNTING_COINS_RUN = 14,
    RESULT_STATE_COUNTING_COINS_CLEANUP = 15,
    RESULT_STATE_READY_FOR_EXIT = 16,
    RESULT_STATE_READY_FOR_EXIT_FINAL = 17,
    MAX_NUM_RESULT_STATES = 18,
};

// One bonus row of the tally: its picture (lure rows only), its text.
struct ResultBonusRow {
    engine::Handle<engine::SceneObject> row;
    engine::Handle<engine::Text> text;
    engine::Handle<ImageArrayScript> lurePicture;  // lure rows only
};

class PopupHookSetResultsScript : public GenericPopupScript {
  public:
    enum ExperienceRow { EXPERIENCE_ROW_LURE, EXPERIENCE_ROW_WISE, NUM_EXPERIENCE_ROWS };
    enum CoinRow { COIN_ROW_LURE, COIN_ROW_RICH, COIN_ROW_PERFECT, COIN_ROW_STREAK, NUM_COIN_ROWS };

    static constexpr int proTipMinLevel = 4;

    PopupHookSetResultsScript();

    void Awake() override;
    void Start() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;

    void OkButtonPressed();
    void ButtonPressedTakeScreenshot();
    void ScreenShotTaken();
    void ShareScreenshot() {}
    void PrintProTips() const;

    // Events of the page's opening animation.
    void DoneSlidingOutBackgroundPiece();
    void PlaySlideOutSound();
    void PlayYouLandedItSound();
    void PlayYouLandedItEndSound();

    // The fight hint's meter demonstration.
    void ReelIconOn();
    void ReelIconOff();
    void FightMeterAnimationStepComplete();
    void FightMeterAnimationsComplete();

    // The lure bonus fraction for a lure level: none below 1.
    static float LureBonusFraction(int lureLevel);
    // Whether this opening may show a pro tip; `draw` is a uniform whole number from 0..99.
    static bool ProTipAllowedFor(int curLevel, int draw);
    // Which of speciesModels shows a fish type: 0 bass (every species but these two), 1 peacock,
    // 2 striped.
    static std::size_t SpeciesModelFor(SessionRecord::FISH_TYPE type);
    // The ounces one step of the weight count adds.
    static int WeightCountStep(float weightFraction);

    // ===== State =====
    RESULT_STATE resultState = RESULT_STATE_WAITING_TO_SCALE_FISH;
    bool okPressed = false;
    int baseExperience = 0;
    int baseCoins = 0;
    float experienceBonus = 0.0f;
    float coinBonus = 0.0f;
    int countedOunces = 0;
    float countTimer = 0.0f;
    float countStartTime = 0.0f;
    float countStepTime = 0.06f;
    float weightFraction = 0.0f;
    float fishDisplayScale = 1.0f;
    float pauseTime = 0.25f;
    float pauseStartTime = 0.0f;
    std::function<void()> afterPause;
    bool showNewRecord = false;
    bool proTipAllowed = false;
    std::vector<std::string> proTips;
    bool proTipsBuilt = false;
    float openTime = 0.0f;
    glm::vec3 restPosition{0.0f};
    glm::vec3 fishDisplayRestPosition{0.0f};
    glm::vec2 experienceRowsBase{0.0f};
    glm::vec2 coinRowsBase{0.0f};
    float rowSpacing = 0.0f;
    // What this opening showed: a landed fish or a miss.
    bool caught = false;
    // The catch's weight, read at opening.
    int fishOunces = 0;

    // ===== Display objects, set in the scene =====
    engine::Handle<engine::SceneObject> catchPanel;
    engine::Handle<engine::SceneObject> missPanel;
    engine::Handle<engine::SceneObject> fishDisplay;
    // Bass, peacock, striped.
    std::array<engine::Handle<engine::SceneObject>, 3> speciesModels;
    engine::Handle<engine::SceneObject> newRecordBanner;
    engine::Handle<engine::SceneObject> gemBadge;
    engine::Handle<engine::Text> gemBadgeText;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> weightText;
    engine::Handle<engine::Text> speciesText;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::SceneObject> coinsPanel;
    engine::Handle<engine::SceneObject> experiencePanel;
    engine::Handle<engine::Text> coinsText;
    engine::Handle<engine::Text> experienceText;
    std::array<ResultBonusRow, NUM_EXPERIENCE_ROWS> experienceRows;
    std::array<ResultBonusRow, NUM_COIN_ROWS> coinRows;
    engine::Handle<engine::SceneObject> experienceFlash;
    engine::Handle<engine::SceneObject> coinFlash;
    engine::Handle<engine::Text> missReasonTitle;
    engine::Handle<engine::Text> missReasonText;
    engine::Handle<engine::SceneObject> hookSetHintPanel;
    engine::Handle<engine::SceneObject> hookSetHintLeft;
    engine::Handle<engine::SceneObject> hookSetHintRight;
    engine::Handle<engine::SceneObject> fightHint;
    engine::Handle<engine::SceneObject> fightMeterDemo;
    engine::Handle<ImageArrayScript> reelIcon;  // two images: 0 off, 1 on
    engine::Handle<engine::SceneObject> fightLabel1;
    engine::Handle<engine::SceneObject> fightLabel2;
    engine::Handle<engine::SceneObject> fightMarker;
    engine::Handle<engine::SceneObject> proTipPanel;
    engine::Handle<engine::Text> proTipText;
    engine::Handle<engine::SceneObject> catchOkButton;
    engine::Handle<engine::SceneObject> catchWaitIndicator;
    engine::Handle<engine::SceneObject> missOkButton;
    engine::Handle<engine::SceneObject> missWaitIndicator;
    engine::Handle<engine::Component> screenshotScript;

  private:
    void ResetDisplay();
    void AppendConditionalProTips();
    void OpenCatch();
    void OpenMiss();
    void ShowBonusRow(ResultBonusRow& row, glm::vec2 base, int& stacked, const std::string& label,
                      int amount, int lurePicture);
    void ShowSpecies();
    void StateStep();
    void WeightCountStep();
    void StartPause(std::function<void()> then);
    void StartFlash(const engine::Handle<engine::SceneObject>& flash, RESULT_STATE whenDone);
    void WaitForUpload();
    void ExitStep();
    void RequestUpload() const;
    void SendMissEvent(MISS_FISH_REASON reason, int curLevel) const;
    void SendAnalytics(const std::string& name, std::vector<engine::AnalyticsParam> params) const;
    void SetReelIconImage(int image);
    int ReelIconImage() const;
    static void SetText(const engine::Handle<engine::Text>& text, std::string value);
    static bool IsShown(const engine::Handle<engine::SceneObject>& object);
};
