// The scripted player's visit to the shop: with orbs enough for a gear level it opens the gear
// page, buys the cheapest level it can pay (lures first), confirms and closes; short of orbs it
// first gets some in the orbs store: coins for the exchange when it has them, else a video for
// orbs when the video's orbs would close the gap and the store's wait between videos is over. A new lure on the line is then tried with
// the change-lure button, round the owned lures back to the new one.
#include <cstdint>
#include <optional>

#include "app/autoplay.h"
#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "profile/player_profile.h"
#include "profile/upgrade_table.h"
#include "ui/generic_popup_script.h"
#include "ui/popup_buy_gear_script.h"
#include "ui/popup_upgrades.h"

namespace app {

namespace {

// The errand's steps, in the order a visit takes them.
enum ShopStep : int {
    kVideoStore,
    kMovieTab,
    kWatch,
    kAwaitVideo,
    kOpenStore,
    kExchangeTab,
    kExchange,
    kCloseStore,
    kOpenGear,
    kPickTab,
    kBuy,
    kConfirm,
    kAwaitServer,
    kCloseGear,
    kChangeLure,
    kDone,
};

// A step that has not happened in this many frames (ten seconds) will not: the errand gives up
// and the player goes back to fishing (the usual closing of popups tidies what is left open).
constexpr int kStepFrames = 600;
// The whole visit, with what comes up on the way, is over within two minutes whatever happens.
constexpr int kVisitFrames = 7200;
// Frames the movie tab is given to show its watch button.
constexpr int kVideoReadyFrames = 30;
// Frames between two presses of the change-lure button, so each change shows.
constexpr int kLureChangeFrames = 20;

const char* const kGearTabs[] = {"LuresTab", "AttractantTab", "SonarTab"};

// A button the player can press now: shown and not switched off (a new player's lessons switch
// some on only when they come to them).
bool Pressable(const engine::Handle<engine::SceneObject>& object) {
    if (!object || !object->activeInHierarchy()) return false;
    const auto button = object->GetComponent<engine::Button>();
    return button && button->interactable();
}

bool PopupOpen(const engine::Handle<engine::SceneObject>& popup) {
    if (!popup) return false;
    const auto script = popup->GetComponent<GenericPopupScript>();
    return script && script->isOpen;
}

// The gear kind the player buys now: the first, lures first, whose next level the orbs cover.
std::optional<UpgradeType> AffordableGear(const GameManagerScript& manager,
                                          const PlayerProfile& profile) {
    for (int type = LURE; type < MAX_NUM_UPGRADE_TYPES; ++type) {
        const auto price = NextGearPrice(manager.upgradeTable, profile, type);
        if (price && profile.GetOrbs() >= *price) return static_cast<UpgradeType>(type);
    }
    return std::nullopt;
}

bool GearLeftToBuy(const GameManagerScript& manager, const PlayerProfile& profile) {
    for (int type = LURE; type < MAX_NUM_UPGRADE_TYPES; ++type) {
        if (NextGearPrice(manager.upgradeTable, profile, type)) return true;
    }
    return false;
}

// The store offers the exchange at this level and the coins cover its price.
bool ExchangeAffordable(const GameManagerScript& manager, const PlayerProfile& profile) {
    const GameSettingsReply& settings = manager.GameSettings();
    const std::int32_t price =
        PopupUpgrades::ExchangePriceForLevel(profile.curLevel, settings.coinsToOrbsPrice);
    return price > 0 && profile.curLevel >= settings.coinsToOrbsLevel - 1 &&
           profile.GetCoins() >= price;
}

// A video for orbs is due (the store's wait since the last one is over, as its movie tab shows)
// and its orbs would pay for a gear level the player cannot pay for yet.
bool VideoForOrbsPaysForGear(const GameManagerScript& manager, const PlayerProfile& profile) {
    const SessionRecord* session = GameManagerScript::session.get();
    if (!session || session->orbsPerAd <= 0 ||
        session->serverTimeNow - profile.adWatchedGemsTime <= session->orbsAdCooldownSeconds) {
        return false;
    }
    for (int type = LURE; type < MAX_NUM_UPGRADE_TYPES; ++type) {
        const auto price = NextGearPrice(manager.upgradeTable, profile, type);
        if (price && std::int64_t{profile.GetOrbs()} + session->orbsPerAd >= *price) return true;
    }
    return false;
}

}  // namespace

bool Autoplay::ShopErrand(ErrandState& state) {
    const auto manager = host_.manager();
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (!manager || !profile) return false;

    if (!state.started) {
        // Its moment: a level to pay for now, or coins to trade for the orbs it lacks.
        const bool storeAtHand = Pressable(manager->gemsButton);
        if (AffordableGear(*manager, *profile)) {
            if (!Pressable(manager->gearButton)) return false;
            state.step = kOpenGear;
        } else if (storeAtHand && GearLeftToBuy(*manager, *profile) &&
                   ExchangeAffordable(*manager, *profile)) {
            state.step = kOpenStore;
        } else if (storeAtHand && VideoForOrbsPaysForGear(*manager, *profile)) {
            state.step = kVideoStore;
        } else {
            return false;
        }
        state.frames = 0;
        shopOrbsBefore_ = profile->GetOrbs();
        shopLureChanges_ = 0;
        shopFrames_ = 0;
    }
    if (++shopFrames_ > kVisitFrames || state.frames > kStepFrames) return false;

    const bool storeOpen = PopupOpen(manager->orbsStorePopup);
    const bool gearOpen = PopupOpen(manager->buyGearPopup);
    const bool confirmOpen = PopupOpen(manager->upgradeCurrentGearPopup);
    const int shopPopups = (storeOpen ? 1 : 0) + (gearOpen ? 1 : 0) + (confirmOpen ? 1 : 0) +
                           (PopupOpen(manager->orbsToCoinsPopup) ? 1 : 0);
    if (manager->openPopupCount > shopPopups) {
        // Something else came up on the way (a tutorial page, a reward, a bonus round): the
        // player answers it as at any other time, and the visit goes on once it has closed.
        state.frames = 0;
        if (!TapOfferedButton() && !TapWhereTheTutorialPoints()) PlayActionRound();
        return true;
    }
    switch (state.step) {
        case kVideoStore:
        case kOpenStore:
            // A lesson on the way may have opened the gear page instead: it is closed first.
            if (gearOpen) {
                TapButtonNamed("QuitButton");
            } else if (storeOpen) {
                NextStep(state);
            } else if (manager->gemsButton) {
                TapButtonNamed(manager->gemsButton->name().c_str());
            }
            return true;
        case kMovieTab:
            if (TapButtonNamed("MovieTab")) NextStep(state);
            return true;
        case kWatch: {
            // The store closes itself once a video starts; a button that stays off means no
            // video now (or the wait is not over): the store is closed and the visit ends.
            const auto store = manager->orbsStorePopup->GetComponent<PopupUpgrades>();
            if (!storeOpen) {
                NextStep(state);
            } else if (store && store->watchButton && store->watchButton->IsInteractable() &&
                       store->watchButton->gameObject().activeInHierarchy()) {
                TapButtonNamed("WatchButton");
            } else if (state.frames > kVideoReadyFrames) {
                if (TapButtonNamed("QuitButton")) state.step = kDone;
            }
            return true;
        }
        case kAwaitVideo:
            // The orbs come with the thank-you page after the video; its OK is tapped above.
            if (profile->GetOrbs() > shopOrbsBefore_) {
                if (!AffordableGear(*manager, *profile)) return false;
                state.step = kOpenGear;
                state.frames = 0;
            }
            return true;
        case kExchangeTab:
            if (TapButtonNamed("ExchangeTab")) NextStep(state);
            return true;
        case kExchange:
            // The button rests while a press's feedback shows, so it is not pressed twice.
            if (profile->GetOrbs() > shopOrbsBefore_) {
                NextStep(state);
            } else {
                TapButtonNamed("ExchangeButton");
            }
            return true;
        case kDone:
            // Left after closing a store that had no video.
            return storeOpen;
        case kCloseStore:
            if (!storeOpen) {
                if (!AffordableGear(*manager, *profile)) return false;
                NextStep(state);
            } else {
                TapButtonNamed("QuitButton");
            }
            return true;
        case kOpenGear:
            // Likewise a lesson that opened the orbs store.
            if (storeOpen) {
                TapButtonNamed("QuitButton");
            } else if (gearOpen) {
                NextStep(state);
            } else if (manager->gearButton) {
                TapButtonNamed(manager->gearButton->name().c_str());
            }
            return true;
        case kPickTab: {
            const auto kind = AffordableGear(*manager, *profile);
            if (!kind) {
                state.step = kCloseGear;
                state.frames = 0;
                return true;
            }
            const auto popup = manager->buyGearPopup->GetComponent<PopupBuyGearScript>();
            if (popup && popup->currentTab == *kind) {
                NextStep(state);
            } else {
                TapButtonNamed(kGearTabs[*kind]);
            }
            return true;
        }
        case kBuy:
            if (confirmOpen) {
                NextStep(state);
            } else {
                TapButtonNamed("BuyButton");
            }
            return true;
        case kConfirm:
            // The confirmation's OK; once pressed the page waits for the server.
            if (TapButtonNamed("OkButton")) NextStep(state);
            return true;
        case kAwaitServer:
            if (!confirmOpen) NextStep(state);
            return true;
        case kCloseGear:
            if (!gearOpen) {
                NextStep(state);
            } else {
                TapButtonNamed("QuitButton");
            }
            return true;
        case kChangeLure: {
            // Round every owned lure once, back to the one the purchase put on the line.
            if (profile->lureLevel < 1 || shopLureChanges_ > profile->lureLevel) return false;
            if (finger_ != Finger::Up) {
                Lift();
                return true;
            }
            if (state.frames < kLureChangeFrames) return true;
            // No change-lure button on the screen now: the lures are tried another time.
            if (!Pressable(manager->changeLureButton)) return false;
            if (TapButtonNamed(manager->changeLureButton->name().c_str())) {
                ++shopLureChanges_;
                state.frames = 0;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace app
