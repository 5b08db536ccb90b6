/*
 * Holds five milestones whose fish are counted one after another, so the whole ladder takes
 * 10+25+50+75+100 = 260 fish. Questions about a profile start from its clamped collected level,
 * which keeps the array reads in range.
 */
#include "ui/catchem_rewards_table.h"

#include <algorithm>
#include <cstddef>

#include "core/currency_type.h"
#include "profile/player_profile.h"

CatchemRewardsTable::CatchemRewardsTable() {
    milestones = {{{10, CURRENCY_TYPE_COINS, 5000},
                   {25, CURRENCY_TYPE_ORBS, 5},
                   {50, CURRENCY_TYPE_COINS, 10000},
                   {75, CURRENCY_TYPE_ORBS, 5},
                   {100, CURRENCY_TYPE_ORBS, 5}}};
    for (CatchemMilestone& m : milestones) {
        if (m.currency == CURRENCY_TYPE_ORBS) m.amount = std::min(m.amount, kMaxOrbAmount);
    }
}

int CatchemRewardsTable::CollectedLevel(const PlayerProfile& profile) {
    return std::clamp(profile.catchemRewardsLevel, 0, kMilestoneCount);
}

bool CatchemRewardsTable::HasMoreRewards(const PlayerProfile& profile) const {
    return CollectedLevel(profile) < kMilestoneCount;
}

// With 40 fish and two milestones collected, 40 - 10 - 25 leaves 5 toward the third's 50. The long
// long keeps a very low stored count from wrapping before the floor of 0.
int CatchemRewardsTable::GetProgress(const PlayerProfile& profile) const {
    long long progress = profile.todaysBassCount;
    for (int i = 0; i < CollectedLevel(profile); ++i) {
        progress -= milestones[static_cast<std::size_t>(i)].fishNeeded;
    }
    return static_cast<int>(std::max(0LL, progress));
}

CatchemMilestone CatchemRewardsTable::GetCurrentMilestone(const PlayerProfile& profile) const {
    // A finished ladder has level 5, one past the last index, so the last milestone is returned
    // instead.
    const int level = std::min(CollectedLevel(profile), kMilestoneCount - 1);
    return milestones[static_cast<std::size_t>(level)];
}

// Overshooting does not count: 12 fish against 10 answers false, though GetFishRemaining gives 0.
bool CatchemRewardsTable::IsMilestoneReachedExactly(const PlayerProfile& profile) const {
    return HasMoreRewards(profile) &&
           GetProgress(profile) == GetCurrentMilestone(profile).fishNeeded;
}

int CatchemRewardsTable::GetFishNeeded(int index) const {
    if (index < 0 || index >= kMilestoneCount) return -1;
    return milestones[static_cast<std::size_t>(index)].fishNeeded;
}

int CatchemRewardsTable::GetFishRemaining(const PlayerProfile& profile) const {
    if (!HasMoreRewards(profile)) return -1;
    return std::max(0, GetCurrentMilestone(profile).fishNeeded - GetProgress(profile));
}
