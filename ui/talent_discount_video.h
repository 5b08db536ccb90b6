// The rewarded video behind the talent discount, on the phone's ad services.
#pragma once

namespace engine {
struct Platform;
}
class GameManagerScript;

// Whether either ad service could show a video now.
bool TalentDiscountVideoAvailable(const engine::Platform& platform);

// Plays the video on the mediation service, or else the ad network, with the game's sound muted
// until it ends. The discount is paid before it plays, so how it ends grants nothing. Answers
// whether one started.
bool ShowTalentDiscountVideo(GameManagerScript& manager);
