/*
 * Runs the results page as a state machine, one step per frame while it is open. Opening it clears
 * what the last attempt left behind and then takes the catch or the miss path. A catch is recorded
 * and paid in full at once; the states after it only play it out, with the fish dropping, the
 * weight counting up, then experience and coins rising. A miss skips all that. Both paths meet at
 * the wait for the stats upload, which brings up OK, and the press closes the page. Clip events,
 * sequence callbacks and pauses all advance the same resultState.
 */
#include "fishing/popup_hook_set_results_script.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/ui_area.h"
#include "core/weight_text.h"
#include "engine/hidden_string.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/hook_set_results_texts.h"

namespace texts = hook_set_results_texts;

namespace {

using FishType = SessionRecord::FISH_TYPE;

// The species models of the fish display.
constexpr std::size_t kBassModel = 0;
constexpr std::size_t kPeacockModel = 1;
constexpr std::size_t kStripedModel = 2;

constexpr float kSlamSeconds = 0.2f;
// Must equal the drop the builder adds to the fish display's height, or the fish lands off its
// place.
constexpr float kSlamDrop = 600.0f;
// The fish shrinks from this to its final scale while it falls, as if coming from near the viewer.
constexpr float kSlamStartScale = 3.0f;
constexpr float kSlamShakeRange = 0.2f;
// Seconds between the fish's landing and the first step of the count.
constexpr float kWeightCountDelay = 0.7f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kMissPageRaise = 50.0f;
// Players below this level, so up to level 4, get the hint at every miss; from here on it takes a
// run of misses.
constexpr int kHintLevelLimit = 5;
constexpr int kHintMissesInARow = 2;
// Upgrade levels of the gear the tips point at.
constexpr int kGearLevelCount = 10;

// The integer part of `fraction` × `base`. Every bonus is a whole percent, so it is worked in
// whole percents: in float a 32 % lure bonus sits a hair under 0.32 and 300 coins would pay 95.
int PartOf(double fraction, int base) {
    const long long percent = std::llround(fraction * 100.0);
    // Multiplied in 64 bits so that a large base cannot overflow, then the remainder is dropped: 7
    // percent of 250 is 1750 / 100, which gives 17.
    return static_cast<int>(static_cast<long long>(base) * percent / 100);
}

// Skips an empty handle, so callers can pass parts the page may not have.
void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives an empty handle for an empty object too, so one check at the caller covers both a missing
// object and a missing rectangle.
engine::Handle<engine::RectTransform> RectOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::RectTransform>()
                  : engine::Handle<engine::RectTransform>{};
}

}  // namespace

PopupHookSetResultsScript::PopupHookSetResultsScript() {
    // The page opens silently; a miss plays its own page sound.
    openSound = AUDIO_CLIP_NONE;
    // The builder's buttons and opening clip send some of these names as plain strings, so a name
    // changed here must be changed there as well.
    RegisterMessage("OkButtonPressed", [this] { OkButtonPressed(); });
    RegisterMessage("ButtonPressedTakeScreenshot", [this] { ButtonPressedTakeScreenshot(); });
    RegisterMessage("ScreenShotTaken", [this] { ScreenShotTaken(); });
    RegisterMessage("DoneSlidingOutBackgroundPiece", [this] { DoneSlidingOutBackgroundPiece(); });
    RegisterMessage("PlaySlideOutSound", [this] { PlaySlideOutSound(); });
    RegisterMessage("PlayYouLandedItSound", [this] { PlayYouLandedItSound(); });
    RegisterMessage("PlayYouLandedItEndSound", [this] { PlayYouLandedItEndSound(); });
    RegisterMessage("ReelIconOn", [this] { ReelIconOn(); });
    RegisterMessage("ReelIconOff", [this] { ReelIconOff(); });
    RegisterMessage("FightMeterAnimationStepComplete",
                    [this] { FightMeterAnimationStepComplete(); });
    RegisterMessage("FightMeterAnimationsComplete", [this] { FightMeterAnimationsComplete(); });
}

// Saves the positions the builder gave the page, the fish and the bonus rows. Later openings move
// all of these, and ResetDisplay brings them back from the values saved here.
void PopupHookSetResultsScript::Awake() {
    GenericPopupScript::Awake();
    // The streak only grows through this page, so the rod button can ask it from the first
    // opening on.
    if (gameManager) {
        // Captures a copy of the manager's handle and not this page, so the callback does not
        // depend on the page still existing. It gives 0 once the manager is gone.
        gameManager->hudHooks.streakBonusPercent = [manager = gameManager] {
            return manager ? manager->streak.GetCoinBonusPercent() : 0;
        };
    }
    okPressed = false;
    restPosition = transform().localPosition();
    if (fishDisplay) fishDisplayRestPosition = fishDisplay->transform().localPosition();
    Show(catchPanel, false);
    Show(missPanel, false);
    if (auto rect = RectOf(experienceRows[0].row)) {
        experienceRowsBase = rect->anchoredPosition();
        // Negative so that rows stack downwards; the builder's rows of 56 give -56.
        rowSpacing = -rect->sizeDelta().y;
    }
    if (auto rect = RectOf(coinRows[0].row)) coinRowsBase = rect->anchoredPosition();
    Show(fightHint, false);
    Show(hookSetHintPanel, false);
    Show(hookSetHintLeft, false);
    Show(hookSetHintRight, false);
    // Only the tips that need no profile are loaded here. Those that depend on it are added at the
    // first opening.
    proTips = texts::StandardProTips();
    resultState = RESULT_STATE_WAITING_TO_SCALE_FISH;
}

void PopupHookSetResultsScript::Start() {
    if (gameManager && gameManager->IsDeviceSuperHighDef() && catchPanel) {
        // Multiplies the scale it finds, so a second run would shrink the panel to 0.7225 instead
        // of 0.85.
        catchPanel->transform().SetLocalScale(catchPanel->transform().localScale() * 0.85f);
    }
}

// Levels 2 to 9 read the table at level minus 2, so level 7 reads index 5 and gives 0.32. Levels
// below 1 give nothing, and level 1 and those above 9 fall through to 0.03.
float PopupHookSetResultsScript::LureBonusFraction(int lureLevel) {
    static constexpr std::array<float, 8> kByLevel = {0.06f, 0.1f,  0.15f, 0.25f,
                                                      0.3f,  0.32f, 0.34f, 0.36f};
    if (lureLevel < 1) return 0.0f;
    if (lureLevel >= 2 && lureLevel <= 9) return kByLevel[static_cast<std::size_t>(lureLevel - 2)];
    return 0.03f;
}

// The draw runs from 0 to 99. From level 16 on, 76 to 99 allow a tip, which is 24 in 100; from
// level 9, 51 to 99 do, which is 49 in 100. Below that the draw is ignored and only the minimum
// level counts.
bool PopupHookSetResultsScript::ProTipAllowedFor(int curLevel, int draw) {
    if (curLevel >= 16) return draw >= 76;
    if (curLevel >= 9) return draw >= 51;
    return curLevel >= proTipMinLevel;
}

// Goes from 3 ounces a step for the lightest fish to 7 for the heaviest; a fraction of 0.5 gives
// 5. The added 0.01 keeps a float just under a whole number from being cut to the one below.
int PopupHookSetResultsScript::WeightCountStep(float fraction) {
    return static_cast<int>(7.0f * fraction + 3.0f * (1.0f - fraction) + 0.01f);
}

void PopupHookSetResultsScript::SetText(const engine::Handle<engine::Text>& text,
                                        std::string value) {
    if (text) text->SetText(std::move(value));
}

// Looks at the object's own flag, not at its parents. The tip panel sits in the catch panel, so on
// a miss it still counts as shown once switched on, although its parent is hidden.
bool PopupHookSetResultsScript::IsShown(const engine::Handle<engine::SceneObject>& object) {
    return object && object->activeSelf();
}

// Clears the page first and fills it afterwards, because the reset hides the very parts the later
// steps show.
void PopupHookSetResultsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    if (!gameManager || !GameManagerScript::profile || !GameManagerScript::session) {
        // Nothing to show the attempt with: the page still closes on OK.
        resultState = RESULT_STATE_READY_FOR_EXIT_FINAL;
        PopupInitializePost(launch);
        return;
    }
    PlayerProfile& profile = *GameManagerScript::profile;
    fishOunces = std::max(0, gameManager->currentFishSize);

    // Writes to the session, so it relies on the check above.
    ResetDisplay();

    const int orbs =
        (gameManager->perfectAnglerAward ? 1 : 0) + (gameManager->albinoTreasureAward ? 1 : 0);
    if (orbs > 0) {
        Show(gemBadge, true);
        SetText(gemBadgeText, texts::GemBadgeLabel() + std::to_string(orbs));
    }
    // Cleared whether or not a badge was shown, so an award appears on one opening of the page
    // only.
    gameManager->perfectAnglerAward = false;
    gameManager->albinoTreasureAward = false;

    proTipAllowed = ProTipAllowedFor(profile.curLevel, world().random().Range(0, 100));
    // The list is kept between openings, so appending again would double the conditional tips.
    if (!proTipsBuilt) {
        AppendConditionalProTips();
        proTipsBuilt = true;
    }
    // The catch path shows one model and hides none, so the previous catch's model has to go here.
    for (const auto& model : speciesModels) Show(model, false);

    caught = gameManager->phaseSucceeded;
    if (caught) {
        OpenCatch();
    } else {
        OpenMiss();
    }
    PopupInitializePost(launch);
}

// Undoes whatever an earlier opening may have changed: positions, shown parts, texts, counters and
// the pending step. It leaves the state waiting for the end of the slide, which is where a catch
// starts; a miss sets its own state afterwards.
void PopupHookSetResultsScript::ResetDisplay() {
    // The drop left the fish down on the panel, so it goes back up to fall again.
    if (fishDisplay) fishDisplay->transform().SetLocalPosition(fishDisplayRestPosition);
    Show(newRecordBanner, false);
    GameManagerScript::session->castInProgress = false;
    Show(catchPanel, false);
    Show(missPanel, false);
    for (auto& row : experienceRows) Show(row.row, false);
    for (auto& row : coinRows) Show(row.row, false);
    Show(experienceFlash, false);
    Show(coinFlash, false);
    Show(fightHint, false);
    Show(hookSetHintPanel, false);
    Show(hookSetHintLeft, false);
    Show(hookSetHintRight, false);
    Show(proTipPanel, false);
    SetText(proTipText, "");
    Show(gemBadge, false);
    Show(catchOkButton, false);
    Show(missOkButton, false);
    Show(catchWaitIndicator, false);
    Show(missWaitIndicator, false);
    SetText(coinsText, "");
    SetText(experienceText, "");
    showNewRecord = false;
    // ExitStep measures the time spent on the page from here.
    openTime = world().time().time();
    if (auto rect = RectOf(experienceRows[0].row)) rect->SetAnchoredPosition(experienceRowsBase);
    if (auto rect = RectOf(coinRows[0].row)) rect->SetAnchoredPosition(coinRowsBase);
    resultState = RESULT_STATE_WAITING_TO_SCALE_FISH;
    // Takes back the raise a miss gives the whole page.
    transform().SetLocalPosition(restPosition);
    okPressed = false;
    countedOunces = 0;
    countTimer = 0.0f;
    experienceBonus = 0.0f;
    coinBonus = 0.0f;
    baseExperience = 0;
    baseCoins = 0;
    afterPause = {};
}

// Judges by the profile as it is at the first opening. A tip added here stays in the list even
// after the player has done what it suggests.
void PopupHookSetResultsScript::AppendConditionalProTips() {
    using enum texts::ConditionalTip;
    const PlayerProfile& profile = *GameManagerScript::profile;
    auto add = [this](texts::ConditionalTip tip) {
        proTips.push_back(texts::ConditionalProTip(tip));
    };
    if (profile.lureLevel < kGearLevelCount) add(UpgradeLure);
    if (profile.attractantLevel < kGearLevelCount) add(UpgradeAttractant);
    if (profile.sonarLevel < kGearLevelCount) add(UpgradeSonar);
    if (profile.battleNoticeShown == 0) add(TryBattles);
    if (!profile.infiniteHearts) add(GetUnlimitedHearts);
    if (profile.GetTalentLevel(TALENT_TYPE_HEARTY_FISHERMAN) <= 2 && !profile.infiniteHearts) {
        add(TrainHeartyFisherman);
    }
    if (profile.achievementID <= 1) add(FollowAchievements);
    add(CatchEveryDay);
    if (profile.GetTalentLevel(TALENT_TYPE_EPIC_ANGLER) == 0) add(TrainEpicAngler);
    if (profile.GetTalentLevel(TALENT_TYPE_FISH_FRENZY) == 0) add(TrainFishFrenzy);
}

// Puts a row under those already shown in its column, so bonuses that do not apply leave no gap.
// With a base of 30 and a spacing of -56, the third row (stacked 2) lands at -82. A lurePicture of
// -1 leaves the picture alone.
void PopupHookSetResultsScript::ShowBonusRow(ResultBonusRow& row, glm::vec2 base, int& stacked,
                                             const std::string& label, int amount,
                                             int lurePicture) {
    Show(row.row, true);
    if (auto rect = RectOf(row.row)) {
        rect->SetAnchoredPosition(base + glm::vec2(0.0f, rowSpacing * static_cast<float>(stacked)));
    }
    ++stacked;
    SetText(row.text, label + std::to_string(amount));
    if (row.lurePicture && lurePicture >= 0) row.lurePicture->SetImage(lurePicture);
}

// Records and pays the catch, then leaves the state waiting for the slide-out event. Several steps
// read the profile or the streak before this catch changes them, so their order matters.
void PopupHookSetResultsScript::OpenCatch() {
    GameManagerScript& manager = *gameManager;
    PlayerProfile& profile = *GameManagerScript::profile;
    SessionRecord& session = *GameManagerScript::session;
    const int S = fishOunces;
    const int fishType = static_cast<int>(manager.currentFishType);

    // Read before the total goes up below: the very first catch gets title 0, and later ones draw
    // from all titles.
    const int titleIndex =
        profile.totalBassCount == 0 ? 0 : world().random().Range(0, texts::kNumCatchTitles);
    SetText(titleText, texts::CatchTitle(titleIndex));

    const int tutorialSize = manager.tutorialFishSize;
    const int maxWeight = manager.fishingDifficulty.back().rowMaxWeight;
    // A table whose heaviest row is no heavier than the tutorial fish would divide by nothing.
    weightFraction = maxWeight > tutorialSize ? static_cast<float>(S - tutorialSize) /
                                                    static_cast<float>(maxWeight - tutorialSize)
                                              : 0.0f;
    // A fish lighter than the tutorial's gives a negative fraction, which becomes 0. With a
    // tutorial size of 20 and a top weight of 420, a fish of 120 ounces gives 0.25.
    weightFraction = std::clamp(weightFraction, 0.0f, 1.0f);
    Show(catchPanel, true);

    GameManagerScript::lastFishOunces = S;
    profile.totalBassCount += 1;
    profile.totalOunces += S;
    if (GameManagerScript::castDuringBattle) {
        profile.battleOunces += S;
        manager.SaveUserID();
    }

    const std::int64_t contest = profile.currentContestID;
    auto& contests = profile.previousContests;
    // Keeps each contest once, in the order first fished. When a sixth would come in, the oldest
    // goes out first, which leaves five.
    if (std::find(contests.begin(), contests.end(), contest) == contests.end()) {
        if (contests.size() > 4) contests.erase(contests.begin());
        contests.push_back(contest);
    }

    const float g = manager.fishSizeFractionAll;
    // Blends from 0.8 for the smallest fish to 1.5 for the largest; a fraction of 0.5 gives 1.15.
    fishDisplayScale = 1.5f * g + 0.8f * (1.0f - g);
    countStepTime = 0.06f;
    Show(fishDisplay, true);

    // These stay without bonuses until the counting states raise them, while the bonus fractions
    // add up beside them.
    baseExperience = S * session.experiencePerOunce;
    baseCoins = S * session.coinsPerOunce;

    const float R =
        static_cast<float>(profile.TalentValue(manager.talentTable, TALENT_TYPE_RICH_FISHERMAN));
    const float W =
        static_cast<float>(profile.TalentValue(manager.talentTable, TALENT_TYPE_WISE_FISHERMAN));
    const float F = LureBonusFraction(profile.lureLevel);
    // Pictures count from 0 and lure levels from 1.
    const int lurePicture = profile.lureLevel - 1;
    auto part = [](float fraction, int base) { return PartOf(fraction, base); };

    int stacked = 0;
    if (profile.lureLevel >= 1) {
        ShowBonusRow(experienceRows[EXPERIENCE_ROW_LURE], experienceRowsBase, stacked,
                     texts::LureBonusLabel(), part(F, baseExperience), lurePicture);
        experienceBonus += F;
    }
    if (W > 0.0f) {
        ShowBonusRow(experienceRows[EXPERIENCE_ROW_WISE], experienceRowsBase, stacked,
                     texts::WiseFishermanLabel(), part(W / 100.0f, baseExperience), -1);
        experienceBonus += W / 100.0f;
    }

    // The coins have their own column, so their rows start again from its top.
    stacked = 0;
    if (F > 0.0f) {
        ShowBonusRow(coinRows[COIN_ROW_LURE], coinRowsBase, stacked, texts::LureBonusLabel(),
                     part(F, baseCoins), lurePicture);
        coinBonus += F;
    }
    if (R > 0.0f) {
        ShowBonusRow(coinRows[COIN_ROW_RICH], coinRowsBase, stacked, texts::RichFishermanLabel(),
                     part(R / 100.0f, baseCoins), -1);
        coinBonus += R / 100.0f;
    }
    if (manager.perfectCount == 1 || manager.perfectCount == 2) {
        // Two perfects pay 15 percent and one pays 5; any other count gets no row.
        const float perfect = manager.perfectCount == 2 ? 0.15f : 0.05f;
        ShowBonusRow(coinRows[COIN_ROW_PERFECT], coinRowsBase, stacked,
                     texts::PerfectHookSetLabel(manager.perfectCount), part(perfect, baseCoins),
                     -1);
        coinBonus += perfect;
    }
    // Read before AddCatch further down, so this catch is paid by the streak as it stood before
    // it.
    const int streakPercent = manager.streak.GetCoinBonusPercent();
    if (streakPercent > 0) {
        const float streakFraction = static_cast<float>(streakPercent) / 100.0f;
        ShowBonusRow(coinRows[COIN_ROW_STREAK], coinRowsBase, stacked, texts::StreakBonusLabel(),
                     part(streakFraction, baseCoins), -1);
        coinBonus += streakFraction;
    }

    ShowSpecies();
    Show(coinsPanel, true);
    Show(experiencePanel, true);
    SetText(weightText, "");
    // Only the bass model comes in albino.
    const bool albino = manager.albinoFish == 1 && SpeciesModelFor(manager.currentFishType) == 0;
    SetText(speciesText, texts::SpeciesName(fishType, albino));
    SetText(messageText, "");
    SetText(coinsText, std::to_string(baseCoins));
    SetText(experienceText, std::to_string(baseExperience));

    // The percentages are added up and applied once, not one after another. Each row was cut to a
    // whole number on its own, so the rows can add up to less than the total: 3 and 5 percent of
    // 50 show as 1 and 2, while the total is 108 percent, or 54.
    const int XP = PartOf(experienceBonus + 1.0, baseExperience);
    const int C = PartOf(coinBonus + 1.0, baseCoins);
    // Compared before this catch goes into the profile. An equal weight is no record, and no
    // banner comes before the talent tutorial has been shown.
    showNewRecord = S > profile.BiggestFish(fishType) && profile.talentTutorialShown;

    // The whole reward is booked here, before the fish has even dropped. The counting states
    // change only the displayed sums and must not pay again.
    profile.experienceThisLevel += XP;
    profile.totalExperience += XP;
    profile.SetCoins(profile.coins + C);
    profile.todaysBassCount += 1;
    profile.RecordCatchOunces(profile.todaysOunces + S, fishType);
    profile.sessionOunces += S;

    manager.CheckCatchemMilestone();
    if (!profile.welcomeTutorialShown) profile.welcomeTutorialShown = true;

    manager.GetAchievements().RecordFishingResult(profile, true, fishType, S,
                                                  manager.perfectCount == 2);
    if (manager.streak.AddCatch()) manager.pendingOnFirePopup = true;

    if (GameManagerScript::IsProductionBuild()) {
        SendAnalytics(
            engine::HiddenString("Fish Caught").Reveal(),
            {{engine::HiddenString("Ounces").Reveal(), std::int64_t{S}},
             {engine::HiddenString("Player Level").Reveal(), std::int64_t{profile.curLevel}}});
    }
    // Asked for once the profile holds the catch; WaitForUpload watches the result before it lets
    // the player leave.
    session.RequestStatsUpload(false, false, false, false);
}

// Any type other than the two named uses the bass model. The albino check relies on this too, so
// such a type can also carry the albino name.
std::size_t PopupHookSetResultsScript::SpeciesModelFor(SessionRecord::FISH_TYPE type) {
    if (type == FishType::FISH_TYPE_PEACOCK_BASS) return kPeacockModel;
    if (type == FishType::FISH_TYPE_STRIPED_BASS) return kStripedModel;
    return kBassModel;
}

void PopupHookSetResultsScript::ShowSpecies() {
    Show(speciesModels[SpeciesModelFor(gameManager->currentFishType)], true);
}

// Ends the streak, explains the loss and goes straight to the exit states, as there is nothing to
// count up.
void PopupHookSetResultsScript::OpenMiss() {
    GameManagerScript& manager = *gameManager;
    const PlayerProfile& profile = *GameManagerScript::profile;
    SessionRecord& session = *GameManagerScript::session;
    const MISS_FISH_REASON reason = GameManagerScript::missReason;

    Show(missPanel, true);
    manager.streak.Reset();
    const bool uploaded = session.statsUploadResult == 1;
    // The indicator and the button take turns: if the last upload has already succeeded, OK is
    // there from the start.
    Show(missWaitIndicator, !uploaded);
    Show(missOkButton, uploaded);

    // ResetDisplay puts the page back at its next opening, so the raise does not add up over
    // several misses.
    transform().SetLocalPosition(restPosition + glm::vec3(0.0f, kMissPageRaise, 0.0f));
    SetText(messageText, texts::MissMessage());
    const std::string title = texts::MissTitle(reason, manager.fightMeter.LostOnSlackLine());
    SetText(titleText, title);
    SetText(speciesText, texts::MissSpecies());
    Show(coinsPanel, false);
    Show(experiencePanel, false);
    manager.PlaySound(AUDIO_CLIP_PAGE_OPEN);
    manager.GetAchievements().RecordFishingResult(
        *GameManagerScript::profile, false, static_cast<int>(manager.currentFishType), 0, false);

    SetText(missReasonTitle, title);
    SetText(missReasonText, texts::MissReasonText(reason));

    const bool needsHint =
        profile.curLevel < kHintLevelLimit || manager.consecutiveMisses >= kHintMissesInARow;
    const bool production = GameManagerScript::IsProductionBuild();
    if (production) SendMissEvent(reason, profile.curLevel);
    switch (reason) {
        case REASON_SET_HOOK_LEFT:
        case REASON_SET_HOOK_RIGHT:
            if (needsHint) {
                Show(hookSetHintPanel, true);
                Show(reason == REASON_SET_HOOK_LEFT ? hookSetHintLeft : hookSetHintRight, true);
            }
            break;
        case REASON_FIGHT_FISH:
            if (needsHint) {
                Show(fightHint, true);
                Show(fightMeterDemo, false);
                Show(fightMeterDemo, true);  // restarts its demonstration
                SetReelIconImage(0);
                Show(fightMarker, true);
                // Both labels stay hidden until the first step of the demonstration picks one.
                Show(fightLabel1, false);
                Show(fightLabel2, false);
            }
            break;
        default:
            break;
    }
    // A missed cast already asked for its miss upload when it came down.
    const bool missedAFish = reason == REASON_SET_HOOK_LEFT || reason == REASON_SET_HOOK_RIGHT ||
                             reason == REASON_FIGHT_FISH;
    if (production && missedAFish) session.RequestMissFishUpload();
    // A miss has no drop or count to play, so the next step already checks the upload.
    resultState = RESULT_STATE_READY_FOR_EXIT;
}

// Both hook sides share one event name, and a reason outside the listed ones sends nothing.
void PopupHookSetResultsScript::SendMissEvent(MISS_FISH_REASON reason, int curLevel) const {
    std::string name;
    switch (reason) {
        case REASON_CAST:
            name = engine::HiddenString("Missed Cast").Reveal();
            break;
        case REASON_SET_HOOK_LEFT:
        case REASON_SET_HOOK_RIGHT:
            name = engine::HiddenString("Missed Hookset").Reveal();
            break;
        case REASON_FIGHT_FISH:
            name = engine::HiddenString("Missed Fight").Reveal();
            break;
        default:
            return;
    }
    SendAnalytics(name, {{engine::HiddenString("Missed").Reveal(), true},
                         {engine::HiddenString("Player Level").Reveal(), std::int64_t{curLevel}}});
}

void PopupHookSetResultsScript::Update() {
    GenericPopupScript::Update();
    if (!isOpen) return;
    // Written again every frame, so the counting states only have to change the numbers.
    SetText(coinsText, std::to_string(baseCoins));
    SetText(experienceText, std::to_string(baseExperience));
    StateStep();
}

// The states in which the fish drops or a sum flashes have no case here: they wait in the default
// branch until a sequence callback sets the next state. The initial wait for the slide-out does
// the same until its event arrives.
void PopupHookSetResultsScript::StateStep() {
    const float now = world().time().time();
    switch (resultState) {
        case RESULT_STATE_SCALING_FISH_INIT: {
            Show(fishDisplay, true);
            if (showNewRecord) Show(newRecordBanner, true);
            if (fishDisplay) {
                // The callback runs later, so it holds a handle it can test instead of a bare
                // pointer to the page.
                engine::Handle<PopupHookSetResultsScript> self(this);
                auto landed = [self](engine::Transform&) {
                    if (!self) return;
                    self->resultState = RESULT_STATE_COUNTING_WEIGHT_INIT;
                    if (!self->gameManager) return;
                    self->gameManager->PlaySound(AUDIO_CLIP_EXPLOSION_00);
                    if (self->gameManager->mainCamera) {
                        self->StartSequence(self->gameManager->CameraShake(
                            self->gameManager->mainCamera, kSlamShakeRange));
                    }
                };
                engine::Handle<engine::Transform> target(&fishDisplay->transform());
                // Of the two sequences started here, only this one carries the landing callback.
                // Both last the same time, so the fish reaches its size and its place together.
                StartSequence(GameManagerScript::InterpolateScaleOverTime(
                    now, kSlamSeconds, glm::vec3(kSlamStartScale), glm::vec3(fishDisplayScale),
                    target, landed));
                StartSequence(GameManagerScript::InterpolateLocalPositionOverTime(
                    now, kSlamSeconds, fishDisplayRestPosition,
                    fishDisplayRestPosition - glm::vec3(0.0f, kSlamDrop, 0.0f), target, {}));
                resultState = RESULT_STATE_SCALING_FISH_RUN;
            } else {
                resultState = RESULT_STATE_COUNTING_WEIGHT_INIT;
            }
            break;
        }
        case RESULT_STATE_SCALING_FISH_CLEANUP:
            resultState = RESULT_STATE_COUNTING_WEIGHT_INIT;
            break;
        case RESULT_STATE_COUNTING_WEIGHT_INIT:
            countedOunces = 0;
            countTimer = 0.0f;
            countStartTime = now;
            if (gameManager) gameManager->HandheldVibrate(false);
            resultState = RESULT_STATE_COUNTING_WEIGHT_RUN;
            break;
        case RESULT_STATE_COUNTING_WEIGHT_RUN:
            WeightCountStep();
            // A fish of 0 ounces is done on the first pass, with the weight text left blank.
            if (countedOunces >= fishOunces) resultState = RESULT_STATE_COUNTING_WEIGHT_CLEANUP;
            break;
        case RESULT_STATE_COUNTING_WEIGHT_CLEANUP:
            if (gameManager) {
                gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_CAUGHT_FISH);
            }
            if (caught && GameManagerScript::session &&
                GameManagerScript::session->statsUploadResult != 1) {
                Show(catchWaitIndicator, true);
            }
            // Experience is raised first and leads on to the coins. A part without a bonus is
            // skipped, and with neither bonus the page goes straight to the upload check.
            if (experienceBonus > 0.0f) {
                StartPause([this] { resultState = RESULT_STATE_COUNTING_EXPERIENCE_INIT; });
            } else if (coinBonus > 0.0f) {
                StartPause([this] { resultState = RESULT_STATE_COUNTING_COINS_INIT; });
            } else {
                resultState = RESULT_STATE_READY_FOR_EXIT;
            }
            break;
        case RESULT_STATE_COUNTING_EXPERIENCE_INIT:
            StartFlash(experienceFlash, RESULT_STATE_COUNTING_EXPERIENCE_CLEANUP);
            break;
        case RESULT_STATE_COUNTING_EXPERIENCE_CLEANUP:
            // Uses the same rounding as the payment in OpenCatch, so the display ends on the
            // amount paid: 300 with bonuses of 0.42 becomes 426. It must run once per catch, as a
            // second pass would add the bonus again on top.
            baseExperience = PartOf(experienceBonus + 1.0, baseExperience);
            if (coinBonus > 0.0f) {
                StartPause([this] { resultState = RESULT_STATE_COUNTING_COINS_INIT; });
            } else {
                resultState = RESULT_STATE_READY_FOR_EXIT;
            }
            break;
        case RESULT_STATE_TIME_PAUSE_INIT:
            pauseStartTime = now;
            resultState = RESULT_STATE_TIME_PAUSE_RUN;
            break;
        case RESULT_STATE_TIME_PAUSE_RUN:
            if (now - pauseStartTime > pauseTime) resultState = RESULT_STATE_TIME_PAUSE_CLEANUP;
            break;
        case RESULT_STATE_TIME_PAUSE_CLEANUP:
            if (afterPause) {
                // Moved out and cleared before the call, so a step that starts another pause does
                // not have its own follow-up wiped.
                const auto then = std::move(afterPause);
                afterPause = {};
                then();
            } else {
                resultState = RESULT_STATE_READY_FOR_EXIT;
            }
            break;
        case RESULT_STATE_COUNTING_COINS_INIT:
            StartFlash(coinFlash, RESULT_STATE_COUNTING_COINS_CLEANUP);
            break;
        case RESULT_STATE_COUNTING_COINS_CLEANUP:
            baseCoins = PartOf(coinBonus + 1.0, baseCoins);
            resultState = RESULT_STATE_READY_FOR_EXIT;
            break;
        case RESULT_STATE_READY_FOR_EXIT:
            WaitForUpload();
            break;
        case RESULT_STATE_READY_FOR_EXIT_FINAL:
            ExitStep();
            break;
        default:
            break;
    }
}

// Called every frame while the weight counts, but moves on only when more than countStepTime has
// built up after the opening delay. A light fish of 100 ounces takes 33 steps of 3 and a last one
// of 1.
void PopupHookSetResultsScript::WeightCountStep() {
    const float now = world().time().time();
    if (now - countStartTime >= kWeightCountDelay) {
        countTimer += world().time().deltaTime();
        if (countTimer > countStepTime) {
            // Starts from zero and drops the surplus, so a long frame gives one step and one
            // sound.
            countTimer = 0.0f;
            // At least an ounce a step, so the count always arrives.
            const int step = std::max(1, WeightCountStep(weightFraction));
            countedOunces = std::min(fishOunces, countedOunces + step);
            if (gameManager) gameManager->PlaySound(AUDIO_CLIP_POWERUP_03);
        }
    }
    // Leaves the text blank until the first step has been counted.
    if (countedOunces > 0) SetText(weightText, OuncesToString(countedOunces, true));
}

// Runs through the three pause states and then calls the given step. One step is held at a time,
// so a new pause replaces a step still waiting.
void PopupHookSetResultsScript::StartPause(std::function<void()> then) {
    afterPause = std::move(then);
    resultState = RESULT_STATE_TIME_PAUSE_INIT;
}

void PopupHookSetResultsScript::StartFlash(const engine::Handle<engine::SceneObject>& flash,
                                           RESULT_STATE whenDone) {
    // Set before the sequence starts, so that the callback's state is the later one and stands.
    resultState = whenDone == RESULT_STATE_COUNTING_EXPERIENCE_CLEANUP
                      ? RESULT_STATE_COUNTING_EXPERIENCE_RUN
                      : RESULT_STATE_COUNTING_COINS_RUN;
    // Without a flash object the page moves on at once, and the bonus is still added to the sum.
    if (!flash) {
        resultState = whenDone;
        return;
    }
    Show(flash, true);
    engine::Handle<PopupHookSetResultsScript> self(this);
    StartSequence(GameManagerScript::InterpolateScaleOverTime(
        world().time().time(), kFlashSeconds, glm::vec3(1.5f), glm::vec3(1.0f),
        engine::Handle<engine::Transform>(&flash->transform()),
        [self, whenDone](engine::Transform&) {
            if (self) self->resultState = whenDone;
        }));
}

// Uses the session without a check, so its caller has to make sure there is one.
void PopupHookSetResultsScript::RequestUpload() const {
    SessionRecord& session = *GameManagerScript::session;
    if (caught) {
        session.RequestStatsUpload(false, false, false, false);
    } else {
        session.RequestMissFishUpload();
    }
}

// Goes on only at a result of 1, which swaps the indicator for the OK button. At -1 it asks for
// the upload again and stays in this state; any other value means waiting another frame.
void PopupHookSetResultsScript::WaitForUpload() {
    if (!GameManagerScript::session) {
        resultState = RESULT_STATE_READY_FOR_EXIT_FINAL;
        return;
    }
    const int result = GameManagerScript::session->statsUploadResult;
    if (result == -1) {
        RequestUpload();
        return;
    }
    if (result != 1) return;
    Show(caught ? catchOkButton : missOkButton, true);
    Show(caught ? catchWaitIndicator : missWaitIndicator, false);
    resultState = RESULT_STATE_READY_FOR_EXIT_FINAL;
}

// Runs every frame until OK is pressed. The tip panel's own flag keeps the tip from being drawn
// anew each time.
void PopupHookSetResultsScript::ExitStep() {
    if (proTipAllowed && !IsShown(proTipPanel) && !proTips.empty()) {
        Show(proTipPanel, true);
        const int index = world().random().Range(0, static_cast<int>(proTips.size()));
        SetText(proTipText, proTips[static_cast<std::size_t>(index)]);
    }
    // The button only sets this flag, so a press made before this state is kept and acted on here.
    if (!okPressed) return;
    okPressed = false;
    GameManagerScript::lastFishOunces = 0;
    if (gameManager) {
        if (GameManagerScript::IsProductionBuild()) {
            const double seconds = static_cast<double>(world().time().time() - openTime);
            // Rounded to hundredths of a second: 12.3456 becomes 1235 / 100, or 12.35.
            const double rounded = std::nearbyint(seconds * 100.0) / 100.0;
            SendAnalytics(caught ? "Hookset Caught" : "Hookset Missed", {{"TotalTime", rounded}});
        }
        gameManager->ShowUIArea(false, UI_AREA_SET_HOOK);
        gameManager->ShowUIArea(false, UI_AREA_FIGHT_FISH);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_FADE_TO_STOP, AUDIO_MUSIC_CAUGHT_FISH);
        // The count starts over when the help is requested, so the next help takes a whole new run
        // of missed casts.
        if (gameManager->RunningMissCountCast >= GameManagerScript::missedCastHelpThreshold) {
            gameManager->threeMissedFishPending = true;
            gameManager->RunningMissCountCast = 0;
        }
    }
    Show(catchPanel, false);
    Show(missPanel, false);
    PopupCleanup();
}

// Does nothing without a manager or an analytics service, so callers need no check of their own.
void PopupHookSetResultsScript::SendAnalytics(const std::string& name,
                                              std::vector<engine::AnalyticsParam> params) const {
    if (!gameManager || !gameManager->platform().analytics) return;
    gameManager->platform().analytics->SendEvent(name, params);
}

// Further taps are ignored until the first is handled, so the closing sound plays once. The
// closing itself is left to ExitStep.
void PopupHookSetResultsScript::OkButtonPressed() {
    if (okPressed) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    okPressed = true;
}

void PopupHookSetResultsScript::ButtonPressedTakeScreenshot() {
    if (!screenshotScript) {
        GameManagerScript::DebugLog(
            "ERROR: screenshotScript not attached as a component of this object!");
        return;
    }
    // The screenshot component answers with "ScreenShotTaken" on this object.
    screenshotScript->SendMessage("TakeScreenshot");
}

void PopupHookSetResultsScript::ScreenShotTaken() {
    GameManagerScript::DebugLog("Screenshot Ready!");
}

void PopupHookSetResultsScript::PrintProTips() const {
    for (std::size_t i = 0; i < proTips.size(); ++i) {
        GameManagerScript::DebugLog("PRO TIP #" + std::to_string(i) + " " + proTips[i] + "\n");
    }
}

void PopupHookSetResultsScript::DoneSlidingOutBackgroundPiece() {
    // The catch page's slide-out ends the wait; a miss never waits for the fish.
    if (resultState == RESULT_STATE_WAITING_TO_SCALE_FISH && caught) {
        resultState = RESULT_STATE_SCALING_FISH_INIT;
    }
}

void PopupHookSetResultsScript::PlaySlideOutSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_SLIDE_OUT_HOOKSET_RESULTS);
}
void PopupHookSetResultsScript::PlayYouLandedItSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_YOU_LANDED_IT);
}
void PopupHookSetResultsScript::PlayYouLandedItEndSound() {
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_END_BATTLE);
}

void PopupHookSetResultsScript::SetReelIconImage(int image) {
    if (reelIcon) reelIcon->imageIndex = image;
}

// A page without the icon reads as image 0, the same as the reel being off.
int PopupHookSetResultsScript::ReelIconImage() const {
    return reelIcon ? reelIcon->imageIndex : 0;
}

void PopupHookSetResultsScript::ReelIconOn() {
    SetReelIconImage(1);
}
void PopupHookSetResultsScript::ReelIconOff() {
    SetReelIconImage(0);
}

// Flips the demonstration between its two halves: from image 0 it goes to 1 with the hold label,
// and the next step goes back to 0 with the release label. The marker is needed only until the
// first step.
void PopupHookSetResultsScript::FightMeterAnimationStepComplete() {
    Show(fightMarker, false);
    const bool wasOn = ReelIconImage() == 1;
    SetReelIconImage(wasOn ? 0 : 1);
    Show(fightLabel1, !wasOn);
    Show(fightLabel2, wasOn);
}

// Clears the moving parts and both labels; the hint panel and the reel icon stay as they are.
void PopupHookSetResultsScript::FightMeterAnimationsComplete() {
    Show(fightMeterDemo, false);
    Show(fightMarker, false);
    Show(fightLabel1, false);
    Show(fightLabel2, false);
}
