// Pays for a purchase that lacks coins (or gems) with orbs at the game settings' rate, then
// completes that purchase and waits for the server: over the lakes popup it pays and unlocks the
// lake on sale itself; over a talent or the gear it calls its opener's callback.
#pragma once

#include <cstdint>
#include <functional>

#include "core/currency_type.h"
#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"
#include "ui/popup_lakes_script.h"

class PlayerProfile;

class PopupUseOrbsToBuyGoldScript : public GenericPopupScript {
  public:
    using UsedOrbsCallback = std::function<void(bool success)>;

    PopupUseOrbsToBuyGoldScript();

    struct Cost {
        std::int32_t orbs = 0;
        std::int32_t remainder = 0;
        // The rate cannot price it (a rate of 0 or below): nothing is sold.
        bool refused = false;
    };
    // The orbs for `needed` of `currency`: gems at `orbsPerGem` each, coins at `coinsPerOrb`
    // (rounded up); at least 1.
    static Cost OrbCost(CURRENCY_TYPE currency, std::int32_t needed, std::int32_t coinsPerOrb,
                        std::int32_t orbsPerGem);

    // Both before the popup opens.
    void SetCurrencyType(int type);
    void SetUsedOrbsCallback(UsedOrbsCallback callback) { usedOrbsCallback = std::move(callback); }

    // Takes the lakes popup, whose purchase it completes itself, from the game manager.
    void Start() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // The launch parameter is the amount missing.
    void PopupInitialize(const engine::MessageArg& launch) override;
    void PopupCleanup() override;

    void ButtonPressedUseOrbs();
    void ButtonPressedQuit();

    // ===== Scene parts (set by the scene) =====
    engine::Handle<engine::SceneObject> coinsIcon;
    engine::Handle<engine::SceneObject> gemsIcon;
    engine::Handle<engine::Text> neededText;
    engine::Handle<engine::Text> orbCostText;
    engine::Handle<engine::SceneObject> buttonGroup;
    engine::Handle<engine::SceneObject> useButton;
    engine::Handle<engine::SceneObject> waitingIndicator;

    // ===== State =====
    int currencyType = CURRENCY_TYPE_UNKNOWN;
    bool typeSet = false;
    std::int32_t needed = 0;
    std::int32_t orbCost = 0;
    std::int32_t remainder = 0;
    bool done = false;
    bool blurred = false;
    UsedOrbsCallback usedOrbsCallback;
    static inline bool spent = false;
    // A lake is bought here while the lakes popup is open; a talent or gear through the callback.
    engine::Handle<PopupLakesScript> lakesPopup;

  private:
    // The lakes popup when it is open with a lake for sale; its price is paid here.
    PopupLakesScript* OpenLakePurchase() const;
    // What the player holds of `currency` once this popup's exchange is made.
    std::int64_t BalanceAfterExchange(const PlayerProfile& profile, int currency) const;
    void CompleteLakePurchase(PopupLakesScript& lakes, PlayerProfile& profile);
};
