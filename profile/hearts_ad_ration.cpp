/*
 * Keeps the ration in two profile fields, the videos left and the time the block ran out, with the
 * session giving block size, pause and clock.
 */
#include "profile/hearts_ad_ration.h"

#include <cstdint>

#include "core/session_record.h"
#include "profile/player_profile.h"

namespace {

// Levels below this index watch hearts videos without using up the block.
constexpr int kFirstRationedLevel = 6;

}  // namespace

bool CanPlayerWatchAdThisSession(PlayerProfile& profile, const SessionRecord& session) {
    const std::int64_t pause = static_cast<std::int64_t>(session.minutesBetweenAds) * 60;
    if (pause <= 0) return profile.adsLeftInBlock > 0;
    // With a pause of 10 minutes, 600 seconds after the block ran out is still refused and 601 is
    // allowed.
    if (session.serverTimeNow - profile.adsExhaustedTime <= pause) return false;
    if (profile.adsLeftInBlock <= 0) profile.adsLeftInBlock = session.adsPerBlock;
    return true;
}

bool WatchedAdForHearts(PlayerProfile& profile, const SessionRecord& session) {
    if (profile.GetLevel() < kFirstRationedLevel) return false;
    --profile.adsLeftInBlock;
    if (profile.adsLeftInBlock > 0) return false;
    profile.adsExhaustedTime = session.serverTimeNow;
    return true;
}
