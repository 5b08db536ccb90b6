/*
 * Prices a shortfall of coins or gems in orbs as the popup opens, takes those orbs on confirmation
 * and finishes the purchase that was short. SetCurrencyType has to run before PopupInitialize,
 * which fixes the price that ButtonPressedUseOrbs later charges. The button handlers do not close
 * the popup themselves: they raise done, and Update closes it, at once when nothing was paid or
 * after the stats upload when orbs were spent. An open lakes popup takes precedence over the
 * callback.
 */
#include "ui/popup_use_orbs_to_buy_gold_script.h"

#include <algorithm>
#include <any>
#include <limits>
#include <string>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "fishing/lake_unlocks.h"
#include "ui/popup_lakes_script.h"

namespace {

// Saturates instead of wrapping, so a 64-bit product or sum too large for a balance ends at the
// 32-bit limit and keeps its sign.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

PopupUseOrbsToBuyGoldScript::PopupUseOrbsToBuyGoldScript() {
    RegisterMessage("ButtonPressedUseOrbs", [this] { ButtonPressedUseOrbs(); });
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(); });
    // An argument that does not hold exactly an int is ignored, which leaves typeSet false and
    // makes the next opening close itself.
    RegisterMessage("SetCurrencyType", [this](const engine::MessageArg& arg) {
        if (const int* type = std::any_cast<int>(&arg)) SetCurrencyType(*type);
    });
    RegisterMessage("SetUsedOrbsCallback", [this](const engine::MessageArg& arg) {
        if (const auto* callback = std::any_cast<std::function<void(bool)>>(&arg)) {
            SetUsedOrbsCallback(*callback);
        }
    });
}

// Coins round up: 250 needed at 100 per orb gives 2 with a remainder of 50, so 3 orbs; 200 gives
// exactly 2. Gems multiply: 3 at 5 orbs each cost 15. A refused cost still carries 1 orb, so
// callers must test refused before using the number.
PopupUseOrbsToBuyGoldScript::Cost PopupUseOrbsToBuyGoldScript::OrbCost(CURRENCY_TYPE currency,
                                                                       std::int32_t needed,
                                                                       std::int32_t coinsPerOrb,
                                                                       std::int32_t orbsPerGem) {
    Cost cost;
    needed = std::max(needed, 0);
    if (currency == CURRENCY_TYPE_GEMS) {
        if (orbsPerGem <= 0) cost.refused = true;
        cost.orbs = Clamped(static_cast<std::int64_t>(needed) * std::max(orbsPerGem, 0));
    } else if (coinsPerOrb <= 0) {
        cost.refused = true;
    } else {
        cost.orbs = needed / coinsPerOrb;
        cost.remainder = needed - cost.orbs * coinsPerOrb;
    }
    if (cost.remainder > 0) ++cost.orbs;
    // A need of zero or less was raised to 0 above and would otherwise be priced at no orbs.
    cost.orbs = std::max(cost.orbs, 1);
    return cost;
}

void PopupUseOrbsToBuyGoldScript::Start() {
    if (!gameManager) return;
    if (gameManager->lakesPopup) {
        lakesPopup = gameManager->lakesPopup->GetComponent<PopupLakesScript>();
    }
}

// Null means there is no lake to pay for here. A non-null result also guarantees gameManager,
// which CompleteLakePurchase dereferences without a test.
PopupLakesScript* PopupUseOrbsToBuyGoldScript::OpenLakePurchase() const {
    if (!lakesPopup || !lakesPopup->isOpen || !gameManager) return nullptr;
    return lakesPopup.get();
}

// Works in 64 bits so that neither the subtraction nor the added coins can overflow. With 120
// coins and 3 orbs exchanged at 100 coins each, the coin balance would be 420; with 5 orbs held,
// the orb balance would be 2. Currencies other than these two yield 0.
std::int64_t PopupUseOrbsToBuyGoldScript::BalanceAfterExchange(const PlayerProfile& profile,
                                                               int currency) const {
    const SessionRecord* session = GameManagerScript::session.get();
    if (currency == CURRENCY_TYPE_ORBS) return std::int64_t{profile.GetOrbs()} - orbCost;
    if (currency == CURRENCY_TYPE_COINS) {
        const std::int64_t bought =
            currencyType == CURRENCY_TYPE_GEMS || !session
                ? 0
                : static_cast<std::int64_t>(orbCost) * session->coinsPerExchange;
        return std::int64_t{profile.GetCoins()} + bought;
    }
    return 0;
}

void PopupUseOrbsToBuyGoldScript::CompleteLakePurchase(PopupLakesScript& lakes,
                                                       PlayerProfile& profile) {
    // Checked before anything was spent: the lake is for sale and the balance covers it.
    const LakeDefinition& lake =
        gameManager->lakeDefinitions[static_cast<std::size_t>(lakes.lakeBeingBought)];
    // The else branch can assume coins because ButtonPressedUseOrbs lets only orb and coin prices
    // through.
    if (lake.unlockCurrency == CURRENCY_TYPE_ORBS) {
        profile.SetOrbs(profile.GetOrbs() - lake.unlockPrice);
    } else {
        profile.SetCoins(profile.GetCoins() - lake.unlockPrice);
    }
    // Unlocking comes after the price has left the balance.
    lakes.UnlockCurrentLake();
}

// An unknown type changes nothing, so a currency set earlier stays in force.
void PopupUseOrbsToBuyGoldScript::SetCurrencyType(int type) {
    if (type == CURRENCY_TYPE_COINS || type == CURRENCY_TYPE_GEMS || type == CURRENCY_TYPE_ORBS) {
        currencyType = type;
        typeSet = true;
    }
}

void PopupUseOrbsToBuyGoldScript::PopupInitialize(const engine::MessageArg& launch) {
    // Opened like any popup even without a currency, so that its close pops what it pushed and
    // completes once.
    GenericPopupScript::PopupInitialize(launch);
    // The flag spent is static, shared by all instances, so it has to be cleared here or an
    // earlier payment would make this opening wait for an upload.
    done = spent = blurred = false;
    ShowObject(waitingIndicator, false);
    const SessionRecord* session = GameManagerScript::session.get();
    // Without a session both rates are 0, which OrbCost refuses, so the popup cannot sell at a
    // made-up rate.
    const Cost cost =
        OrbCost(static_cast<CURRENCY_TYPE>(currencyType), launchRecord.param,
                session ? session->coinsPerExchange : 0, session ? session->orbsPerExchange : 0);
    if (!typeSet || cost.refused) {
        GameManagerScript::DebugLog(
            engine::HiddenString("The use-orbs popup opened without a price it can make").Reveal());
        ShowObject(buttonGroup, false);
        // Clearing typeSet is what closes a refused opening: Update treats an open popup without a
        // type as finished. Nothing was blurred or spent yet, so it closes without waiting.
        typeSet = false;
        PopupInitializePost(launch);
        return;
    }
    ShowObject(coinsIcon, currencyType != CURRENCY_TYPE_GEMS);
    ShowObject(gemsIcon, currencyType == CURRENCY_TYPE_GEMS);
    ShowObject(buttonGroup, true);
    ShowObject(useButton, true);
    needed = std::max(launchRecord.param, 0);
    orbCost = cost.orbs;
    remainder = cost.remainder;
    SetText(neededText, std::to_string(needed));
    SetText(orbCostText, std::to_string(orbCost));
    if (gameManager) {
        gameManager->BlurBackground();
        blurred = true;
    }
    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

// Everything is checked before the first balance changes, because nothing below rolls a payment
// back.
void PopupUseOrbsToBuyGoldScript::ButtonPressedUseOrbs() {
    PlayerProfile* profile = GameManagerScript::profile.get();
    const SessionRecord* session = GameManagerScript::session.get();
    // Testing done keeps a second press from charging twice while the popup waits for the upload.
    if (done || !typeSet || !profile || !session) return;
    PopupLakesScript* lakes = OpenLakePurchase();
    bool lakeCovered = true;
    if (lakes) {
        // The lake is paid here in its own currency, once the exchange is made: a lake that is
        // not for sale, or that the balance would not cover, is not given away.
        const int lake = lakes->lakeBeingBought;
        const LakeCatalog& catalog = gameManager->lakeDefinitions;
        // Index 0 is never for sale here, and the lake must be the one FirstLakeForSale names for
        // this profile. The catalog is indexed only after this holds.
        const bool forSale = lake >= 1 && lake == FirstLakeForSale(catalog, *profile);
        const LakeDefinition* definition =
            forSale ? &catalog[static_cast<std::size_t>(lake)] : nullptr;
        lakeCovered = definition && definition->unlockPrice >= 0 &&
                      (definition->unlockCurrency == CURRENCY_TYPE_ORBS ||
                       definition->unlockCurrency == CURRENCY_TYPE_COINS) &&
                      BalanceAfterExchange(*profile, definition->unlockCurrency) >=
                          definition->unlockPrice;
    }
    // For a lake priced in orbs the exchange and the price draw on the same balance: with 5 orbs
    // and an exchange costing 3, a price of 2 passes and a price of 3 does not. On failure spent
    // stays false, so the popup closes without waiting.
    if (profile->GetOrbs() < orbCost || !lakeCovered) {
        done = true;
        return;
    }
    ShowObject(buttonGroup, false);
    ShowObject(useButton, false);
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_SELECTION_AFTER_QUESTION);
    profile->SetOrbs(profile->GetOrbs() - orbCost);
    // A gem exchange takes the orbs but adds no coins.
    if (currencyType != CURRENCY_TYPE_GEMS) {
        profile->SetCoins(Clamped(static_cast<std::int64_t>(profile->GetCoins()) +
                                  static_cast<std::int64_t>(orbCost) * session->coinsPerExchange));
    }
    Trace("purchase", {{"item", currencyType == CURRENCY_TYPE_GEMS ? "gems" : "coins"},
                       {"currency", "orbs"},
                       {"price", std::to_string(orbCost)}});
    if (lakes) {
        // The lake purchase is completed here, so a callback left by an opener is dropped
        // uncalled.
        usedOrbsCallback = nullptr;
        CompleteLakePurchase(*lakes, *profile);
    } else if (usedOrbsCallback) {
        // The talent-upgrades popup and the gear popup each complete their own purchase.
        const UsedOrbsCallback callback = std::move(usedOrbsCallback);
        // The callback now lives in a local and the member is empty, so a cleanup triggered during
        // the call cannot destroy the function while it runs.
        usedOrbsCallback = nullptr;
        callback(true);
    } else {
        GameManagerScript::DebugLog(
            engine::HiddenString("The use-orbs popup paid with no purchase to complete").Reveal());
    }
    spent = true;
    // Requested after the exchange and the purchase, so both have changed the profile by then.
    GameManagerScript::session->RequestStatsUpload(false, false, false, false);
    ShowObject(waitingIndicator, true);
    done = true;
}

void PopupUseOrbsToBuyGoldScript::ButtonPressedQuit() {
    if (done) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    done = true;
}

void PopupUseOrbsToBuyGoldScript::Update() {
    if (isOpen && (done || !typeSet)) {
        // While an upload is pending this block runs again each frame, so its steps must bear
        // repeating.
        currencyType = CURRENCY_TYPE_UNKNOWN;
        if (!spent || StatsUploadArrived()) {
            // Only an opening that blurred the background removes the blur; a refused one skips
            // this.
            if (blurred && gameManager) gameManager->UnBlurBackground();
            blurred = false;
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

// Forgets the type and the callback, so the next opening has to be given its own and cannot
// complete an old purchase.
void PopupUseOrbsToBuyGoldScript::PopupCleanup() {
    typeSet = false;
    usedOrbsCallback = nullptr;
    GenericPopupScript::PopupCleanup();
}
