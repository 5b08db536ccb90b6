// The fishing run's scene pieces: the lines, the underwater fish and its marks, and the two
// meter panels, found by name and drawn from the run's numbers.
#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "core/fishing_screen_names.h"
#include "engine/handle.h"
#include "engine/line_renderer.h"
#include "engine/scene_object.h"
#include "fishing/hook_set_meter.h"

namespace engine {
class World;
}

using RunObject = engine::Handle<engine::SceneObject>;

// Fills `field` with the object of that name unless the scene already set it by hand.
void FindUnset(const engine::World& world, RunObject& field, FishingScreenName name);

// A line from `from` to `to`, shown; a missing line draws nothing.
void DrawLine(const RunObject& line, glm::vec3 from, glm::vec3 to);
// Hidden, with both of its points back at the origin.
void ClearLine(const RunObject& line);
// Its points back at the origin, shown or not.
void ZeroLinePoints(engine::LineRenderer* line);
void ZeroLinePoints(const RunObject& line);
// The reel image as the finger holds it down or lets it go.
void ShowPressed(const RunObject& image, bool pressed);

// Starts the element's effect of type `Effect` over from its first step, running or (with `run`
// false) held until RunEffect; an element without one is left alone.
template <class Effect>
void RestartEffect(const RunObject& element, bool run = true) {
    if (!element) return;
    auto effect = element->GetComponent<Effect>();
    if (!effect) return;
    effect->SetEnabled(run);
    effect->Reset();
}

template <class Effect>
void RunEffect(const RunObject& element) {
    if (!element) return;
    if (auto effect = element->GetComponent<Effect>()) effect->SetEnabled(true);
}

// Anchored x of a canvas element; elements without a rectangle are left alone.
void PlaceAtX(const RunObject& element, float x);
void SetWidth(const RunObject& element, float width);
float WidthOf(const RunObject& element);

// The hook-set meter. x positions are bar widths from the frame's left edge.
struct HookSetPanel {
    RunObject frame;
    RunObject bar;
    RunObject firstBar;
    RunObject firstLeft;
    RunObject firstRight;
    RunObject firstPerfect;
    RunObject secondBar;
    RunObject secondLeft;
    RunObject secondRight;
    RunObject secondPerfect;
    RunObject firstTapMarker;

    void Find(const engine::World& world);
    // The zones where the layout puts them; the second zone's bar and perfect marker hidden.
    void Lay(const HookSetLayout& layout);
    void ShowBarWidth(float width);
    // The edge markers of a zone.
    void ShowFirstZone(bool shown);
    void ShowSecondZone(bool shown);
};

// The fight meter. Its edges are placed from the frame's left edge, the marker from its centre.
struct FightPanel {
    RunObject frame;
    RunObject background;
    RunObject safeBar;
    RunObject leftEdge;
    RunObject rightEdge;
    RunObject marker;

    void Find(const engine::World& world);
    void Lay(float safeBarWidth);
    void ShowMarker(float x);
};

// Everything else the run draws on: above the water, below it, and the texts and reel over both.
struct RunScenePieces {
    RunObject rodTip;
    RunObject castLine;
    RunObject diveLeftMarker;
    RunObject diveRightMarker;
    // Standard, peacock and striped, in that order.
    std::array<RunObject, 3> fishBodies;
    RunObject fishTrail;
    RunObject hookPoint;
    RunObject lineEnd;
    RunObject strikeLine;
    RunObject perfectText;
    RunObject perfectOrbIcon;
    RunObject reelImage;
    RunObject strikeText;
    RunObject epicText;
    RunObject giantText;
    HookSetPanel hookSet;
    FightPanel fight;

    void Find(const engine::World& world);
};

// The body that a species wears below the water: 0 standard, 1 peacock, 2 striped.
int FishBodyIndex(int fishType);
