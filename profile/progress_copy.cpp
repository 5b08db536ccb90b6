// The upload-carried part of the player's record as one table of fields.
#include "profile/progress_copy.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <vector>

namespace {

using C = ServerPlayerCopy;

// Every upload-carried field, with its name in the kept text and whether it tells play on
// another device apart.
template <class F>
void ForEachProgressField(F&& f) {
    // These names are the format of texts already kept on devices. ParseProgressText wants every
    // one of them, so renaming or adding a field makes older texts unreadable as a whole. A name
    // must not contain '=' or ';'.
    f("level", &C::curLevel, true);
    f("xp", &C::experienceThisLevel, true);
    f("total_xp", &C::totalExperience, true);
    f("coins", &C::coins, true);
    f("orbs", &C::orbs, true);
    f("talents", &C::talentLevels, true);
    f("lure", &C::lureLevel, true);
    f("attractant", &C::attractantLevel, true);
    f("sonar", &C::sonarLevel, true);
    f("lakes", &C::lakesUnlockedMask, true);
    f("biggest", &C::biggestFishPacked, true);
    f("achievement", &C::achievementID, true);
    f("achievement_value", &C::achievementValue, true);
    f("best_day_count", &C::highestDailyBassCount, true);
    f("best_day_ounces", &C::highestDailyOunces, true);
    // From here on SameProgress skips the fields: two copies that differ just in casts or today's
    // ounces still count as the same progress.
    f("bracket", &C::bracketID, false);
    f("today_count", &C::todaysBassCount, false);
    f("today_ounces", &C::todaysOunces, false);
    f("casts", &C::castsRemaining, false);
    f("frenzy_start", &C::fishFrenzyStartTime, false);
    f("lake", &C::lake, false);
    f("hearts_lost_start", &C::heartsLostStartTime, false);
    f("talent_upgrade", &C::currentTalentUpgrade, false);
    f("talent_upgrade_start", &C::currentTalentUpgradeStartTime, false);
    f("contest", &C::currentContestID, false);
    f("previous_contests", &C::previousContests, false);
    f("welcome_shown", &C::welcomeTutorialShown, false);
    f("nickname_shown", &C::enterNicknameShown, false);
    f("talent_shown", &C::talentTutorialShown, false);
    f("daily_contest_shown", &C::dailyContestShown, false);
    f("achievements_shown", &C::achievementsTutorialShown, false);
    f("lakes_shown", &C::lakesTutorialShown, false);
    f("buy_gems_shown", &C::buyGemsTutorialShown, false);
    f("catchem_level", &C::catchemRewardsLevel, false);
    f("ad_gems_time", &C::adWatchedGemsTime, false);
    f("next_gift", &C::nextGiftAvailableTic, false);
    f("battle_ounces", &C::battleOunces, false);
    f("infinite_hearts", &C::infiniteHearts, false);
}

// Writes one value in the form Take reads back. The type picks the branch at compile time.
template <class T>
void Put(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "1" : "0";
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else {
        // Lists and arrays are joined with commas and no trailing one: 3, 0 and 2 become "3,0,2",
        // and an empty list adds nothing after the '='.
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            out += std::to_string(item);
        }
    }
}

// Accepts text only if the whole of it is one number that fits N. Empty text, "12x", a leading
// space and an overflowing value all fail.
template <class N>
bool TakeNumber(std::string_view text, N& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

template <class T>
bool Take(std::string_view text, T& value) {
    // bool has to be tested before the integral branch: it counts as integral too, but from_chars
    // does not take it.
    if constexpr (std::is_same_v<T, bool>) {
        if (text != "0" && text != "1") return false;
        value = text == "1";
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return TakeNumber(text, value);
    } else {
        // Items are gathered aside first, so a bad one returns false with value untouched. Empty
        // text gives no items, which is how an empty list reads back.
        std::vector<typename T::value_type> items;
        while (!text.empty()) {
            const auto comma = text.find(',');
            typename T::value_type item{};
            if (!TakeNumber(text.substr(0, comma), item)) return false;
            items.push_back(item);
            text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        }
        if constexpr (std::is_same_v<T, std::vector<typename T::value_type>>) {
            value = std::move(items);
            return true;
        } else {
            // A fixed array needs exactly its own number of items; without this check a longer
            // list would be copied past its end.
            if (items.size() != value.size()) return false;
            std::copy(items.begin(), items.end(), value.begin());
            return true;
        }
    }
}

}  // namespace

// Must fill each field the table lists: one added there but not here would be compared and saved
// with its default value.
ServerPlayerCopy ProgressOf(const PlayerProfile& p) {
    C c;
    c.curLevel = p.curLevel;
    c.experienceThisLevel = p.experienceThisLevel;
    c.totalExperience = p.totalExperience;
    c.coins = p.coins;
    c.orbs = p.GetOrbs();
    c.talentLevels = p.talentLevels;
    c.lureLevel = p.lureLevel;
    c.attractantLevel = p.attractantLevel;
    c.sonarLevel = p.sonarLevel;
    // One bit per lake: with lakes 0 and 2 open the mask is 1 + 4 = 5.
    c.lakesUnlockedMask = p.LakesUnlockedMask();
    // Seven species at 9 bits each take 63 bits, so they fit the 64-bit value.
    c.biggestFishPacked = p.PackedBiggestFish();
    c.achievementID = p.achievementID;
    c.achievementValue = p.achievementValue;
    c.highestDailyBassCount = p.highestDailyBassCount;
    c.highestDailyOunces = p.highestDailyOunces;
    c.bracketID = p.bracketID;
    c.todaysBassCount = p.todaysBassCount;
    c.todaysOunces = p.todaysOunces;
    c.castsRemaining = p.GetCastsRemaining();
    c.fishFrenzyStartTime = p.fishFrenzyStartTime;
    c.lake = p.currentLake;
    c.heartsLostStartTime = p.heartsLostStartTime;
    c.currentTalentUpgrade = p.currentTalentUpgrade;
    c.currentTalentUpgradeStartTime = p.currentTalentUpgradeStartTime;
    c.currentContestID = p.currentContestID;
    c.previousContests = p.previousContests;
    c.welcomeTutorialShown = p.welcomeTutorialShown;
    c.enterNicknameShown = p.enterNicknameShown;
    c.talentTutorialShown = p.talentTutorialShown;
    c.dailyContestShown = p.dailyContestShown;
    c.achievementsTutorialShown = p.achievementsTutorialShown;
    c.lakesTutorialShown = p.lakesTutorialShown;
    c.buyGemsTutorialShown = p.buyGemsTutorialShown;
    c.catchemRewardsLevel = p.catchemRewardsLevel;
    c.adWatchedGemsTime = p.adWatchedGemsTime;
    c.nextGiftAvailableTic = p.nextGiftAvailableTic;
    c.battleOunces = p.battleOunces;
    c.infiniteHearts = p.infiniteHearts;
    return c;
}

bool SameProgress(const ServerPlayerCopy& a, const ServerPlayerCopy& b) {
    bool same = true;
    // The walk over the table cannot stop early, so the result starts true and any compared field
    // that differs clears it for good.
    ForEachProgressField([&](const char*, auto member, bool compared) {
        if (compared && !(a.*member == b.*member)) same = false;
    });
    return same;
}

// Fields of onto that the table does not list keep their values.
void OverlayProgress(ServerPlayerCopy& onto, const ServerPlayerCopy& progress) {
    ForEachProgressField([&](const char*, auto member, bool) { onto.*member = progress.*member; });
}

// Gives name=value pairs in table order, such as "level=3;xp=40;total_xp=340", with ';' between
// pairs and none at the end.
std::string ProgressText(const ServerPlayerCopy& progress) {
    std::string out;
    ForEachProgressField([&](const char* name, auto member, bool) {
        if (!out.empty()) out += ';';
        out += name;
        out += '=';
        Put(out, progress.*member);
    });
    return out;
}

// All or nothing: one missing or unreadable field gives nullopt, so a caller never gets a
// half-filled copy. Names the table does not know are ignored.
std::optional<ServerPlayerCopy> ParseProgressText(std::string_view text) {
    C c;
    bool whole = true;
    ForEachProgressField([&](const char* name, auto member, bool) {
        // Each field is looked for by name, so the order in the text does not matter.
        const std::string key = std::string(name) + '=';
        std::size_t at = 0;
        for (;;) {
            // A hit counts only at the start of the text or right after ';', because some names
            // end in another. In "total_xp=5;xp=3" the search for "xp=" first hits position 6,
            // after '_', skips on to 9 and then finds the real field at 11.
            at = text.find(key, at);
            if (at == std::string_view::npos || at == 0 || text[at - 1] == ';') break;
            at += key.size();
        }
        if (at == std::string_view::npos) {
            whole = false;
            return;
        }
        const std::size_t begin = at + key.size();
        // The last field has no ';' after it; find then returns npos, which min turns into the end
        // of the text.
        const std::size_t end = std::min(text.find(';', begin), text.size());
        if (!Take(text.substr(begin, end - begin), c.*member)) whole = false;
    });
    if (!whole) return std::nullopt;
    return c;
}
