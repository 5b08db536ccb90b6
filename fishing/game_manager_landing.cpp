// The landing: the catch counted, the talents' orbs, pro tips, rain and Fish Frenzy.
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/world.h"
#include "fishing/cast_fish_roll.h"

// Runs for a catch and a loss alike; phaseSucceeded divides them. What lies above the early return
// is shared tidying, and what lies below counts, rewards and saves a catch.
void GameManagerScript::LandingStep() {
    // Caught or lost, the line comes in and the hint goes.
    ZeroLinePoints(fishingLine.get());
    WriteText(reelHintText, "");
    SetShown(reelHintText, false);
    if (!phaseSucceeded) {
        TraceMissed(REASON_FIGHT_FISH);
        return;
    }
    ShowUIArea(false, UI_AREA_SET_HOOK);
    ShowUIArea(false, UI_AREA_FIGHT_FISH);
    SetShown(runPieces.reelImage, false);
    // The counters go up before the rolls below, so FindDueProTip and AdvanceRain already see this
    // catch.
    ++fishCaughtThisSession;
    ++catchesSinceRain;
    ++profile->catchesSinceLevelUp;
    // firstPerfectShown is set along with the pending flag, so later perfect hooksets do not queue
    // it again. Level 3 is still too low; level 4 qualifies.
    if (perfectCount > 0 && profile->firstPerfectShown == 0 && profile->curLevel > 3) {
        profile->firstPerfectShown = 1;
        perfectHooksetPending = true;
    }
    albinoTreasureAward = RollAlbinoTreasure(
        albinoFish == 1, AtTopLake(),
        profile->TalentValue(talentTable, TALENT_TYPE_ALBINO_TREASURE), world().random());
    // Each award is worth one orb, so a catch brings 0, 1 or 2, and the balance is written only
    // when there is something to add.
    const int orbs = (perfectAnglerAward ? 1 : 0) + (albinoTreasureAward ? 1 : 0);
    if (orbs > 0) profile->SetOrbs(profile->GetOrbs() + orbs);
    SaveUserID();

    if (const auto tip = FindDueProTip(proTips, profile->curLevel, profile->catchesSinceLevelUp)) {
        proTipPending = true;
        pendingProTipType = *tip;
    }

    RainState rain{rainCatchesLeft, catchesSinceRain};
    AdvanceRain(rain, RainRules{GameSettings().randomEventOneIn, profile->curLevel, 20},
                world().random());
    // AdvanceRain works on a local copy, so both counters must be copied back or its changes are
    // lost.
    rainCatchesLeft = rain.catchesLeft;
    catchesSinceRain = rain.catchesSinceRain;

    if (profile->todaysBassCount == 0) pendingFirstFishTodayPopup = true;

    // A running frenzy ends the test at once: no chance is drawn and its end time is not pushed
    // back.
    if (!IsFishFrenzyOn() &&
        RollFishFrenzy(profile->GetTalentLevel(TALENT_TYPE_FISH_FRENZY),
                       profile->TalentValue(talentTable, TALENT_TYPE_FISH_FRENZY),
                       world().random())) {
        // At server time 1000 the frenzy ends at 1300. RespawnFish below asks IsFishFrenzyOn how
        // many fish to queue.
        session->fishFrenzyEndTime = session->serverTimeNow + 300;
        pendingFrenzyPopup = true;
        // The frenzy fills the lake at once; a first fish respawns them anyway.
        if (profile->welcomeTutorialShown) RespawnFish(true);
    }

    CatchPayoutInputs pay;
    pay.ounces = currentFishSize;
    pay.experiencePerOunce = session->experiencePerOunce;
    pay.coinsPerOunce = session->coinsPerOunce;
    pay.lureLevel = profile->lureLevel;
    pay.wiseFisherman = profile->TalentValue(talentTable, TALENT_TYPE_WISE_FISHERMAN);
    pay.richFisherman = profile->TalentValue(talentTable, TALENT_TYPE_RICH_FISHERMAN);
    pay.perfectCount = perfectCount;
    lastCatchPayout = ComputeCatchPayout(pay);

    // The server keeps the catch counts and orbs.
    session->RequestStatsUpload(false, false, false, false);
    Trace("landed", {{"species", FishTypeName(currentFishType)},
                     {"weight_oz", std::to_string(currentFishSize)},
                     {"coins", std::to_string(lastCatchPayout.coins)},
                     {"xp", std::to_string(lastCatchPayout.experience)},
                     {"orbs", std::to_string(orbs)}});
}
