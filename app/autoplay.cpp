#include "app/autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "app/game_host.h"
#include "core/game_manager_script.h"
#include "core/game_state.h"
#include "engine/ui_button.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/ui_text_input.h"
#include "engine/world.h"
#include "fishing/aim_control.h"
#include "fishing/fish_spot_script.h"
#include "profile/player_profile.h"
#include "ui/popup_tutorial_main.h"
#include "ui/tutorial_access.h"

namespace app {

namespace {

// The buttons the player answers, most wanted first: the title page's PLAY, every popup's OK,
// the tutorial's NEXT, a reward to claim, the bonus rounds' own buttons, and last the button that
// closes a popup. Only the buttons on top and interactable count, so a page over a popup is
// answered before the popup.
const std::vector<const char*> kAnsweredButtons = {
    "PlayButton",    "OkButton",   "NextButton", "CatchOkButton",  "MissOkButton", "ClaimButton",
    "CollectButton", "SpinButton", "StopButton", "ContinueButton", "ExitButton",   "QuitButton"};

// The bonus rounds the choice offers that the player plays, taken in turn.
const std::vector<const char*> kChosenRounds = {"RoundButton4", "RoundButton5", "RoundButton2",
                                                "RoundButton3", "RoundButton1"};

// What the scripted player calls itself where a name is asked for.
constexpr const char* kPlayerName = "Autoplay Angler";

// Where drags start: right of the rod buttons and low on the screen, as aiming asks.
constexpr glm::vec2 kDragStart{0.65f, 0.3f};
// An upward flick well past what casts, a tenth of the screen a frame.
constexpr float kSwipeStep = 0.1f;
constexpr int kSwipeMoves = 3;
// Close enough to the fish's direction to stop turning, in degrees.
constexpr float kAimedDegrees = 1.5f;
// Frames between two taps on the rod button while the fish lies at another range.
constexpr int kRodTapInterval = 20;

// Into -180..180.
float WrapDegrees(float degrees) {
    return std::remainder(degrees, 360.0f);
}

float YawTo(glm::vec3 from, glm::vec3 to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

}  // namespace

bool HookSetTapNow(float bar, const HookZone& zone, bool secondStage) {
    // The zone's perfect mark is the best place to tap; a mark outside the zone means its middle.
    const bool markInZone = zone.perfect > zone.left && zone.perfect < zone.right;
    const float mark = markInZone ? zone.perfect : (zone.left + zone.right) * 0.5f;
    // The bar grows in the first stage and shrinks in the second: tap once it has reached the
    // mark and before it leaves the zone.
    const bool inZone = bar > zone.left && bar < zone.right;
    return inZone && (secondStage ? bar <= mark : bar >= mark);
}

void Autoplay::BeforeFrame() {
    const auto manager = host_.manager();
    if (!manager || !host_.ConnectedAndLoggedIn()) return;
    ++framesSinceRodTap_;
    if (finger_ == Finger::Tapping) {
        Lift();
        return;
    }
    if (TypeIntoEmptyField()) return;
    if (finger_ != Finger::Holding && finger_ != Finger::Swiping &&
        (RunErrands() || TapOfferedButton() || TapWhereTheTutorialPoints())) {
        return;
    }
    if (PlayActionRound()) return;
    switch (GameManagerScript::gameState) {
        case GAME_STATE_FISHING_RUN:
            Aim();
            break;
        case GAME_STATE_SET_HOOK_RUN:
            SetHook();
            break;
        case GAME_STATE_FIGHT_FISH_RUN:
            Fight();
            break;
        default:
            if (finger_ != Finger::Up) Lift();
            break;
    }
}

bool Autoplay::TypeIntoEmptyField() {
    engine::World& world = host_.world();
    for (const auto& field : world.FindObjectsOfType<engine::TextInput>()) {
        if (!field || !field->IsInteractable() || !field->text().empty()) continue;
        const auto rect = field->gameObject().GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // A finger still down from aiming would end the editing: lift it, tap the field, type.
        if (finger_ != Finger::Up) {
            Lift();
        } else if (!field->isFocused()) {
            Press(rect->screenRect().center(), Finger::Tapping);
        } else {
            world.touchFeed().Type(kPlayerName);
        }
        return true;
    }
    return false;
}

bool Autoplay::TapOfferedButton() {
    // Each button is compared with where it stood the frame before.
    previousMiddles_.swap(buttonMiddles_);
    buttonMiddles_.clear();
    const std::size_t turn = static_cast<std::size_t>(roundsChosen_) % kChosenRounds.size();
    std::vector<const char*> rounds(kChosenRounds.begin() + static_cast<std::ptrdiff_t>(turn),
                                    kChosenRounds.end());
    rounds.insert(rounds.end(), kChosenRounds.begin(),
                  kChosenRounds.begin() + static_cast<std::ptrdiff_t>(turn));
    return TapFirstSettled(rounds, true) || TapFirstSettled(kAnsweredButtons, false);
}

bool Autoplay::TapFirstSettled(const std::vector<const char*>& names, bool countRound) {
    bool seen = false;
    for (const char* name : names) {
        if (const auto middle = SettledButton(name, seen)) {
            if (finger_ != Finger::Up) {
                Lift();
            } else {
                Press(*middle, Finger::Tapping);
                if (countRound) ++roundsChosen_;
            }
            return true;
        }
    }
    return false;
}

bool Autoplay::TapWhereTheTutorialPoints() {
    // A page without NEXT waits for the button its pointer sits on.
    const GameManagerScript& manager = *host_.manager();
    const PopupTutorialMain* tutorial = OpenTutorialPopup(manager);
    if (!tutorial || !tutorial->isOpen) return false;
    if (tutorial->nextButton && tutorial->nextButton->gameObject().activeInHierarchy()) {
        return false;
    }
    const engine::Image* pointer = tutorial->activePointer.get();
    const TutorialPageSequence* sequence = tutorial->catalogue.currentSequence;
    if (!pointer || !pointer->gameObject().activeInHierarchy() || !sequence) return false;
    const std::size_t page = static_cast<std::size_t>(std::max(sequence->pageIndex, 0));
    if (page >= sequence->pages.size()) return false;
    // The pointer itself bobs about; the button it means is the page's target.
    const TutorialTarget& target = sequence->pages[page].pointerTarget;
    if (!target) return false;
    const glm::vec2 middle = target->screenRect().center();
    const bool settled = lastTargetMiddle_ == middle;
    lastTargetMiddle_ = middle;
    if (!settled) return true;
    if (finger_ != Finger::Up) {
        Lift();
    } else if (framesSinceRodTap_ >= kRodTapInterval) {
        // Spaced like the rod taps: the page needs a frame to move on after the press.
        framesSinceRodTap_ = 0;
        Press(middle, Finger::Tapping);
    }
    return true;
}

std::optional<glm::vec2> Autoplay::SettledButton(const char* name, bool& seen) {
    const engine::World& world = host_.world();
    const engine::SceneObject* connectFailed =
        host_.manager() ? host_.manager()->serverConnectFailedPopup.get() : nullptr;
    for (const auto& button : world.FindObjectsOfType<engine::Button>()) {
        if (!button || !button->interactable()) continue;
        const engine::SceneObject& object = button->gameObject();
        if (object.name() != name || !object.activeInHierarchy()) continue;
        // The connection-failed page's QUIT would end the game; the player waits there instead.
        if (connectFailed && object.IsChildOf(*connectFailed)) continue;
        const auto rect = object.GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const glm::vec2 middle = rect->screenRect().center();
        const auto hit = engine::RaycastUI(world, middle);
        if (!hit) continue;
        const engine::SceneObject& hitObject = hit->gameObject();
        if (&hitObject != &object && !hitObject.IsChildOf(object)) continue;
        seen = true;
        const auto before = previousMiddles_.find(name);
        const bool settled = before != previousMiddles_.end() && before->second == middle;
        buttonMiddles_[name] = middle;
        if (settled) return middle;
        return std::nullopt;
    }
    return std::nullopt;
}

void Autoplay::Aim() {
    const GameManagerScript& manager = *host_.manager();
    const glm::vec2 screen(host_.world().screenSize());
    if (finger_ == Finger::Swiping) {
        if (swipeMoves_ >= kSwipeMoves) {
            Lift();
            return;
        }
        ++swipeMoves_;
        fingerAt_.y += kSwipeStep * screen.y;
        host_.world().touchFeed().Move(0, fingerAt_);
        return;
    }
    if (manager.liveFish.empty() && manager.rodHint && manager.rodHint->activeInHierarchy() &&
        manager.rodButton && manager.rodButton->activeInHierarchy()) {
        // The game asks for the rod button before any fish is out; with one out, the aim
        // decides when to press it.
        TapRodButton();
        return;
    }
    if (!manager.rodTarget) return;
    if (manager.liveFish.empty()) {
        // No splash in sight: slide the view round to look for one, back the other way once it
        // turns no further.
        if (std::fabs(manager.aimYawOffset) >= manager.maxAimYaw - 0.5f) {
            searchDirection_ = manager.aimYawOffset > 0.0f ? -1.0f : 1.0f;
        }
        Slide(searchDirection_ * 10.0f);
        return;
    }
    std::vector<glm::vec3> fish;
    for (const auto& spot : manager.liveFish) {
        fish.push_back(spot ? spot->gameObject().transform().position() : glm::vec3(1e30f));
    }
    const glm::vec3 target = manager.rodTarget->transform().position();
    const TargetSearch nearest = FindNearestFish(fish, target, manager.rodRanges);
    if (nearest.nearest < 0) return;
    if (manager.targetFish) {
        if (finger_ != Finger::Up) {
            Lift();
            return;
        }
        // With no casts left (the HUD shows 0) the player waits for the next one to come back.
        const PlayerProfile* profile = GameManagerScript::profile.get();
        if (profile && profile->GetCastsRemaining() < 1 && !profile->infiniteHearts) return;
        Press(kDragStart * screen, Finger::Swiping);
        swipeMoves_ = 0;
        return;
    }
    const glm::vec3 pivot =
        manager.rodPivot ? manager.rodPivot->transform().position() : glm::vec3(0.0f);
    const glm::vec3 aimed = fish[static_cast<std::size_t>(nearest.nearest)];
    const float turn = WrapDegrees(YawTo(pivot, aimed) - YawTo(pivot, target));
    if (!std::isfinite(turn)) return;
    if (std::fabs(turn) <= kAimedDegrees) {
        // Facing the fish, at the wrong range: the rod button steps through the rod's powers.
        TapRodButton();
        return;
    }
    // A slide of 200 pixels a frame turns at full speed; a smaller one turns less, so the view
    // slows down as it comes round.
    const float slide = std::clamp(std::fabs(turn) * 6.0f, 4.0f, 120.0f);
    Slide(turn > 0.0f ? slide : -slide);
}

void Autoplay::TapRodButton() {
    if (finger_ != Finger::Up) {
        Lift();
        return;
    }
    const GameManagerScript& manager = *host_.manager();
    if (framesSinceRodTap_ < kRodTapInterval || !manager.rodButton ||
        !manager.rodButton->activeInHierarchy()) {
        return;
    }
    if (const auto rect = manager.rodButton->GetComponent<engine::RectTransform>()) {
        framesSinceRodTap_ = 0;
        Press(rect->screenRect().center(), Finger::Tapping);
    }
}

void Autoplay::Slide(float pixels) {
    const glm::vec2 screen(host_.world().screenSize());
    if (finger_ != Finger::Turning) {
        if (finger_ != Finger::Up) {
            Lift();
            return;
        }
        // Room to slide: a finger going right starts on the left of the aiming area.
        Press({screen.x * (pixels > 0.0f ? 0.4f : 0.95f), screen.y * kDragStart.y},
              Finger::Turning);
        return;
    }
    const float x = fingerAt_.x + pixels;
    if (x < screen.x * 0.35f || x > screen.x * 0.98f) {
        Lift();
        return;
    }
    fingerAt_.x = x;
    host_.world().touchFeed().Move(0, fingerAt_);
}

void Autoplay::SetHook() {
    const GameManagerScript& manager = *host_.manager();
    if (finger_ != Finger::Up) {
        Lift();
        return;
    }
    if (!manager.barMoving) return;
    const bool secondStage = manager.setHookMeterPhase == 1;
    const HookZone& zone = secondStage ? manager.hookSetLayout.second : manager.hookSetLayout.first;
    if (HookSetTapNow(manager.hookBarWidth, zone, secondStage)) {
        const glm::vec2 screen(host_.world().screenSize());
        Press(kDragStart * screen, Finger::Tapping);
    }
}

void Autoplay::Fight() {
    const GameManagerScript& manager = *host_.manager();
    // Holding reels the marker right, letting go lets the fish pull it left: keep it centred.
    const bool hold = manager.fightMeter.marker < 0.0f;
    if (hold && finger_ == Finger::Up) {
        const glm::vec2 screen(host_.world().screenSize());
        Press(kDragStart * screen, Finger::Holding);
    } else if (!hold && finger_ != Finger::Up) {
        Lift();
    }
}

void Autoplay::Press(glm::vec2 position, Finger gesture) {
    host_.world().touchFeed().Press(0, position);
    fingerAt_ = position;
    finger_ = gesture;
}

void Autoplay::Lift() {
    host_.world().touchFeed().Release(0);
    finger_ = Finger::Up;
}

}  // namespace app
