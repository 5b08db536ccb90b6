/*
 * Builds the hook-set meter, the fight meter, the reel with its hint and the exclamation texts,
 * and leaves them for the game to fill in, show and hide. BuildRunPanels is the one way in; the
 * helpers above it each add one kind of piece. A frame carries the meter scale, so its parts are
 * placed in plain meter units. An exclamation's clip raises cues by name, and the relay on the
 * same object ties those names to the game manager's methods.
 */
#include "scenes/run_panels.h"

#include <string>

#include "core/fishing_screen_names.h"
#include "core/game_manager_script.h"
#include "engine/animation.h"
#include "engine/world.h"
#include "fishing/text_cue_relay.h"
#include "fishing/ui_effect_color_over_time.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "scenes/scene_values.h"

namespace scenes {

namespace {

using Name = FishingScreenName;

constexpr glm::vec4 kFrameColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 kBarColor{1.0f, 0.85f, 0.2f, 0.85f};
constexpr glm::vec4 kFirstZoneColor{0.25f, 0.8f, 0.3f, 0.8f};
constexpr glm::vec4 kSecondZoneColor{0.2f, 0.55f, 0.95f, 0.8f};
constexpr glm::vec4 kEdgeColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kPerfectColor{1.0f, 0.3f, 0.8f, 1.0f};
constexpr glm::vec4 kTapMarkerColor{1.0f, 0.5f, 0.1f, 1.0f};
constexpr glm::vec4 kFightBackgroundColor{0.6f, 0.15f, 0.1f, 0.6f};
constexpr glm::vec4 kSafeBarColor{0.25f, 0.8f, 0.3f, 0.8f};
constexpr glm::vec4 kFightMarkerColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kReelColor{0.7f, 0.7f, 0.75f, 1.0f};
constexpr glm::vec4 kOrbColor{0.55f, 0.3f, 0.95f, 1.0f};
constexpr glm::vec4 kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
// A whole flash takes 0.3 seconds: 0.1 up to white, then twice that back to the zone's colour.
constexpr float kFlashSeconds = 0.1f;
constexpr float kPopSeconds = 0.2f;
// The meters are laid out in meter units and drawn this much larger on the canvas.
constexpr float kMeterScale = 2.5f;
// In meter units: 40 becomes 100 on the canvas after the scale of 2.5.
constexpr float kMeterHeight = 40.0f;
// The hook-set panel stays up through the fight: the fight's meter stands above it.
const glm::vec2 kHookSetMeterPlace{0.0f, -520.0f};
// The two centres stand 140 apart. Each frame is 100 tall once scaled, so where the two areas
// share a centre, 40 stays clear between the frames. A larger meter scale eats into that gap.
const glm::vec2 kFightMeterPlace{0.0f, -380.0f};
// Taller than the 40-unit frame, so an edge stands out 8 units above and below it; a perfect
// marker stands out 4.
const glm::vec2 kEdgeSize{3.0f, 56.0f};
const glm::vec2 kPerfectSize{2.0f, 48.0f};
constexpr int kExclamationSize = 96;
// How long an exclamation stays, and its pop on the way in.
constexpr float kExclamationSeconds = 1.5f;

// Object names here come from the enum, so code that looks a piece up by the same entry meets the
// same string.
std::string Of(Name name) {
    return FishingScreenObjectName(name);
}

ObjectHandle AddMark(engine::World& world, Name name, const ObjectHandle& parent,
                     const Placement& placement, glm::vec4 color) {
    return scenes::AddMark(world, Of(name), parent, placement, color);
}

// A meter's frame, scaled up from meter units; its parts sit from its left edge.
ObjectHandle AddMeterFrame(engine::World& world, Name name, const ObjectHandle& area, float width,
                           glm::vec2 place) {
    ObjectHandle frame =
        AddMark(world, name, area, At(kCentre, {width, kMeterHeight}, place), kFrameColor);
    // The scale reaches the parts through their parent, so they must not be scaled again: a part
    // 10 units along shows 25 canvas units from the left edge.
    frame->transform().SetLocalScale(glm::vec3(kMeterScale, kMeterScale, 1.0f));
    return frame;
}

// A part pinned to the frame's left edge, `x` meter units along it.
ObjectHandle AddAlong(engine::World& world, Name name, const ObjectHandle& frame, glm::vec2 size,
                      float x, glm::vec4 color) {
    return AddMark(world, name, frame, At(kLeft, size, {x, 0.0f}), color);
}

// A zone's flash when it is hit: white and back to its own colour. Held until the hit.
void AddZoneFlash(const ObjectHandle& zone, glm::vec4 color) {
    // The first step starts and the last one ends on the zone's own colour; otherwise the zone
    // would jump as the flash begins or stay tinted after it.
    auto flash = zone->AddComponent<UIEffectColorOverTime>();
    flash->colorSteps = {
        {color, kFlashColor, kFlashSeconds, AUDIO_CLIP_NONE, AUDIO_CLIP_NONE},
        {kFlashColor, color, kFlashSeconds * 2.0f, AUDIO_CLIP_NONE, AUDIO_CLIP_NONE}};
    // Only the component is off; the zone's bar is shown or hidden separately.
    flash->SetEnabled(false);
}

// A pop from `from` times to `to` times the element's size as it comes up.
void AddPop(const ObjectHandle& element, glm::vec2 from, glm::vec2 to) {
    auto pop = element->AddComponent<UIEffectScaleOverTime>();
    pop->scaleSteps = {{from, to, kPopSeconds, AUDIO_CLIP_NONE, AUDIO_CLIP_NONE}};
}

// Adds the parts from back to front. The bars start with no width and every part at x 0, so the
// zones cannot be seen until their sizes and places are set.
void BuildHookSetMeter(engine::World& world, const ObjectHandle& area) {
    const float width = scene_values::kHookMeterWidth;
    ObjectHandle frame = AddMeterFrame(world, Name::HookSetFrame, area, width, kHookSetMeterPlace);
    const glm::vec2 bar{0.0f, kMeterHeight};
    // The zones under the bar, their marks over it.
    AddZoneFlash(AddAlong(world, Name::FirstZoneBar, frame, bar, 0.0f, kFirstZoneColor),
                 kFirstZoneColor);
    ObjectHandle second = AddAlong(world, Name::SecondZoneBar, frame, bar, 0.0f, kSecondZoneColor);
    AddZoneFlash(second, kSecondZoneColor);
    // Hidden together with its two edges and its perfect marker below: a second zone needs all
    // four objects turned on, and that alone does not start its flash.
    second->SetActive(false);
    // Only the height pops, from 0.4 to full. The width scale stays 1, so the bar's length reads
    // true from its first frame.
    AddPop(AddAlong(world, Name::HookSetBar, frame, {0.0f, kMeterHeight * 0.5f}, 0.0f, kBarColor),
           {1.0f, 0.4f}, {1.0f, 1.0f});
    AddAlong(world, Name::FirstZoneLeftEdge, frame, kEdgeSize, 0.0f, kEdgeColor);
    AddAlong(world, Name::FirstZoneRightEdge, frame, kEdgeSize, 0.0f, kEdgeColor);
    AddAlong(world, Name::FirstZonePerfectMarker, frame, kPerfectSize, 0.0f, kPerfectColor);
    // Inside this loop `second` is an edge's name and hides the bar's handle above.
    for (Name second : {Name::SecondZoneLeftEdge, Name::SecondZoneRightEdge}) {
        AddAlong(world, second, frame, kEdgeSize, 0.0f, kEdgeColor)->SetActive(false);
    }
    AddAlong(world, Name::SecondZonePerfectMarker, frame, kPerfectSize, 0.0f, kPerfectColor)
        ->SetActive(false);
    AddAlong(world, Name::FirstTapMarker, frame, kEdgeSize, 0.0f, kTapMarkerColor)
        ->SetActive(false);
}

void BuildFightMeter(engine::World& world, const ObjectHandle& area) {
    ObjectHandle frame = AddMeterFrame(world, Name::FightFrame, area,
                                       scene_values::kFightMeterWidth, kFightMeterPlace);
    // The frame is already scaled by 2.5, so its pop runs from 1.5 to 2.5. Ending on 1 would leave
    // the meter at its unscaled size.
    AddPop(frame, glm::vec2(kMeterScale * 0.6f), glm::vec2(kMeterScale));
    // The background and the safe bar are centred, as the marker's 0 is.
    AddMark(world, Name::FightBackground, frame, At(kCentre, {0.0f, kMeterHeight}),
            kFightBackgroundColor);
    AddMark(world, Name::FightSafeBar, frame, At(kCentre, {0.0f, kMeterHeight}), kSafeBarColor);
    // Edges are measured from the frame's left end, the marker from its middle: on a frame 200
    // units wide, an edge at 100 meets the marker's 0.
    AddAlong(world, Name::FightLeftEdge, frame, kEdgeSize, 0.0f, kEdgeColor);
    AddAlong(world, Name::FightRightEdge, frame, kEdgeSize, 0.0f, kEdgeColor);
    AddMark(world, Name::FightMeterMarker, frame, At(kCentre, {4.0f, kMeterHeight * 1.5f}),
            kFightMarkerColor);
}

// A text that pops in when shown and tells the game manager as it starts and as it ends.
ObjectHandle AddExclamation(engine::World& world, Name name, const ObjectHandle& parent,
                            glm::vec2 place, const std::string& showCue, TextCueRelay::Cue onShow,
                            const std::string& doneCue, TextCueRelay::Cue onDone) {
    auto text = AddText(world, Of(name), parent, At(kCentre, {1000.0f, 260.0f}, place), "",
                        kExclamationSize);
    ObjectHandle object = text->gameObject().handle();
    engine::AnimationClip pop;
    pop.length = kExclamationSeconds;
    // The cue names are used twice, here and in the relay below, and must match for a cue to reach
    // the manager.
    pop.events.push_back({0.0f, showCue, {}});
    // Sits at the very end of the clip. One constant sets both, so a longer stay moves the done
    // cue with it.
    pop.events.push_back({kExclamationSeconds, doneCue, {}});
    // Grows from 0.4 past full size to 1.2 at 0.2 seconds, then settles at 1 by 0.35 and stays
    // there for the remaining 1.15.
    pop.curves.push_back({"",
                          engine::AnimatedProperty::LocalScale,
                          {{0.0f, glm::vec4(0.4f, 0.4f, 1.0f, 0.0f)},
                           {0.2f, glm::vec4(1.2f, 1.2f, 1.0f, 0.0f)},
                           {0.35f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}}});
    auto animation = object->AddComponent<engine::Animation>();
    animation->AddState("Pop", std::move(pop));
    animation->SetDefaultState("Pop");
    object->AddComponent<TextCueRelay>(showCue, onShow, doneCue, onDone);
    object->SetActive(false);
    return object;
}

}  // namespace

void BuildRunPanels(engine::World& world, const ObjectHandle& hud, const ObjectHandle& setHookArea,
                    const ObjectHandle& fightArea) {
    using G = GameManagerScript;
    BuildHookSetMeter(world, setHookArea);
    BuildFightMeter(world, fightArea);
    ObjectHandle perfect =
        AddExclamation(world, Name::PerfectText, setHookArea, {0.0f, -250.0f}, "OnPerfectTextShow",
                       &G::OnPerfectTextShow, "OnPerfectTextDone", &G::OnPerfectTextDone);
    // A child of the text, so it pops and hides with it, but it has its own switch: showing the
    // text alone leaves the icon hidden.
    AddMark(world, Name::PerfectOrbIcon, perfect, At(kRight, {90.0f, 90.0f}), kOrbColor)
        ->SetActive(false);

    ObjectHandle reel = AddMark(world, Name::ReelImage, hud,
                                At(kBottom, {240.0f, 240.0f}, {0.0f, 120.0f}), kReelColor);
    AddPop(reel, glm::vec2(0.6f), glm::vec2(1.0f));
    reel->SetActive(false);
    AddText(world, Of(Name::ReelHintText), hud, At(kBottom, {700.0f, 80.0f}, {0.0f, 380.0f}), "",
            scene_values::kHudTextSize)
        ->gameObject()
        .SetActive(false);
    // The three texts below share this place, so two shown at once would draw one over the other.
    const glm::vec2 strikePlace{0.0f, 300.0f};
    AddExclamation(world, Name::StrikeText, hud, strikePlace, "OnStrikeTextShow",
                   &G::OnStrikeTextShow, "OnStrikeTextDone", &G::OnStrikeTextDone);
    AddExclamation(world, Name::EpicText, hud, strikePlace, "OnEpicTextShow", &G::OnEpicTextShow,
                   "OnEpicTextDone", &G::OnEpicTextDone);
    AddExclamation(world, Name::GiantText, hud, strikePlace, "OnGiantTextShow", &G::OnGiantTextShow,
                   "OnGiantTextDone", &G::OnGiantTextDone);
}

}  // namespace scenes
