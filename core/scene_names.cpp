/*
 * Each SceneName value is turned into the text of a scene object's name. The texts start as
 * engine::HiddenString values, wrapped in callables and listed in the enumeration's order. The
 * first call of SceneObjectName runs each callable once and keeps the resulting strings; later
 * calls only index that array. The functions at the end stand apart from the table and build a
 * sprite or scene name anew at each call.
 */
#include "core/scene_names.h"

#include <array>
#include <cstddef>
#include <functional>

#include "engine/hidden_string.h"

namespace {

using Reveal = std::function<std::string()>;

// HiddenString is a different type for each N, so texts of different lengths cannot share an array
// as they are. Wrapping each in a std::function gives them one common type, and N is deduced from
// the argument.
template <std::size_t N>
Reveal Hidden(const engine::HiddenString<N>& text) {
    // The text is captured by copy because the argument is a temporary in the list below: a
    // captured reference would dangle by the time the callable runs.
    return [text] { return text.Reveal(); };
}

// In SceneName order.
const std::array<Reveal, static_cast<std::size_t>(SceneName::Count)>& Names() {
    // Position is the only link to SceneName: the first entry answers for value 0, the second for
    // value 1. A name inserted in the middle of the enumeration must go to the same place here, or
    // the names after it shift by one. One entry too many does not compile, but one too few does:
    // the last slot then holds an empty std::function, which throws std::bad_function_call when
    // SceneObjectName first runs through the table.
    static const std::array<Reveal, static_cast<std::size_t>(SceneName::Count)> names = {
        Hidden(engine::HiddenString("GameManagerObject")),
        Hidden(engine::HiddenString("MainCanvas")),
        Hidden(engine::HiddenString("MainCamera")),
        Hidden(engine::HiddenString("WorldRoot")),
        Hidden(engine::HiddenString("RodTarget")),
        Hidden(engine::HiddenString("FishingHud")),
        Hidden(engine::HiddenString("SharedBackdrop")),
        Hidden(engine::HiddenString("GestureHint")),
        Hidden(engine::HiddenString("WaterSurface")),
        Hidden(engine::HiddenString("LandscapeParent")),
        Hidden(engine::HiddenString("FirstAdService")),
        Hidden(engine::HiddenString("LoadingScreen")),
        Hidden(engine::HiddenString("LoadingScreenText")),
        Hidden(engine::HiddenString("SplashImage1")),
        Hidden(engine::HiddenString("SplashImage2")),
        Hidden(engine::HiddenString("SplashStatusText")),
        Hidden(engine::HiddenString("VersionText1")),
        Hidden(engine::HiddenString("VersionText2")),
        Hidden(engine::HiddenString("FrameRateText")),
        Hidden(engine::HiddenString("GestureHintText")),
        Hidden(engine::HiddenString("RodHint")),
        Hidden(engine::HiddenString("GemsButton")),
        Hidden(engine::HiddenString("RodButton")),
        Hidden(engine::HiddenString("TalentButton")),
        Hidden(engine::HiddenString("GearButton")),
        Hidden(engine::HiddenString("CatchemRewardsButton")),
        Hidden(engine::HiddenString("CatchemRewardsButtonText")),
        Hidden(engine::HiddenString("DailyContestButton")),
        Hidden(engine::HiddenString("GearHelpCover")),
        Hidden(engine::HiddenString("CatchemHelpCover")),
        Hidden(engine::HiddenString("SetHookResultText")),
        Hidden(engine::HiddenString("AmbientSoundObject")),
        Hidden(engine::HiddenString("TitlePagePopup")),
        Hidden(engine::HiddenString("GiftPopup")),
        Hidden(engine::HiddenString("TutorialPopup")),
        Hidden(engine::HiddenString("ServerMessagePopup")),
        Hidden(engine::HiddenString("LakesPopup")),
        Hidden(engine::HiddenString("TalentUpgradesPopup")),
        Hidden(engine::HiddenString("LevelUpPopup")),
        Hidden(engine::HiddenString("ExciterPopup")),
        Hidden(engine::HiddenString("FirstFishTodayPopup")),
        Hidden(engine::HiddenString("LakeUnlockedPopup")),
        Hidden(engine::HiddenString("ContestResultsPopup")),
        Hidden(engine::HiddenString("HeartsReplenishedPopup")),
        Hidden(engine::HiddenString("QuitGamePopup")),
        Hidden(engine::HiddenString("OutOfCastsPopup")),
        Hidden(engine::HiddenString("SettingsPopup")),
        Hidden(engine::HiddenString("EnterNicknamePopup")),
        Hidden(engine::HiddenString("ServerConnectFailedPopup")),
        Hidden(engine::HiddenString("FindFriendPopup")),
        Hidden(engine::HiddenString("FriendReminderPopup")),
        Hidden(engine::HiddenString("BattleBeginsPopup")),
        Hidden(engine::HiddenString("BattleCompletePopup")),
        Hidden(engine::HiddenString("BattleResultsPopup")),
        Hidden(engine::HiddenString("BattlePageDaily")),
        Hidden(engine::HiddenString("BattlePageQuick")),
        Hidden(engine::HiddenString("BattlePageQuickDaily")),
        Hidden(engine::HiddenString("FirstBattlePageQuick")),
        Hidden(engine::HiddenString("FirstBattlePageDaily")),
        Hidden(engine::HiddenString("ChooseBonusRoundPopup")),
        Hidden(engine::HiddenString("BobbingBobberBonusPopup")),
        Hidden(engine::HiddenString("TargetTimeBonusPopup")),
        Hidden(engine::HiddenString("SkeeterSwatBonusPopup")),
        Hidden(engine::HiddenString("BigSpinBonusPopup")),
        Hidden(engine::HiddenString("PressYerLuckBonusPopup")),
        Hidden(engine::HiddenString("CatchemRewardsPopup")),
        Hidden(engine::HiddenString("StartFishFrenzyPopup")),
        Hidden(engine::HiddenString("CancelFishFrenzyPopup")),
        Hidden(engine::HiddenString("ContestTopPlayersPopup")),
        Hidden(engine::HiddenString("FishingTripCompletePopup")),
        Hidden(engine::HiddenString("UpgradesPopup")),
        Hidden(engine::HiddenString("OrbsToCoinsPopup")),
        Hidden(engine::HiddenString("BuyGearPopup")),
        Hidden(engine::HiddenString("OrbsStorePopup")),
        Hidden(engine::HiddenString("StatsPopup")),
        Hidden(engine::HiddenString("UpgradeCurrentTalentPopup")),
        Hidden(engine::HiddenString("FinishTalentUpgradePopup")),
        Hidden(engine::HiddenString("TalentUpgradeCompletePopup")),
        Hidden(engine::HiddenString("TalentUpgradeButton")),
        Hidden(engine::HiddenString("AchievementsPopup")),
        Hidden(engine::HiddenString("UpgradeCurrentGearPopup")),
        Hidden(engine::HiddenString("WatchedAdForOrbsPopup")),
    };
    return names;
}

}  // namespace

// The result refers to static storage, so callers may hold on to the reference without copying the
// text.
const std::string& SceneObjectName(SceneName name) {
    // Each revealed once: the game looks objects up by these names on the frame's paths.
    static const std::array<std::string, static_cast<std::size_t>(SceneName::Count)> revealed = [] {
        std::array<std::string, static_cast<std::size_t>(SceneName::Count)> out;
        // Filled by index, so each text lands at its SceneName value. As the initializer of a
        // local static, this loop runs once even if several threads make the first call together;
        // if a callable throws, nothing is kept and the next call starts over.
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = Names()[i]();
        return out;
    }();
    // The function returns a reference, so the answer for a name outside the table needs an object
    // that outlives the call.
    static const std::string none;
    const auto index = static_cast<std::size_t>(name);
    // SceneName::Count equals the array's size and therefore ends here too, as does any larger
    // value cast to SceneName. Callers get an empty string, not an error.
    if (index >= revealed.size()) return none;
    return revealed[index];
}

std::string BootLogoSpriteName() {
    return "Boot/LogoCompany";
}
std::string SplashSpriteName(int which) {
    // Only 1 selects the background; any other value, 0 and negatives included, gives the title.
    // Nothing is cached here, so the text is revealed at each call.
    return which == 1 ? engine::HiddenString("Splash/SplashBackground").Reveal()
                      : engine::HiddenString("Splash/SplashTitle").Reveal();
}
std::string MainSceneName() {
    return "MainScene";
}
std::string BootSceneName() {
    return "Boot";
}
