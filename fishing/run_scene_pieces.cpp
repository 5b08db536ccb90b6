/*
 * The Find methods fill the handles by name, and the remaining methods turn the run's numbers into
 * positions, widths and visibility on those objects. The panels do this through small helpers that
 * check for the object and its component first, so an incomplete scene loses a piece of the
 * display rather than crashing in them. Lay sets up a meter's fixed parts, while ShowBarWidth and
 * ShowMarker change its moving one.
 */
#include "fishing/run_scene_pieces.h"

#include "core/fishing_screen_names.h"
#include "core/scene_toggle.h"
#include "core/session_record.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace {

using Name = FishingScreenName;

// A held reel sinks a little under the finger.
constexpr float kPressedScale = 0.9f;

// Folds a missing object and an object without a line renderer into one null, so callers need a
// single check.
engine::LineRenderer* LineOf(const RunObject& line) {
    if (!line) return nullptr;
    auto renderer = line->GetComponent<engine::LineRenderer>();
    return renderer ? renderer.get() : nullptr;
}

}  // namespace

// A field that is already set is kept, so calling Find again looks up just the fields that are
// still empty.
void FindUnset(const engine::World& world, RunObject& field, FishingScreenName name) {
    if (!field) field = FindFishingScreenObject(world, name);
}

void DrawLine(const RunObject& line, glm::vec3 from, glm::vec3 to) {
    engine::LineRenderer* renderer = LineOf(line);
    if (renderer == nullptr) return;
    SetShown(line, true);
    // Points 0 and 1 must exist before they are written. The count is raised but not cut, so a
    // line with more points keeps the rest where they were.
    if (renderer->positionCount() < 2) renderer->SetPositionCount(2);
    renderer->SetPosition(0, from);
    renderer->SetPosition(1, to);
}

void ZeroLinePoints(engine::LineRenderer* line) {
    if (line == nullptr) return;
    // Moves the points without changing their number.
    for (std::size_t i = 0; i < line->positionCount(); ++i) line->SetPosition(i, glm::vec3(0.0f));
}

void ZeroLinePoints(const RunObject& line) {
    ZeroLinePoints(LineOf(line));
}

// The scale is set outright, not multiplied, so repeated presses do not shrink the image further.
// Letting go writes a scale of 1, whatever the object had before.
void ShowPressed(const RunObject& image, bool pressed) {
    if (image) image->transform().SetLocalScale(glm::vec3(pressed ? kPressedScale : 1.0f));
}

void ClearLine(const RunObject& line) {
    ZeroLinePoints(line);
    SetShown(line, false);
}

void PlaceAtX(const RunObject& element, float x) {
    if (!element) return;
    auto rect = element->GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Reads the position back first so that y survives the change of x.
    glm::vec2 position = rect->anchoredPosition();
    position.x = x;
    rect->SetAnchoredPosition(position);
}

void SetWidth(const RunObject& element, float width) {
    if (!element) return;
    auto rect = element->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->SetSize({width, rect->size().y});
}

// A missing element or rectangle counts as width 0, which FightPanel::Lay then works with as a
// frame of no width.
float WidthOf(const RunObject& element) {
    if (!element) return 0.0f;
    auto rect = element->GetComponent<engine::RectTransform>();
    return rect ? rect->size().x : 0.0f;
}

void HookSetPanel::Find(const engine::World& world) {
    FindUnset(world, frame, Name::HookSetFrame);
    FindUnset(world, bar, Name::HookSetBar);
    FindUnset(world, firstBar, Name::FirstZoneBar);
    FindUnset(world, firstLeft, Name::FirstZoneLeftEdge);
    FindUnset(world, firstRight, Name::FirstZoneRightEdge);
    FindUnset(world, firstPerfect, Name::FirstZonePerfectMarker);
    FindUnset(world, secondBar, Name::SecondZoneBar);
    FindUnset(world, secondLeft, Name::SecondZoneLeftEdge);
    FindUnset(world, secondRight, Name::SecondZoneRightEdge);
    FindUnset(world, secondPerfect, Name::SecondZonePerfectMarker);
    FindUnset(world, firstTapMarker, Name::FirstTapMarker);
}

// Each zone's bar starts at its left edge and spans to its right one: a zone from 100 to 160 gives
// a bar 60 wide placed at 100.
void HookSetPanel::Lay(const HookSetLayout& layout) {
    SetWidth(firstBar, layout.first.right - layout.first.left);
    PlaceAtX(firstBar, layout.first.left);
    PlaceAtX(firstLeft, layout.first.left);
    PlaceAtX(firstRight, layout.first.right);
    PlaceAtX(firstPerfect, layout.first.perfect);
    SetWidth(secondBar, layout.second.right - layout.second.left);
    PlaceAtX(secondBar, layout.second.left);
    PlaceAtX(secondLeft, layout.second.left);
    PlaceAtX(secondRight, layout.second.right);
    PlaceAtX(secondPerfect, layout.second.perfect);
    // The second zone's edge markers are not touched here; ShowSecondZone switches those
    // separately.
    SetShown(secondBar, false);
    SetShown(secondPerfect, false);
}

void HookSetPanel::ShowBarWidth(float width) {
    SetWidth(bar, width);
}

void HookSetPanel::ShowFirstZone(bool shown) {
    SetShown(firstLeft, shown);
    SetShown(firstRight, shown);
}

void HookSetPanel::ShowSecondZone(bool shown) {
    SetShown(secondLeft, shown);
    SetShown(secondRight, shown);
}

void FightPanel::Find(const engine::World& world) {
    FindUnset(world, frame, Name::FightFrame);
    FindUnset(world, background, Name::FightBackground);
    FindUnset(world, safeBar, Name::FightSafeBar);
    FindUnset(world, leftEdge, Name::FightLeftEdge);
    FindUnset(world, rightEdge, Name::FightRightEdge);
    FindUnset(world, marker, Name::FightMeterMarker);
}

// The safe bar's edges sit evenly about the middle of the frame. With a frame 400 wide and a safe
// bar of 100, the background becomes 200 wide and the edges land at 150 and 250. The frame has to
// be found beforehand, since its width is read here.
void FightPanel::Lay(float safeBarWidth) {
    const float frameWidth = WidthOf(frame);
    SetWidth(background, frameWidth * 0.5f);
    SetWidth(safeBar, safeBarWidth);
    PlaceAtX(leftEdge, frameWidth * 0.5f - safeBarWidth * 0.5f);
    PlaceAtX(rightEdge, frameWidth * 0.5f + safeBarWidth * 0.5f);
}

void FightPanel::ShowMarker(float x) {
    PlaceAtX(marker, x);
}

void RunScenePieces::Find(const engine::World& world) {
    FindUnset(world, rodTip, Name::RodTip);
    FindUnset(world, castLine, Name::CastLine);
    FindUnset(world, diveLeftMarker, Name::DiveLeftMarker);
    FindUnset(world, diveRightMarker, Name::DiveRightMarker);
    // The order of the bodies must match the numbers FishBodyIndex returns.
    FindUnset(world, fishBodies[0], Name::StandardBody);
    FindUnset(world, fishBodies[1], Name::PeacockBody);
    FindUnset(world, fishBodies[2], Name::StripedBody);
    FindUnset(world, fishTrail, Name::FishTrail);
    FindUnset(world, hookPoint, Name::HookPoint);
    FindUnset(world, lineEnd, Name::LineEnd);
    FindUnset(world, strikeLine, Name::StrikeLine);
    FindUnset(world, perfectText, Name::PerfectText);
    FindUnset(world, perfectOrbIcon, Name::PerfectOrbIcon);
    FindUnset(world, reelImage, Name::ReelImage);
    FindUnset(world, strikeText, Name::StrikeText);
    FindUnset(world, epicText, Name::EpicText);
    FindUnset(world, giantText, Name::GiantText);
    hookSet.Find(world);
    fight.Find(world);
}

// Every type other than the two bass tested here wears the standard body, including values outside
// the enum.
int FishBodyIndex(int fishType) {
    using Type = SessionRecord::FISH_TYPE;
    if (fishType == static_cast<int>(Type::FISH_TYPE_PEACOCK_BASS)) return 1;
    if (fishType == static_cast<int>(Type::FISH_TYPE_STRIPED_BASS)) return 2;
    return 0;
}
