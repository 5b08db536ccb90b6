// Builds the object trees of the level-up popup, the two bonus rounds played with buttons (Big
// Spin, Vivuv Azu Rere) and the catch-reward ladder's popup.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/bonus_round_popup_script.h"
#include "ui/popup_big_spin_bonus_script.h"
#include "ui/popup_catchem_rewards_script.h"
#include "ui/popup_level_up_script.h"
#include "ui/popup_press_yer_luck_bonus_script.h"

// Closed, covering its parent. The panel holds the level, the orbs and casts it pays, "OkButton"
// and the saving indicator that takes its place while the upload is awaited; the sparkles are
// made from a template registered here.
engine::Handle<PopupLevelUpScript> BuildLevelUpPopup(engine::SceneObject& parent);

// What every round popup has over its own play panel: the welcome, the prize bursts, the results
// panel (its "ExitButton" sends ButtonPressedExitRecap) and the animation that leads from one to
// the next.
// The welcome's events, in order: the title comes in, lands, fades out, is gone (the round
// begins).
struct WelcomeEvents {
    const char* titleIn;
    const char* titleLanded;
    const char* fadeOut;
    const char* done;
};
inline constexpr WelcomeEvents kWordInWelcome{"WordInStart", "WordInComplete",
                                              "WelcomeFadeOutStart", "WelcomeFadeOutComplete"};
void AddRoundFrame(engine::SceneObject& root, BonusRoundPopupScript& popup,
                   const char* welcomeTitle, const WelcomeEvents& welcomeEvents = kWordInWelcome);

// The game-over words' animation, a second long, as the state `state` of the popup's round
// animation (AddRoundFrame first): `startEvent` as it begins, `endEvent` as it ends.
void AddGameOverAnimation(BonusRoundPopupScript& popup, const char* state, const char* startEvent,
                          const char* endEvent);

// A score pop-up's parts on `score`: a coin image named "CoinImage", a second one named
// `otherImage` (the orb or gem), and the text of the amount.
void AddScorePopupParts(engine::SceneObject& score, const char* otherImage);

// Closed. A welcome panel, the spin panel with a strip of four prize slots under a pointer on
// the second, "SpinButton", "WatchAdButton" and "ContinueButton", then the results panel with
// "ExitButton". The welcome and results play as animations.
engine::Handle<PopupBigSpinBonusScript> BuildBigSpinBonusPopup(engine::SceneObject& parent);

// Closed. A welcome panel, the play panel with a board of twelve prize tiles, the selector and
// "StopButton", then the results panel with "ExitButton".
engine::Handle<PopupPressYerLuckBonusScript> BuildPressYerLuckBonusPopup(
    engine::SceneObject& parent);

// Closed. The main panel holds the tournament, the progress bar and counts, the next prize with
// its icon, "CollectButton", "HelpButton" and "QuitButton"; a complete panel replaces the
// progress once the ladder is done.
engine::Handle<PopupCatchemRewardsScript> BuildCatchemRewardsPopup(engine::SceneObject& parent);
