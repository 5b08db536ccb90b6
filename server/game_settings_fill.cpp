// The game-settings reply's positions, mapped onto the record's fields.
#include "server/game_settings_fill.h"

#include <array>
#include <variant>

#include "server/protocol/reply_layouts.h"
#include "server/protocol/reply_text.h"

namespace {

namespace gs = protocol::game_settings;
using R = GameSettingsReply;

// Turns the text fields of a game-settings reply into typed members of the record by way of a
// table of member pointers. A slot's index is the reply position, and the alternative it holds
// picks the parser: 32-bit, 64-bit, plain text, or a whole number divided by 100.
// FillGameSettingsReply checks the field count, walks the table in order and lets WriteSlot store
// each field in a copy. The copy replaces the record only after the last field has been read.
struct Hundredths {
    float R::*member;
};
using Slot = std::variant<std::int32_t R::*, std::int64_t R::*, std::string R::*, Hundredths>;

// One slot per reply position, in position order.
const std::array<Slot, gs::kFieldCount>& Slots() {
    // The order is the contract: two swapped entries of the same type still compile and store each
    // other's values. An entry too many does not compile, but a missing one leaves a null member
    // pointer in the last slot. The cast on the first entry is needed because `statusCode` is
    // inherited, so its plain address has a base-class member type that is not one of the slot
    // types.
    static const std::array<Slot, gs::kFieldCount> slots = {
        static_cast<std::int32_t R::*>(&R::statusCode),
        &R::contestLengthSeconds,
        &R::castRefillSeconds,
        &R::castsPerAd,
        &R::coinsPerExchangeUnit,
        &R::talentFinishMinutesPerGem,
        &R::giftGems,
        &R::catchRewardFactorA,
        &R::catchRewardFactorB,
        &R::orbsPerLevel,
        &R::notificationFlags,
        &R::serverMessageTitle,
        &R::serverMessageText,
        &R::rewardedAdSplitPercent,
        &R::orbsPerAd,
        &R::upgradesValue,
        &R::fightScaleAPercent,
        &R::fightScaleBPercent,
        &R::fightScaleCPercent,
        &R::orbsPerFifteenCasts,
        &R::battleTutorialLevel,
        &R::battleEntryOrbs,
        &R::adsPerSession,
        &R::dailyGiftType,
        &R::giftWaitSeconds,
        &R::gearPriceLevel1,
        &R::gearPriceLevel2,
        &R::gearPriceLevel3,
        &R::gearPriceLevel4,
        &R::gearPriceLevel5,
        &R::castsPerAdFromLevel11,
        &R::skeeterOrbsPerRound,
        &R::bobberBassChanceLevel0,
        &R::bobberBassChanceLevel40,
        &R::gemChance,
        &R::xThreshold,
        &R::coinsToOrbsPrice,
        &R::ratePromptMinLevel,
        &R::setting38,
        &R::serverMessageAction,
        &R::upgradesHintLevel,
        &R::randomEventOneIn,
        &R::adServiceStartFlags,
        &R::tutorialTestPercent,
        &R::earlyLevelFlag,
        &R::dailyGiftAmount,
        &R::epicChancePercent,
        &R::firstBattleType,
        &R::fullBattleType,
        &R::levelUpFlagLevel,
        &R::coinsToOrbsLevel,
        Hundredths{&R::talentUpgradeScale},
        &R::epicFishMinLevel,
        &R::talentNotificationMinHours,
        &R::chosenFrenzyAvailable,
        &R::chosenFrenzyMinutesBetweenFrenzies,
        &R::chosenFrenzyBaseGemsToStart,
        &R::hookSetTimePercent,
        &R::hookSetWindowPercent,
        &R::leaderboardsSwitchFlag,
    };
    return slots;
}

// Writes one field into `record`; false when a number does not parse.
bool WriteSlot(const Slot& slot, const std::string& text, R& record) {
    // std::visit needs an overload for each slot type, so a new alternative in Slot does not
    // compile until it is handled here.
    struct Writer {
        const std::string& text;
        R& record;
        bool operator()(std::int32_t R::*m) const {
            const auto v = protocol::ParseInt32(text);
            if (v) record.*m = *v;
            return v.has_value();
        }
        bool operator()(std::int64_t R::*m) const {
            const auto v = protocol::ParseInt64(text);
            if (v) record.*m = *v;
            return v.has_value();
        }
        // Text cannot fail and is stored as it came, so a single blank stays a single blank.
        bool operator()(std::string R::*m) const {
            record.*m = text;
            return true;
        }
        bool operator()(Hundredths h) const {
            const auto v = protocol::ParseInt32(text);
            // The cast comes before the division to keep the fraction: "125" gives 1.25, where
            // dividing the integers would give 1.
            if (v) record.*(h.member) = static_cast<float>(*v) / 100.0f;
            return v.has_value();
        }
    };
    return std::visit(Writer{text, record}, slot);
}

}  // namespace

std::optional<std::int32_t> FillGameSettingsReply(const std::vector<std::string>& fields,
                                                  GameSettingsReply& record) {
    // This check also keeps `fields[position]` in range in the loop below.
    if (fields.size() != static_cast<std::size_t>(gs::kFieldCount)) return std::nullopt;
    // Parsed into a copy so that a reply with a bad number leaves the record as it was.
    GameSettingsReply parsed = record;
    const auto& slots = Slots();
    for (int position = 0; position < gs::kFieldCount; ++position) {
        if (!WriteSlot(slots[position], fields[position], parsed)) return std::nullopt;
        // These two members have no slot, so no field overwrites them. They are set on the copy
        // and so reach the record only if the rest of the reply parses as well.
        if (position == gs::kSetting38) parsed.minutesBetweenAds = 2;
        if (position == gs::kServerMessageAction) parsed.randomEventMinCount = 20;
    }
    // From here on the status has to be read from `record`, as `parsed` has been moved from. A
    // status other than 0 is still a written reply; only nullopt means that nothing was stored.
    record = std::move(parsed);
    return record.statusCode;
}
