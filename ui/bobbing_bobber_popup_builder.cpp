/*
 * Assembles a timed bonus popup out of scene objects and hands the handles of the pieces to the
 * scripts that run it. BuildBobbingBobberBonusPopup registers two templates first, then makes the
 * HUD, the countdown and the end words, and last the shared round frame and the game-over state.
 * The field template calls AddBobber for the entries of kBobberPlaces. Within a bobber, three
 * animations sit on three different objects (model, ripple and lift), so nibbling and lifting can
 * move the same float without writing to the same transform.
 */
#include "ui/bobbing_bobber_popup_builder.h"

#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/resources.h"
#include "engine/ui_image.h"
#include "engine/world.h"
#include "ui/animation_event_relay.h"
#include "ui/bonus_round_popup_builders.h"
#include "ui/popup_parts.h"
#include "ui/scene_shapes.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::RenderShape;
using engine::SceneObject;
using popup_parts::AddText;
using popup_parts::PopupRoot;
using scene_shapes::Shape;
using ui_parts::Element;

constexpr glm::vec4 kBobberRed{0.85f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kBobberWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kRippleColor{0.75f, 0.88f, 0.95f, 1.0f};
constexpr glm::vec4 kLineColor{0.9f, 0.9f, 0.85f, 1.0f};
// By fish kind: crappie, catfish, bass.
constexpr glm::vec4 kFishColors[] = {
    {0.78f, 0.8f, 0.7f, 1.0f}, {0.35f, 0.3f, 0.25f, 1.0f}, {0.3f, 0.55f, 0.2f, 1.0f}};

// Out in front of the spot, in two rows and a back marker, all inside the view.
constexpr glm::vec3 kBobberPlaces[] = {{-3.0f, 0.0f, 6.0f},  {3.0f, 0.0f, 6.0f},
                                       {-4.8f, 0.0f, 13.0f}, {0.0f, 0.0f, 12.0f},
                                       {4.8f, 0.0f, 13.0f},  {0.0f, 0.0f, 20.0f}};

// Takes the curve by value and moves it in; a clip made here has one curve and no events.
engine::AnimationClip LoopingClip(float length, engine::AnimationCurve curve) {
    engine::AnimationClip clip;
    clip.length = length;
    clip.loop = true;
    clip.curves.push_back(std::move(curve));
    return clip;
}

// A flat ring on the water that spreads while the bobber nibbles.
Handle<engine::Animation> AddRipple(SceneObject& bobber) {
    // Starting scale, shared by the shape and the first key so that the ring doesn't jump when the
    // state begins.
    const glm::vec3 rest{2.0f, 0.02f, 2.0f};
    Handle<SceneObject> ripple =
        Shape(bobber, "Ripple", {0.0f, 0.02f, 0.0f}, rest, kRippleColor, RenderShape::Cylinder);
    engine::AnimationCurve spread;
    spread.property = engine::AnimatedProperty::LocalScale;
    // The width goes from 2.0 to 2.0 * 1.8 = 3.6 over half a second while the thickness is
    // multiplied by 1.0 and stays 0.02; the loop then snaps back to 2.0, as if a new ring had
    // formed.
    spread.keys = {{0.0f, glm::vec4(rest, 0.0f)},
                   {0.5f, glm::vec4(rest * glm::vec3(1.8f, 1.0f, 1.8f), 0.0f)}};
    Handle<engine::Animation> animation = ripple->AddComponent<engine::Animation>();
    // Half a second, like the dip in AddModel: started together, ring and float stay in step.
    animation->AddState(BouncingBobberScript::kNibbleState, LoopingClip(0.5f, std::move(spread)));
    return animation;
}

// The float itself, dipping under while it nibbles.
Handle<SceneObject> AddModel(SceneObject& lift, Handle<engine::Animation>& nibble) {
    // An empty parent, so that one curve moves the three shapes together.
    Handle<SceneObject> model = lift.world().CreateObject("Model", &lift);
    Shape(*model, "Top", {0.0f, 0.45f, 0.0f}, {1.2f, 0.9f, 1.2f}, kBobberRed, RenderShape::Sphere);
    Shape(*model, "Bottom", {0.0f, -0.2f, 0.0f}, {1.2f, 0.9f, 1.2f}, kBobberWhite,
          RenderShape::Sphere);
    Shape(*model, "Stem", {0.0f, 1.05f, 0.0f}, {0.12f, 0.5f, 0.12f}, kBobberRed,
          RenderShape::Cylinder);
    engine::AnimationCurve dip;
    dip.property = engine::AnimatedProperty::LocalPosition;
    // Two dips per loop, a deep one to -0.45 and a shallower one to -0.25. The last key equals the
    // first, so the repeat has no jump, and both are zero because that is where the model rests
    // under the lift.
    dip.keys = {{0.0f, glm::vec4(0.0f)},
                {0.12f, glm::vec4(0.0f, -0.45f, 0.0f, 0.0f)},
                {0.25f, glm::vec4(0.0f)},
                {0.37f, glm::vec4(0.0f, -0.25f, 0.0f, 0.0f)},
                {0.5f, glm::vec4(0.0f)}};
    // Goes back through the reference, as the return value is taken by the model.
    nibble = model->AddComponent<engine::Animation>();
    nibble->AddState(BouncingBobberScript::kNibbleState, LoopingClip(0.5f, std::move(dip)));
    return model;
}

// The bobber's root keeps the place on the water and the script, while Lift below it carries what
// rises. Ripple, splashes and hitbox hang on the root so that they stay put when Lift moves.
void AddBobber(SceneObject& field, int index, glm::vec3 at) {
    engine::World& world = field.world();
    Handle<SceneObject> bobber = world.CreateObject("Bobber" + std::to_string(index), &field);
    bobber->transform().SetLocalPosition(at);
    bobber->SetTag(PopupBobbingBobberBonusScript::kBobberTag);
    Handle<BouncingBobberScript> script = bobber->AddComponent<BouncingBobberScript>();

    // What a lift raises: the float and, below it on the line, the catch or the bare hook.
    Handle<SceneObject> lift = world.CreateObject("Lift", bobber.get());
    Handle<engine::Animation> nibbleA;
    script->bobberModel = AddModel(*lift, nibbleA);
    script->nibbleAnimationA = nibbleA;
    script->nibbleAnimationB = AddRipple(*bobber);
    Handle<SceneObject> catchDisplay = world.CreateObject("CatchDisplay", lift.get());
    Shape(*catchDisplay, "Line", {0.0f, -1.1f, 0.0f}, {0.04f, 0.7f, 0.04f}, kLineColor,
          RenderShape::Cylinder);
    // The fish of kind k ends up at index k of fishModels and takes its colour from the same index
    // of kFishColors, so the colours need an entry for each kind.
    for (int kind = 0; kind < BouncingBobberScript::MAX_NUM_FISH_TYPES; ++kind) {
        const float length = kind == BouncingBobberScript::FISH_TYPE_CRAPPIE ? 1.4f : 2.0f;
        Handle<SceneObject> fish =
            Shape(*catchDisplay, "Fish" + std::to_string(kind), {0.0f, -2.6f, 0.0f},
                  {0.6f, length, 0.45f}, kFishColors[kind], RenderShape::Sphere);
        // The fish and their parent both start inactive, so showing a catch takes two steps: the
        // display and the fish of that kind.
        fish->SetActive(false);
        script->fishModels.push_back(fish);
    }
    catchDisplay->SetActive(false);
    script->catchDisplay = catchDisplay;
    Handle<SceneObject> miss = world.CreateObject("MissDisplay", lift.get());
    Shape(*miss, "Line", {0.0f, -1.1f, 0.0f}, {0.04f, 0.7f, 0.04f}, kLineColor,
          RenderShape::Cylinder);
    Shape(*miss, "Hook", {0.0f, -1.9f, 0.0f}, {0.25f, 0.25f, 0.08f}, kLineColor,
          RenderShape::Box);
    miss->SetActive(false);
    script->missDisplay = miss;
    for (int drop = 0; drop < 3; ++drop) {
        // The offsets come out at -0.8, 0.0 and 0.8 for drops 0, 1 and 2, a row across the bobber.
        Handle<SceneObject> splash =
            Shape(*bobber, "Splash" + std::to_string(drop),
                  {-0.8f + 0.8f * static_cast<float>(drop), 0.4f, 0.0f}, {0.25f, 0.25f, 0.25f},
                  kRippleColor, RenderShape::Sphere);
        splash->SetActive(false);
        script->catchExtras.push_back(splash);
    }

    engine::AnimationClip liftUp;
    liftUp.length = 0.4f;
    // Fires at the clip's last instant, when the rise is complete; it has to move along with the
    // length and the last key.
    liftUp.events = {{0.4f, "LiftUpAnimationComplete", {}}};
    engine::AnimationCurve rise;
    rise.property = engine::AnimatedProperty::LocalPosition;
    // A rise of 3.2 takes a fish from -2.6 to 0.6 and the hook from -1.9 to 1.3, so both end up
    // above the ripple.
    rise.keys = {{0.0f, glm::vec4(0.0f)}, {0.4f, glm::vec4(0.0f, 3.2f, 0.0f, 0.0f)}};
    liftUp.curves.push_back(std::move(rise));
    Handle<engine::Animation> liftAnimation = lift->AddComponent<engine::Animation>();
    liftAnimation->AddState(BouncingBobberScript::kLiftUpState, std::move(liftUp));
    // The event is raised on Lift but the script sits on the bobber, so the relay passes this name
    // on. The clip's event and the forwarded name have to be spelled alike.
    Handle<AnimationEventRelay> relay = lift->AddComponent<AnimationEventRelay>();
    relay->target = bobber;
    relay->Forward("LiftUpAnimationComplete");
    script->liftUpAnimation = liftAnimation;

    // Easier to hit than the float is to see.
    Handle<SceneObject> hitbox = world.CreateObject("Hitbox", bobber.get());
    hitbox->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    // The tag and the collider are on this child, so from a hit the script is found on the parent.
    hitbox->SetTag(PopupBobbingBobberBonusScript::kBobberColliderTag);
    hitbox->AddComponent<engine::SphereCollider>()->SetRadius(1.6f);

    // No height part, so a shifted bobber stays at water level.
    script->placementJitter = {1.0f, 0.0f, 1.0f};
    script->bobSpeed = 140.0f;
    script->bobHeight = 0.12f;
    script->tiltAngle = 8.0f;
}

}  // namespace

void RegisterBobbingBobberTemplates(engine::World& world) {
    // The lambdas capture nothing, so they stay valid after this function returns.
    world.resources().RegisterTemplate(kBobberFieldTemplate, [](SceneObject& field) {
        int index = 0;
        for (const glm::vec3& at : kBobberPlaces) AddBobber(field, index++, at);
    });
    world.resources().RegisterTemplate(kBobberScoreTemplate, [](SceneObject& score) {
        AddScorePopupParts(score, "OrbImage");
    });
}

Handle<PopupBobbingBobberBonusScript> BuildBobbingBobberBonusPopup(SceneObject& parent) {
    RegisterBobbingBobberTemplates(parent.world());
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BobbingBobberBonusPopup);
    // The lake shows through: the popup's own cover stays clear.
    if (auto cover = root->GetComponent<engine::Image>()) cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Handle<PopupBobbingBobberBonusScript> popup =
        root->AddComponent<PopupBobbingBobberBonusScript>();
    Handle<SceneObject> hud = Element(*root, "PlayHud", {0.0f, 700.0f}, {900.0f, 120.0f});
    AddText(*hud, "Title", "RARIDIZ URAZER", {0.0f, 60.0f}, {900.0f, 90.0f}, 56);
    Handle<engine::Text> timer = AddText(*hud, "TimerText", "", {0.0f, -30.0f}, {900.0f, 80.0f}, 56);
    // On the root and not in the HUD, so that the words can show while the HUD is hidden; the same
    // goes for the end words below.
    Handle<engine::Text> countdown =
        AddText(*root, "CountdownText", "", {0.0f, 0.0f}, {900.0f, 200.0f}, 120);
    countdown->gameObject().SetActive(false);
    Handle<engine::Text> gameOver =
        AddText(*root, "GameOverText", "", {0.0f, 0.0f}, {900.0f, 200.0f}, 90);
    gameOver->gameObject().SetActive(false);
    popup->playHud = hud;
    popup->timerText = timer;
    popup->countdownText = countdown;
    popup->gameOverText = gameOver;
    popup->bobberFieldTemplate = kBobberFieldTemplate;
    popup->scorePopupTemplate = kBobberScoreTemplate;
    // The first three names are ones RegisterTimedRoundSounds ties to sounds. The fourth replaces
    // the default WelcomeFadeOutComplete, so the end of the welcome arrives under a different
    // message.
    AddRoundFrame(*root, *popup, "RARIDIZ URAZER!",
                  {"PlayStartSound", "PlayHitSound", "PlayEndSound", "WelcomeAnimationComplete"});
    // Has to follow AddRoundFrame, which creates the round animation that this state is added to.
    AddGameOverAnimation(*popup, PopupBobbingBobberBonusScript::kGameOverState,
                         "GameOverAnimationStart", "GameOverAnimationComplete");
    hud->SetActive(false);
    return popup;
}
