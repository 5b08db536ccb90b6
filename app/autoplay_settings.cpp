// The scripted player's visit to the settings and statistics page, and collecting a gift.
#include <string>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "profile/player_profile.h"
#include "ui/generic_popup_script.h"

namespace app {

namespace {

// Fish landed before the player looks round the pages: the first lessons are over by then.
constexpr int kFishBeforeGift = 4;
constexpr int kFishBeforeSettings = 5;
// A page that has not opened this many frames after its button was tapped is not coming (another
// page took the screen first); the errand gives up rather than wait for ever.
constexpr int kFramesToOpen = 180;
// How long the player looks at a page before moving on.
constexpr int kFramesReading = 45;

bool PopupOpen(const engine::Handle<engine::SceneObject>& popup) {
    if (!popup || !popup->activeInHierarchy()) return false;
    const auto script = popup->GetComponent<GenericPopupScript>();
    return script && script->isOpen;
}

int FishCaught() {
    return GameManagerScript::profile ? GameManagerScript::profile->totalBassCount : 0;
}

// Another page came up before the errand's own (the game's popup checks opened one): the errand
// steps back as if it had not begun, so that page is answered as usual, and begins again the
// next time the player stands idle.
bool StandBack(auto& state) {
    state = {};
    return true;
}

// The button was tapped and its page is not up: another page took the screen first.
bool AnotherPageCameFirst(const GameManagerScript& manager, bool ownPageOpen) {
    return !ownPageOpen && manager.openPopupCount > 0;
}

}  // namespace

bool Autoplay::SettingsErrand(ErrandState& state) {
    const auto manager = host_.manager();
    if (!manager) return false;
    const bool open = PopupOpen(manager->settingsPopup);
    // Once under way, a page that closed on its own (a gift arriving closes it) ends the visit.
    if (state.started && state.step > 1 && !open) return false;
    // The button of a switch flipped and flipped back: the player leaves it as it found it.
    static constexpr const char* kSwitch = "WeatherButton";
    switch (state.step) {
        case 0: {
            if (!state.started && FishCaught() < kFishBeforeSettings) return false;
            if (state.started && !IdleAtTheLake()) return StandBack(state);
            static const std::string settings =
                FishingScreenObjectName(FishingScreenName::HeaderButton4);
            if (TapButtonNamed(settings.c_str())) NextStep(state);
            return state.frames < kFramesToOpen;
        }
        case 1:
            if (open) {
                NextStep(state);
                return true;
            }
            if (AnotherPageCameFirst(*manager, open)) return StandBack(state);
            return state.frames < kFramesToOpen;
        case 2:
        case 3:
            // Off and on again, each once the page has settled.
            if (state.frames >= kFramesReading / 3 && TapButtonNamed(kSwitch)) NextStep(state);
            return state.frames < kFramesToOpen;
        case 4:
            if (state.frames >= kFramesReading / 3 && TapButtonNamed("StatsTabButton")) {
                NextStep(state);
            }
            return state.frames < kFramesToOpen;
        case 5:
            if (state.frames >= kFramesReading && TapButtonNamed("QuitButton")) NextStep(state);
            return state.frames < kFramesToOpen + kFramesReading;
        default:
            // Under way until the page has gone.
            return open && state.frames < kFramesToOpen;
    }
}

bool Autoplay::GiftErrand(ErrandState& state) {
    const auto manager = host_.manager();
    if (!manager) return false;
    const bool storeOpen = PopupOpen(manager->orbsStorePopup);
    const bool giftOpen = PopupOpen(manager->giftPopup);
    switch (state.step) {
        case 0: {
            if (!state.started && (FishCaught() < kFishBeforeGift || !manager->DailyGiftDue())) {
                return false;
            }
            if (state.started && !IdleAtTheLake()) return StandBack(state);
            // The gift button opens the store on its video page, where the gift waits.
            static const std::string gift = FishingScreenObjectName(FishingScreenName::GiftButton);
            if (TapButtonNamed(gift.c_str())) NextStep(state);
            return state.frames < kFramesToOpen;
        }
        case 1:
            if (storeOpen && state.frames >= kFramesReading / 3 &&
                TapButtonNamed("OpenGiftButton")) {
                NextStep(state);
                return true;
            }
            if (AnotherPageCameFirst(*manager, storeOpen)) return StandBack(state);
            return state.frames < kFramesToOpen;
        case 2:
            if (giftOpen) {
                NextStep(state);
                return true;
            }
            return state.frames < kFramesToOpen;
        case 3:
            if (!giftOpen) return false;
            if (state.frames >= kFramesReading && TapButtonNamed("OkButton")) NextStep(state);
            return state.frames < kFramesToOpen + kFramesReading;
        default:
            // The page closes once the server has booked the gift.
            return giftOpen && state.frames < kFramesToOpen * 4;
    }
}

}  // namespace app
