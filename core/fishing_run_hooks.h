// The work inside the game states that belongs to the fishing run's actors, meters and rig.
#pragma once

#include <functional>
#include <utility>

#include "engine/handle.h"

namespace engine {
class SceneObject;
}

// The game-state machine owns the order of an attempt: it writes every next state, counts the
// misses, hands out free casts, gates the strike on the statistics upload, opens the try-again
// pages and the results page. What happens on screen inside a state (the lure's flight, the
// meters, the fish, the casting rig) is done through these slots, which the aiming, strike and
// fight code fill when the game manager wakes; the views and the music the machine calls itself.
//
// An empty slot does nothing, and an empty "is it over" slot answers no: a state whose piece is
// missing goes on running (the machine never pretends a flight, a rush or a fight took place).
struct FishingRunHooks {
    // --- Back at the lake (GAME_STATE_FISHING_INIT) ---
    // The hook-set and fight meters put away: their panels, the first-tap marker, the reel image
    // and its hint hidden; the touch-held and reel-sound flags cleared.
    std::function<void()> resetMeters;
    // After the rod and boat are put at the current spot: the lure at rest, the casting rig
    // placed.
    std::function<void()> placeLureAndRig;

    // --- FishingInitStateResets (after the landscape is shown and the jump cameras hidden) ---
    // The casting rig hidden and the cast's splash flag cleared.
    std::function<void()> resetCastingRig;
    // A fresh strike fish model was made: take its fish-jump component and give it the water.
    std::function<void(const engine::Handle<engine::SceneObject>&)> strikeFishModelMade;

    // --- Idle at the lake (GAME_STATE_FISHING_RUN, every frame) ---
    // After the lake and spot check: aiming (keeps targetFish current), the cast gesture and the
    // first-time prompts.
    std::function<void()> fishingRun;

    // --- The cast ---
    // GAME_STATE_FISHING_CLEANUP: the casting rig shown with only the current lure's model, and
    // placed.
    std::function<void()> showCastingRig;
    // GAME_STATE_CAST_INIT: the lure launched.
    std::function<void()> castInit;
    // GAME_STATE_CAST_RUN, every frame: the lure's flight and the camera following it. True once
    // the camera is down at the water (put at its height + 1, the line hidden). Keeps targetFish
    // current: empty once the fish has swum out of range.
    std::function<bool()> castRun;

    // --- The strike ---
    // GAME_STATE_STRIKE_INIT: the dive below the water and the fish placed.
    std::function<void()> strikeInit;
    // GAME_STATE_STRIKE_RUN, every frame: the fish rushing the lure. True once the rush is done.
    std::function<bool()> strikeRun;
    // GAME_STATE_STRIKE_CLEANUP, every frame while it waits for the upload: the rush's one-shot
    // flags cleared, the line end and the strike fish model hidden, the fish's trail off.
    std::function<void()> strikeCleanup;

    // --- The hook set ---
    // GAME_STATE_SET_HOOK_INIT: the meter built.
    std::function<void()> setHookInit;
    // GAME_STATE_SET_HOOK_RUN, every frame: the two-tap meter. True once it is over;
    // phaseSucceeded and missReason say how it went.
    std::function<bool()> setHookRun;
    // GAME_STATE_SET_HOOK_CLEANUP, before the machine judges: the strike fish model shown; after a
    // miss, the fight music stopped.
    std::function<void()> setHookCleanup;
    // A beginner tries again with the same fish (the try-again page is opening): the reel image
    // released; after a lost fight also the reel hint emptied and the fish put back at the hook.
    std::function<void()> retrySameFish;

    // --- The fight ---
    // GAME_STATE_FIGHT_FISH_INIT: the fight meter built.
    std::function<void()> fightInit;
    // GAME_STATE_FIGHT_FISH_RUN, every frame: hold and release. True once the time ran out or the
    // marker left the bar; phaseSucceeded says which.
    std::function<bool()> fightRun;
    // GAME_STATE_FIGHT_FISH_CLEANUP, first of all: the fight music stopped.
    std::function<void()> fightCleanup;
    // GAME_STATE_FIGHT_FISH_CLEANUP, once the fight is really over (not a beginner's retry): the
    // landing of a caught fish (catch counts, orb awards, pro tips, rain, frenzy, respawns) or
    // the tidying after a lost one; phaseSucceeded says which. The machine has already counted
    // the miss or cleared the misses in a row.
    std::function<void()> landing;
};

// Calls a slot when it is filled.
template <class... Args, class... Given>
void RunHook(const std::function<void(Args...)>& hook, Given&&... args) {
    if (hook) hook(std::forward<Given>(args)...);
}

// An "is it over" slot: an empty one is never over.
inline bool HookSaysOver(const std::function<bool()>& hook) {
    return hook && hook();
}
