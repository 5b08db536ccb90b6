// The game manager's tutorial check: which first-run lesson or reminder page opens next, and the
// close handlers of the first-run pages.
#include <array>
#include <cstdint>

#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "engine/platform/analytics.h"
#include "engine/scene_object.h"
#include "engine/world.h"
#include "fishing/fight_meter.h"
#include "fishing/image_array_script.h"

namespace {

// One reminder of the pending-flag table: the flag, the page it asks for, whether opening the
// page clears it and whether it waits for the player to be fishing.
struct PendingReminder {
    bool GameManagerScript::*flag;
    TUTORIAL_TYPE kind;
    bool clearedHere;
    bool needsFishing;
};

// In the order they are served.
constexpr std::array<PendingReminder, 15> kPendingReminders = {{
    {&GameManagerScript::lakesButtonPending, TUTORIAL_TYPE_PRESS_LAKES_BUTTON, true, true},
    {&GameManagerScript::buyGemsPending, TUTORIAL_TYPE_BUY_GEMS_BUTTON, true, true},
    {&GameManagerScript::buyGearPending, TUTORIAL_TYPE_BUY_GEAR, true, true},
    {&GameManagerScript::rememberAchievementsPending, TUTORIAL_TYPE_REMEMBER_ACHIEVEMENTS, true,
     true},
    {&GameManagerScript::rememberTalentsPending, TUTORIAL_TYPE_REMEMBER_TALENTS, true, true},
    {&GameManagerScript::buyGemsAgainPending, TUTORIAL_TYPE_BUY_GEMS_AGAIN_BUTTON, true, true},
    {&GameManagerScript::battleButtonPending, TUTORIAL_TYPE_PRESS_BATTLE_BUTTON, true, true},
    {&GameManagerScript::secondBattlePending, TUTORIAL_TYPE_SECOND_BATTLE_TUTORIAL, true, true},
    // The lakes popup clears it when it opens: until then it asks at every check.
    {&GameManagerScript::chooseSpotsPending, TUTORIAL_TYPE_CHOOSE_SPOTS, false, false},
    {&GameManagerScript::oldLakesPending, TUTORIAL_TYPE_GO_BACK_TO_OLD_LAKES, true, false},
    {&GameManagerScript::changeLuresPending, TUTORIAL_TYPE_YOU_CAN_CHANGE_LURES, true, true},
    {&GameManagerScript::unfilledBattlesPending,
     TUTORIAL_TYPE_BATTLES_UNFILLED_REMIND_24_HOUR_BATTLES, true, true},
    {&GameManagerScript::catchemRewardsPending, TUTORIAL_TYPE_CATCHEM_REWARDS, true, true},
    {&GameManagerScript::perfectHooksetPending, TUTORIAL_TYPE_PERFECT_HOOKSET, true, true},
    {&GameManagerScript::threeMissedFishPending, TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY, true, true},
}};

// The first-run lessons are remembered in the profile's tutorial steps, which share their values.
bool LessonShown(const PlayerProfile& profile, TUTORIAL_TYPE kind) {
    return TutorialStepDone(profile, static_cast<FISHING_TUTORIAL_TYPE>(kind));
}

void MarkLessonShown(PlayerProfile& profile, TUTORIAL_TYPE kind) {
    MarkTutorialStepDone(profile, static_cast<FISHING_TUTORIAL_TYPE>(kind));
}

}  // namespace

PopupClosedHandler GameManagerScript::CloseHandler(
    void (GameManagerScript::*method)(engine::Transform&)) {
    engine::Handle<GameManagerScript> self(this);
    return [self, method](engine::Transform& popup) {
        if (self) ((*self).*method)(popup);
    };
}

void GameManagerScript::OpenTutorialPage(int kind, PopupClosedHandler onClose) {
    StartPopup(tutorialPopup, false, kind, std::move(onClose));
}

bool GameManagerScript::TutorialCheck() {
    // A scene without the tutorial popup has no page to wait for.
    if (!profile || !tutorialPopup) return false;
    PlayerProfile& p = *profile;
    const bool fishing = gameState == GAME_STATE_FISHING_RUN;
    const bool settingHook = gameState == GAME_STATE_SET_HOOK_RUN;
    // A lesson page over the set-hook or fight meter starts from a clean result display.
    const auto clearHookSetResult = [this] {
        if (const auto icon = setHookResultIcon.As<ImageArrayScript>()) icon->SetImage(0);
        WriteText(setHookResultText, "");
    };

    if (!LessonShown(p, TUTORIAL_TYPE_WELCOME)) {
        MarkLessonShown(p, TUTORIAL_TYPE_WELCOME);
        OpenTutorialPage(TUTORIAL_TYPE_WELCOME, CloseHandler(&GameManagerScript::WelcomeClosed));
        return true;
    }
    if (!LessonShown(p, TUTORIAL_TYPE_SET_HOOK_1) && settingHook && setHookMeterPhase == 0) {
        MarkLessonShown(p, TUTORIAL_TYPE_SET_HOOK_1);
        clearHookSetResult();
        OpenTutorialPage(TUTORIAL_TYPE_SET_HOOK_1,
                         CloseHandler(&GameManagerScript::MeterTutorialClosed));
        return true;
    }
    if (!LessonShown(p, TUTORIAL_TYPE_SET_HOOK_2) && settingHook && setHookMeterPhase == 1) {
        MarkLessonShown(p, TUTORIAL_TYPE_SET_HOOK_2);
        clearHookSetResult();
        OpenTutorialPage(TUTORIAL_TYPE_SET_HOOK_2);
        return true;
    }
    if (!LessonShown(p, TUTORIAL_TYPE_FIGHT_FISH) && gameState == GAME_STATE_FIGHT_FISH_RUN) {
        MarkLessonShown(p, TUTORIAL_TYPE_FIGHT_FISH);
        clearHookSetResult();
        OpenTutorialPage(TUTORIAL_TYPE_FIGHT_FISH,
                         CloseHandler(&GameManagerScript::MeterTutorialClosed));
        return true;
    }
    // Without a nickname popup in the scene there is nothing to wait for.
    if (p.welcomeTutorialShown && !p.enterNicknameShown && enterNicknamePopup) {
        if (!fishing) return false;
        StartPopup(enterNicknamePopup, false, -1);
        return true;
    }
    const int testGroup = p.talentTutorialTiming;
    if (p.welcomeTutorialShown && p.enterNicknameShown && !p.talentTutorialShown &&
        (testGroup == 0 || (testGroup == 1 && p.GetLevel() > 0))) {
        if (!fishing) return false;
        // The talents page ends in the talents button; closing it has nothing to do.
        OpenTutorialPage(TUTORIAL_TYPE_PRESS_TALENT_BUTTON, NoCloseHandler());
        return true;
    }
    return TutorialReminderCheck(fishing);
}

bool GameManagerScript::TutorialReminderCheck(bool fishing) {
    const PlayerProfile& p = *profile;
    const std::int32_t fishCaught = p.totalBassCount;
    int kind = -1;
    if (goFishPending) {
        // Its page's own Next clears it.
        kind = TUTORIAL_TYPE_NOW_GO_OUT_AND_FISH;
    } else if (p.talentTutorialTiming == 1 && !catchAnotherFishShown && fishCaught == 1) {
        if (!fishing) return false;
        catchAnotherFishShown = true;
        OpenTutorialPage(TUTORIAL_TYPE_CATCH_ANOTHER_FISH);
        return true;
    } else if (fishCaught == 2 && !p.dailyContestShown) {
        kind = TUTORIAL_TYPE_PRESS_DAILY_CONTEST;
    } else if (achievements.IsCurrentComplete(p) && !p.achievementsTutorialShown) {
        kind = TUTORIAL_TYPE_PRESS_ACHIEVEMENT_BUTTON;
    } else {
        return PendingFlagReminder(fishing);
    }
    if (!fishing) return false;
    OpenTutorialPage(kind);
    return true;
}

bool GameManagerScript::PendingFlagReminder(bool fishing) {
    for (const PendingReminder& reminder : kPendingReminders) {
        bool& flag = this->*reminder.flag;
        if (!flag) continue;
        if (reminder.needsFishing && !fishing) return false;
        if (reminder.kind == TUTORIAL_TYPE_GO_BACK_TO_OLD_LAKES) SaveUserID();
        if (reminder.clearedHere) flag = false;
        switch (reminder.kind) {
            case TUTORIAL_TYPE_BUY_GEMS_BUTTON:
                profile->buyGemsTutorialShown = true;
                break;
            case TUTORIAL_TYPE_PRESS_BATTLE_BUTTON:
                battleTutorialStarted = true;
                break;
            case TUTORIAL_TYPE_BATTLES_UNFILLED_REMIND_24_HOUR_BATTLES:
                // Asked for once: without battles of that kind the reminder is dropped.
                if (!UnfilledBattlesRemindable()) return false;
                break;
            case TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY:
                PlaySound(false, AUDIO_CLIP_HIT_02);
                break;
            default:
                break;
        }
        OpenTutorialPage(reminder.kind);
        if (reminder.kind == TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY && platform_.analytics) {
            platform_.analytics->SendEvent(
                "HELP_ThreeMissedFish",
                {{"Player Level", engine::AnalyticsValue(std::int64_t{profile->GetLevel()})}});
        }
        return true;
    }
    return false;
}

bool GameManagerScript::UnfilledBattlesRemindable() const {
    // Before the game settings arrive nothing says battles are on.
    if (!session || !session->settingsReceived) return false;
    const auto type = static_cast<FullBattleType>(GameSettings().fullBattleType);
    return session->GetBattleTutorialLevel() != -1 &&
           (type == FullBattleType::FULL_BATTLE_TYPE_DAILY_FRIEND ||
            type == FullBattleType::FULL_BATTLE_TYPE_QUICK_DAILY_FRIEND);
}

void GameManagerScript::ShowSidewaysHint(const char* text) {
    if (gestureHint) {
        gestureHint->SetActive(true);
        gestureHint->transform().SetLocalPosition(gestureHintHome);
    }
    if (gestureHintMoveEffect1) gestureHintMoveEffect1->SetEnabled(true);
    if (gestureHintText) {
        if (text != nullptr) WriteText(gestureHintText, text);
        gestureHintText->SetActive(true);
    }
    if (gestureHintMoveEffect2) gestureHintMoveEffect2->SetEnabled(false);
}

void GameManagerScript::WelcomeClosed(engine::Transform& /*popup*/) {
    ShowSidewaysHint(nullptr);
}

void GameManagerScript::FindAFishClosed(engine::Transform& /*popup*/) {
    // The first-fish lesson keeps one fish on the lake: it comes now, and only if none is there.
    tutorialFishAllowed = true;
    if (FishStillWanted() > 0) QueueFishSpawn(true);
    slideHintShown = true;
    ShowSidewaysHint("Slide LEFT and RIGHT\nto Find a Splash!");
}

void GameManagerScript::MeterTutorialClosed(engine::Transform& /*popup*/) {
    const float now = world().time().time();
    if (gameState == GAME_STATE_FIGHT_FISH_RUN) {
        fightMeter.phaseStartTime = now;
        fightMeter.phaseStartDelay = kFightLessonDelay;
        phaseStartTime = now;
        phaseStartDelay = kFightLessonDelay;
        return;
    }
    phaseStartTime = now;
    phaseStartDelay = kSetHookLessonDelay;
}
