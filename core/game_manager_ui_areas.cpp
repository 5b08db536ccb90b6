// The fishing screen's areas and their buttons, the background blur, and the HUD at scene start.
#include <cstdint>
#include <string>

#include "core/fishing_screen_names.h"
#include "core/fishing_tutorial_type.h"
#include "core/game_manager_script.h"
#include "core/game_state_machine.h"
#include "core/scene_toggle.h"
#include "core/trace.h"
#include "engine/platform/analytics.h"
#include "engine/scene_object.h"
#include "engine/world.h"

namespace {

std::string Flag(bool on) {
    return on ? "1" : "0";
}

// Ties a name in the scene to the manager field that holds the object, so that one loop can fill
// all the fields.
struct HudReference {
    FishingScreenName name;
    GameManagerScript::ObjectHandle GameManagerScript::*field;
};

// A further HUD field found by name needs just one more row. The order is free, since each row is
// looked up on its own. The table holds member pointers, not objects, and can therefore be
// constant while the fields are filled at run time.
constexpr HudReference kHudReferences[] = {
    {FishingScreenName::HeaderArea, &GameManagerScript::headerArea},
    {FishingScreenName::HeaderFrenzyButton, &GameManagerScript::headerFrenzyButton},
    {FishingScreenName::HeaderCountItem, &GameManagerScript::headerCountItem},
    {FishingScreenName::SidePanel, &GameManagerScript::sidePanel},
    {FishingScreenName::ChangeLureButton, &GameManagerScript::changeLureButton},
    {FishingScreenName::LakeNameText, &GameManagerScript::lakeNameText},
    {FishingScreenName::SetHookArea, &GameManagerScript::setHookArea},
    {FishingScreenName::FightFishArea, &GameManagerScript::fightFishArea},
    {FishingScreenName::LevelText, &GameManagerScript::levelText},
    {FishingScreenName::WeightText, &GameManagerScript::weightText},
    {FishingScreenName::FishCaughtText, &GameManagerScript::fishCaughtText},
    {FishingScreenName::BattlePanel, &GameManagerScript::battlePanel},
    {FishingScreenName::BattlePlayerNameText, &GameManagerScript::battlePlayerNameText},
    {FishingScreenName::BattlePlayerOuncesText, &GameManagerScript::battlePlayerOuncesText},
    {FishingScreenName::BattleOpponentNameText, &GameManagerScript::battleOpponentNameText},
    {FishingScreenName::BattleOpponentOuncesText, &GameManagerScript::battleOpponentOuncesText},
    {FishingScreenName::CastsText, &GameManagerScript::castsText},
    {FishingScreenName::CastsZeroText, &GameManagerScript::castsZeroText},
    {FishingScreenName::CastsTimerText, &GameManagerScript::castsTimerText},
    {FishingScreenName::CastsTimerText2, &GameManagerScript::castsTimerText2},
    {FishingScreenName::UnlimitedHeartsMarker, &GameManagerScript::unlimitedHeartsMarker},
    {FishingScreenName::TalentTimerText, &GameManagerScript::talentTimerText},
    {FishingScreenName::FishFrenzyPanel, &GameManagerScript::fishFrenzyPanel},
    {FishingScreenName::FishFrenzyTimerText, &GameManagerScript::fishFrenzyTimerText},
    {FishingScreenName::ContestCountdownText, &GameManagerScript::contestCountdownText},
    {FishingScreenName::RodPowerText, &GameManagerScript::rodPowerText},
    {FishingScreenName::RodButtonEffect, &GameManagerScript::rodButtonEffect},
    {FishingScreenName::LakesButton, &GameManagerScript::lakesButton},
    {FishingScreenName::BackgroundBlur, &GameManagerScript::backgroundBlur},
    {FishingScreenName::ExperienceBar, &GameManagerScript::experienceBar},
    {FishingScreenName::ExperienceBarFrame, &GameManagerScript::experienceBarFrame},
    {FishingScreenName::AchievementsBadge, &GameManagerScript::achievementsBadge},
    {FishingScreenName::LakesBadge, &GameManagerScript::lakesBadge},
    {FishingScreenName::TalentsBadge, &GameManagerScript::talentsBadge},
    {FishingScreenName::GearBadge, &GameManagerScript::gearBadge},
    {FishingScreenName::SpareBadge, &GameManagerScript::spareBadge},
    {FishingScreenName::BattleBadge, &GameManagerScript::battleBadge},
    {FishingScreenName::GiftBadge, &GameManagerScript::giftBadge},
    {FishingScreenName::FishFrenzyBadge, &GameManagerScript::fishFrenzyBadge},
};

// The position in this list is the index in headerItems, and the same goes for the buttons below
// and headerButtons.
constexpr FishingScreenName kHeaderItems[] = {FishingScreenName::HeaderItem1,
                                              FishingScreenName::HeaderItem2};
constexpr FishingScreenName kHeaderButtons[] = {
    FishingScreenName::HeaderButton1, FishingScreenName::HeaderButton2,
    FishingScreenName::HeaderButton3, FishingScreenName::HeaderButton4};

template <std::size_t N, std::size_t M>
void FindEach(const engine::World& world, const FishingScreenName (&names)[N],
              std::array<GameManagerScript::ObjectHandle, M>& into) {
    // A name list and a field array of different lengths fail to build, instead of leaving fields
    // empty or writing past the end.
    static_assert(N == M);
    for (std::size_t i = 0; i < N; ++i) {
        if (!into[i]) into[i] = FindFishingScreenObject(world, names[i]);
    }
}

}  // namespace

// Looks up what the scene has not set already. Objects that are in place are not searched for
// again.
void GameManagerScript::FindHudReferences() {
    for (const HudReference& ref : kHudReferences) {
        // A reference the scene builder set by hand wins over the name.
        if (!(this->*ref.field)) this->*ref.field = FindFishingScreenObject(world(), ref.name);
    }
    FindEach(world(), kHeaderItems, headerItems);
    FindEach(world(), kHeaderButtons, headerButtons);
    // Taken after the loop because the badge may only just have been found. This is the scale it
    // has in the scene, so it must be read before anything resizes the badge.
    if (giftBadge) giftBadgeScale = giftBadge->transform().localScale();
}

// The lookups come first, since hiding an area needs the references they fill.
void GameManagerScript::PrepareHudAndAreas() {
    FindHudReferences();
    FindFishingRunReferences();
    // Everything starts hidden (no request, so no trace); the first fishing init shows the main
    // areas.
    SetHeaderArea(false);
    SetSideArea(false);
    SetBottomArea(false);
    SetShown(setHookArea, false);
    SetShown(fightFishArea, false);
}

// Traces one request and then uses the silent setters, so switching the main game's three areas
// gives a single trace line instead of four.
void GameManagerScript::ShowUIArea(bool show, int area) {
    Trace("area", {{"ui", std::to_string(area)}, {"show", Flag(show)}});
    switch (area) {
        case UI_AREA_MAIN_GAME:
            SetHeaderArea(show);
            SetSideArea(show);
            SetBottomArea(show);
            break;
        case UI_AREA_SET_HOOK:
            SetShown(setHookArea, show);
            break;
        case UI_AREA_FIGHT_FISH:
            SetShown(fightFishArea, show);
            break;
        default:
            // The results page shows itself; a value that is no area has nothing to switch.
            break;
    }
}

// The Show methods trace a request and pass it on; the Set methods only make the change. Code that
// switches areas without a request of its own calls the Set method.
void GameManagerScript::ShowHeaderArea(bool show) {
    Trace("area", {{"header", Flag(show)}});
    SetHeaderArea(show);
}

void GameManagerScript::ShowSideArea(bool show) {
    Trace("area", {{"side", Flag(show)}});
    SetSideArea(show);
}

void GameManagerScript::ShowBottomArea(bool show) {
    Trace("area", {{"bottom", Flag(show)}});
    SetBottomArea(show);
}

// What appears depends on the player's progress as well as on the request, so the header has to be
// set again after a change in progress for the new parts to show.
void GameManagerScript::SetHeaderArea(bool show) {
    if (!profile || !profile->welcomeTutorialShown) {
        // A new player has no header until the first fish is landed.
        SetShown(headerArea, false);
        SetShown(castsTimerText2, false);
        // Stored as hidden even when showing was asked for, so the flag tells what is really on
        // screen.
        headerAreaShown = false;
        for (const ObjectHandle& item : headerItems) SetShown(item, false);
        return;
    }
    headerAreaShown = show;
    SetShown(headerArea, show);
    SetShown(castsTimerText2, show);
    // The header buttons follow the talent tutorial alone and not the show argument.
    const bool buttons = profile->talentTutorialShown;
    for (const ObjectHandle& button : headerButtons) SetShown(button, buttons);
    // Three conditions must hold: the talent tutorial is done, the lowest bit of the setting is
    // set and the level is above 3. A setting of 5 has that bit and 4 does not; with 5, level 3
    // still hides the button and level 4 shows it.
    SetShown(headerFrenzyButton,
             buttons && (GameSettings().chosenFrenzyAvailable & 1) != 0 && profile->curLevel > 3);
    // The comparison is strict: with a threshold of 10, the tenth bass leaves the item hidden and
    // the eleventh shows it.
    SetShown(headerCountItem, GameSettings().xThreshold < profile->totalBassCount);
    RunHook(hudHooks.updateCatchemRewardsButton);
    // Tied to the running frenzy and not to the show argument.
    SetShown(fishFrenzyPanel, IsFishFrenzyOn());
    for (const ObjectHandle& item : headerItems) SetShown(item, show);
}

// The flag stores the request itself, while each part has a further condition: the talent tutorial
// for the panel, a lure level above 0 for the lure button and a tutorial step for the rod button.
// Without a profile all three stay hidden.
void GameManagerScript::SetSideArea(bool show) {
    sideAreaShown = show;
    SetShown(sidePanel, show && profile && profile->talentTutorialShown);
    SetShown(changeLureButton, show && profile && profile->lureLevel > 0);
    SetShown(
        rodButton,
        show && profile &&
            TutorialStepDone(*profile, FISHING_TUTORIAL_TYPE::TUTORIAL_TYPE_PRESS_ROD_BUTTON_PRE));
}

// The lake name depends on the request alone, so this works without a profile.
void GameManagerScript::SetBottomArea(bool show) {
    bottomAreaShown = show;
    SetShown(lakeNameText, show);
}

// Takes a popup's transform only to fit the close handler's form; the argument is not used. A new
// player's header stays hidden even here, because SetHeaderArea decides that.
void GameManagerScript::ShowAllAreas(engine::Transform& /*popup*/) {
    ShowSideArea(true);
    ShowBottomArea(true);
    ShowHeaderArea(true);
}

// Clears the areas away for the help popup. They return through ShowAllAreas when it closes, so
// the close handler is what gives the player the screen back.
void GameManagerScript::ButtonPressedCoinArea() {
    PlaySound(AUDIO_CLIP_HIT_02);
    ShowSideArea(false);
    ShowBottomArea(false);
    ShowHeaderArea(false);
    // The event is sent only from a production build, and only if the platform supplies analytics
    // and a profile is there to give the level.
    if (IsProductionBuild() && platform_.analytics && profile) {
        platform_.analytics->SendEvent(
            "HELP_Coins",
            {{"Player Level", engine::AnalyticsValue(std::int64_t{profile->curLevel})}});
    }
    // The popup can outlast the manager, so the handler holds a handle and tests it before use.
    engine::Handle<GameManagerScript> self(this);
    StartPopup(tutorialPopup, false, TUTORIAL_TYPE_HELP_WHAT_ARE_COINS,
               [self](engine::Transform& popup) {
                   if (self) self->ShowAllAreas(popup);
               });
}

void GameManagerScript::ButtonPressedSettings() {
    StartPopup(settingsPopup, false, 0);
}

// Counts the blurs so that popups can overlap. Two popups raise the count to 2; closing one leaves
// 1 and the blur stays, and closing the other reaches 0 and removes it. Each blur therefore needs
// exactly one matching unblur.
void GameManagerScript::BlurBackground() {
    if (blurCount == 0) SetShown(backgroundBlur, true);
    ++blurCount;
}

void GameManagerScript::UnBlurBackground() {
    // An unblur without its blur belongs to nobody: it must not switch off another popup's.
    if (blurCount <= 0) return;
    // Only the step from 1 to 0 switches the blur off.
    if (--blurCount == 0) SetShown(backgroundBlur, false);
}

bool GameManagerScript::IsCalmGameState() {
    // The leading colons pick the free function. Without them the name would refer to this method,
    // which takes no argument.
    return ::IsCalmGameState(gameState);
}

// Compares server times, so the device's clock plays no part. The end itself is excluded: with an
// end time of 500, the frenzy is on at 499 and over at 500. Without a session there is no frenzy.
bool GameManagerScript::IsFishFrenzyOn() const {
    return session && session->serverTimeNow < session->fishFrenzyEndTime;
}
