// The ration of hearts videos: how many a block holds and the pause once a block is used up.
#pragma once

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
