// The local server's rival anglers: a few made-up players whose catches grow with the clock from
// a fixed seed, so that one player alone on a machine has someone to battle and to rank against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace localserver {

inline constexpr std::uint64_t kDefaultRivalSeed = 20261230;

struct RivalAngler {
    std::string nickname;
    // The code a player types to find this rival for a friend battle (a real player's code is
    // eight hexadecimal digits, so the two never clash).
    std::string uniqueId;
    int level = 0;  // level index
    // One fish lands every `secondsPerFish` seconds, at the seconds where
    // (second - phase) is a multiple of it.
    std::int64_t secondsPerFish = 600;
    std::int64_t phase = 0;
};

class RivalAnglers {
  public:
    explicit RivalAnglers(std::uint64_t seed = kDefaultRivalSeed);

    const std::vector<RivalAngler>& All() const { return rivals_; }
    std::size_t Count() const { return rivals_.size(); }
    // The rival whose code is `uniqueId`, in any letter case.
    std::optional<std::size_t> FindByUniqueId(std::string_view uniqueId) const;

    // The weight of the rival's fish landing at `second` (the caller keeps to landing seconds).
    int FishOunces(std::size_t rival, std::int64_t second) const;
    // Fish and ounces landed at the seconds in [from, to); nothing for an empty window or an
    // unknown rival. Windows longer than kMaxWindowSeconds count their last kMaxWindowSeconds.
    std::int64_t FishBetween(std::size_t rival, std::int64_t from, std::int64_t to) const;
    std::int64_t OuncesBetween(std::size_t rival, std::int64_t from, std::int64_t to) const;
    // The rival's catch in tournament `contestId` (tournaments of `lengthSeconds` from the
    // calendar's start hour) as of `now`.
    std::int64_t ContestOunces(std::size_t rival, std::int64_t contestId,
                               std::int64_t lengthSeconds, std::int64_t now) const;
    // The number of fish behind that catch.
    std::int64_t ContestFish(std::size_t rival, std::int64_t contestId, std::int64_t lengthSeconds,
                             std::int64_t now) const;

    // Ten years of fish: more than any board looks back on, and a bound on the work of a count.
    static constexpr std::int64_t kMaxWindowSeconds = 10LL * 366 * 86400;

  private:
    // The seconds [from, to) of the tournament that have passed by `now`.
    static std::optional<std::pair<std::int64_t, std::int64_t>> ContestWindow(
        std::int64_t contestId, std::int64_t lengthSeconds, std::int64_t now);

    std::uint64_t seed_;
    std::vector<RivalAngler> rivals_;
};

}  // namespace localserver
