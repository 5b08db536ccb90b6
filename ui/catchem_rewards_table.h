// The catch-reward ladder: five milestones of fish landed in a fishing trip, each paying coins or
// orbs, read against the profile's trip count and the milestones already collected.
#pragma once

#include <array>

class PlayerProfile;

struct CatchemMilestone {
    int fishNeeded = 0;
    // A CURRENCY_TYPE.
    int currency = 0;
    int amount = 0;
};

struct CatchemRewardsTable {
    static constexpr int kMilestoneCount = 5;
    // No orb milestone pays more than this.
    static constexpr int kMaxOrbAmount = 5;

    // The ladder as the game pays it.
    CatchemRewardsTable();

    // The profile's collected count, kept within 0..kMilestoneCount: a damaged or foreign
    // profile may hold any value there.
    static int CollectedLevel(const PlayerProfile& profile);

    bool HasMoreRewards(const PlayerProfile& profile) const;
    // The trip's fish counted toward the next milestone: the trip count less the fish of every
    // milestone collected. Never below 0, whatever the profile holds.
    int GetProgress(const PlayerProfile& profile) const;
    // The next milestone; only meaningful while HasMoreRewards.
    CatchemMilestone GetCurrentMilestone(const PlayerProfile& profile) const;
    // The next milestone's fish are reached by this very fish: the progress equals them.
    bool IsMilestoneReachedExactly(const PlayerProfile& profile) const;
    // That milestone's fish; -1 outside the ladder.
    int GetFishNeeded(int index) const;
    // Fish still to land for the next milestone, at least 0; -1 when none is left.
    int GetFishRemaining(const PlayerProfile& profile) const;

    std::array<CatchemMilestone, kMilestoneCount> milestones{};
};
