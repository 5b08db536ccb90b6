// The hearts video the out-of-casts popup offers: the per-session ration and the reward.
#pragma once

class GameManagerScript;
class PlayerProfile;
class SessionRecord;

// Whether a hearts video may be offered now. Once a block of videos is used up it stays closed
// for the session's pause (none at all while the pause is 0, until the next start of the game),
// then the block is refilled.
bool CanPlayerWatchAdThisSession(PlayerProfile& profile, const SessionRecord& session);

// Counts a completed hearts video against the block; the first levels watch for free. Answers
// whether the block ran out now (the caller saves the profile then, so the pause outlives a
// restart).
bool WatchedAdForHearts(PlayerProfile& profile, const SessionRecord& session);

// Plays a hearts video. A completed one asks the popup chain for the hearts-replenished popup,
// which adds the casts; a skipped or failed one grants nothing. Answers whether one started.
bool ShowHeartsVideo(GameManagerScript& manager);
