// Rival anglers: fixed names and levels, a pace and a phase drawn from the seed, and each fish's
// weight a hash of the seed, the rival and the landing second.
#include "localserver/rival_anglers.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "localserver/contest_calendar.h"

namespace localserver {
namespace {

struct RivalName {
    const char* nickname;
    const char* uniqueId;
    int level;
};

// Levels from a beginner to an old hand, so battles and boards meet every kind of angler.
constexpr std::array<RivalName, 8> kRivalNames{{
    {"Reel Rita", "reel_rita", 2},
    {"Bassmaster Bo", "bassmaster_bo", 9},
    {"Lunker Lou", "lunker_lou", 15},
    {"Cranky Carl", "cranky_carl", 4},
    {"Drop Shot Dee", "drop_shot_dee", 21},
    {"Jiggin Jo", "jiggin_jo", 6},
    {"Topwater Tex", "topwater_tex", 12},
    {"Skiff Sally", "skiff_sally", 30},
}};

// A fish lands every four to twelve minutes: a rival fills a day's board without racing past
// a player who fishes steadily.
constexpr std::int64_t kFastestPace = 240;
constexpr std::int64_t kSlowestPace = 720;
constexpr std::int64_t kLastContestSecond = 253402300800;  // the year 10000
constexpr int kLightestFish = 8;                           // ounces
constexpr int kHeaviestBase = 64;                          // ounces, grown by the rival's level

std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::uint64_t Draw(std::uint64_t seed, std::uint64_t rival, std::uint64_t what) {
    return Mix(Mix(Mix(seed) ^ rival) ^ what);
}

// The smallest landing second at or after `second`.
std::int64_t FirstLandingFrom(const RivalAngler& rival, std::int64_t second) {
    const std::int64_t p = rival.secondsPerFish;
    std::int64_t offset = (second - rival.phase) % p;
    if (offset < 0) offset += p;
    return offset == 0 ? second : second + (p - offset);
}

}  // namespace

RivalAnglers::RivalAnglers(std::uint64_t seed) : seed_(seed) {
    for (std::size_t i = 0; i < kRivalNames.size(); ++i) {
        RivalAngler rival;
        rival.nickname = kRivalNames[i].nickname;
        rival.uniqueId = kRivalNames[i].uniqueId;
        rival.level = kRivalNames[i].level;
        rival.secondsPerFish =
            kFastestPace +
            static_cast<std::int64_t>(Draw(seed, i, 1) % (kSlowestPace - kFastestPace + 1));
        rival.phase = static_cast<std::int64_t>(Draw(seed, i, 2) %
                                                static_cast<std::uint64_t>(rival.secondsPerFish));
        rivals_.push_back(rival);
    }
}

std::optional<std::size_t> RivalAnglers::FindByUniqueId(std::string_view uniqueId) const {
    const auto sameText = [uniqueId](const std::string& code) {
        return code.size() == uniqueId.size() &&
               std::equal(code.begin(), code.end(), uniqueId.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (std::size_t i = 0; i < rivals_.size(); ++i) {
        if (sameText(rivals_[i].uniqueId)) return i;
    }
    return std::nullopt;
}

int RivalAnglers::FishOunces(std::size_t rival, std::int64_t second) const {
    if (rival >= rivals_.size()) return 0;
    const int heaviest = kHeaviestBase + 2 * rivals_[rival].level;
    const auto draw = Draw(seed_, rival, static_cast<std::uint64_t>(second) ^ (1ULL << 63));
    return kLightestFish +
           static_cast<int>(draw % static_cast<std::uint64_t>(heaviest - kLightestFish + 1));
}

std::int64_t RivalAnglers::FishBetween(std::size_t rival, std::int64_t from,
                                       std::int64_t to) const {
    if (rival >= rivals_.size() || to <= from) return 0;
    from = std::max(from, to - kMaxWindowSeconds);
    const RivalAngler& r = rivals_[rival];
    const std::int64_t first = FirstLandingFrom(r, from);
    return first >= to ? 0 : (to - 1 - first) / r.secondsPerFish + 1;
}

std::int64_t RivalAnglers::OuncesBetween(std::size_t rival, std::int64_t from,
                                         std::int64_t to) const {
    if (rival >= rivals_.size() || to <= from) return 0;
    from = std::max(from, to - kMaxWindowSeconds);
    const RivalAngler& r = rivals_[rival];
    std::int64_t ounces = 0;
    for (std::int64_t s = FirstLandingFrom(r, from); s < to; s += r.secondsPerFish) {
        ounces += FishOunces(rival, s);
    }
    return ounces;
}

std::optional<std::pair<std::int64_t, std::int64_t>> RivalAnglers::ContestWindow(
    std::int64_t contestId, std::int64_t lengthSeconds, std::int64_t now) {
    // Ids past the calendar's end name no time; their start would not fit in 64 bits.
    if (lengthSeconds <= 0 || contestId < 0 || contestId > kLastContestSecond / lengthSeconds) {
        return std::nullopt;
    }
    const std::int64_t start = contestId * lengthSeconds + kContestStartHour * 3600;
    return std::pair{start, std::min(now + 1, start + lengthSeconds)};
}

std::int64_t RivalAnglers::ContestOunces(std::size_t rival, std::int64_t contestId,
                                         std::int64_t lengthSeconds, std::int64_t now) const {
    const auto window = ContestWindow(contestId, lengthSeconds, now);
    return window ? OuncesBetween(rival, window->first, window->second) : 0;
}

std::int64_t RivalAnglers::ContestFish(std::size_t rival, std::int64_t contestId,
                                       std::int64_t lengthSeconds, std::int64_t now) const {
    const auto window = ContestWindow(contestId, lengthSeconds, now);
    return window ? FishBetween(rival, window->first, window->second) : 0;
}

}  // namespace localserver
