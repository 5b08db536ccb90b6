// The scripted player of a demo round: it watches the screen and plays with real touches.
#pragma once

#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "fishing/hook_set_meter.h"

namespace app {

class GameHost;

// Whether the hook-set meter's bar, at `bar`, is where the player taps: inside the zone and at or
// past its perfect mark in the way the bar moves (up in the first stage, down in the second).
bool HookSetTapNow(float bar, const HookZone& zone, bool secondStage);

// Feeds finger 0 through the world's touch feed, once before each frame: types a name where a
// field waits for one, taps PLAY and OK where they show, turns the view toward the nearest fish,
// swipes up to cast, taps the hook-set meter while the bar is in its zone and holds or lets go in
// the fight to keep the marker centred. It only reads what a player sees on the screen; every move
// it makes is a touch.
class Autoplay {
  public:
    explicit Autoplay(GameHost& host) : host_(host) {}

    // Decides the touch the next frame reads. Call it right before each GameHost::Step.
    void BeforeFrame();

  private:
    enum class Finger { Up, Tapping, Turning, Swiping, Holding };

    bool TapOfferedButton();
    // Taps the first of `names` that is settled; true while one of them is shown.
    bool TapFirstSettled(const std::vector<const char*>& names, bool countRound);
    // Types a name into a text field that waits empty for one (the nickname entry), so that its
    // OK can be tapped.
    bool TypeIntoEmptyField();
    // On a tutorial page without NEXT, taps the button its pointer sits on; true while such a
    // page shows.
    bool TapWhereTheTutorialPoints();
    // In a bonus round played with taps on moving things, taps the nearest open target, the
    // oldest mosquito or a nibbling bobber; true while such a round is up (nothing else is
    // played under it).
    bool PlayActionRound();

    // Errands: the pages a player visits between casts (the shop, the settings, a gift, a
    // battle). Each one's step runs once a frame while it is under way and answers true until it
    // is done; it starts only when the player stands idle at the lake (no popup, no screen over
    // the game, no fish on the line) and its own moment has come. One runs at a time; each runs
    // at most once a round.
    struct ErrandState {
        bool started = false;
        bool done = false;
        int step = 0;
        int frames = 0;  // frames spent on the current step
    };
    using ErrandStep = bool (Autoplay::*)(ErrandState&);
    struct Errand {
        const char* name;
        ErrandStep step;
        ErrandState state;
    };
    // True while an errand holds the finger this frame.
    bool RunErrands();
    bool IdleAtTheLake() const;
    // Taps the named button once it is settled on top; true once the tap is made (the finger
    // lifts itself the next frame).
    bool TapButtonNamed(const char* name);
    // Moves the errand to its next step.
    static void NextStep(ErrandState& state) {
        ++state.step;
        state.frames = 0;
    }
    bool ShopErrand(ErrandState& state);
    bool SettingsErrand(ErrandState& state);
    bool GiftErrand(ErrandState& state);
    bool BattleErrand(ErrandState& state);
    void Aim();
    void SetHook();
    void Fight();
    void TapRodButton();
    // Moves the turning finger sideways by `pixels` (negative: left), putting it down first.
    void Slide(float pixels);
    void Press(glm::vec2 position, Finger gesture);
    void Lift();
    // A button a finger can tap now: shown, interactable, on top where its middle is, and standing
    // still since the last frame (a popup that scales in moves its buttons). `seen` turns true
    // when such a button is shown, settled or not.
    std::optional<glm::vec2> SettledButton(const char* name, bool& seen);

    GameHost& host_;
    Finger finger_ = Finger::Up;
    glm::vec2 fingerAt_{0.0f};
    int swipeMoves_ = 0;
    int framesSinceRodTap_ = 0;
    float searchDirection_ = 1.0f;
    // Bonus rounds picked so far: the player takes turns between the ones offered.
    int roundsChosen_ = 0;
    // Where each answered button showed this frame and the frame before, by name.
    std::map<std::string, glm::vec2> buttonMiddles_;
    std::map<std::string, glm::vec2> previousMiddles_;
    // Where the tutorial's pointed-at button was last frame.
    std::optional<glm::vec2> lastTargetMiddle_;
    std::vector<Errand> errands_{{"shop", &Autoplay::ShopErrand, {}},
                                 {"settings", &Autoplay::SettingsErrand, {}},
                                 {"gift", &Autoplay::GiftErrand, {}},
                                 {"battle", &Autoplay::BattleErrand, {}}};
    // The shop: the orbs held when the visit began, the change-lure presses made, and the frames
    // the visit has taken.
    int shopOrbsBefore_ = 0;
    int shopLureChanges_ = 0;
    int shopFrames_ = 0;
};

}  // namespace app
