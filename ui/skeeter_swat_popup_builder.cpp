/*
 * Assembles the skeeter-swatting popup in code and registers the templates it names: the arena,
 * the mosquito and the score pop-up. The popup builder registers them first, then lays out the
 * screen parts and hands them to the popup script through its fields. The clips made here drive
 * the components of the round's pieces: state names come from constants in those classes, and
 * event names must match the messages their constructors register, or a piece would never be
 * destroyed or armed again.
 */
#include "ui/skeeter_swat_popup_builder.h"

#include <glm/vec4.hpp>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/resources.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_pointer_down_handler.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/ui_effect_move_around.h"
#include "ui/bonus_round_popup_builders.h"
#include "ui/popup_parts.h"
#include "ui/scene_shapes.h"
#include "ui/skeeter_swat_pieces.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using popup_parts::AddText;
using popup_parts::PopupRoot;
using scene_shapes::Shape;
using ui_parts::Element;

constexpr glm::vec4 kBobberRed{0.85f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kBobberWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr glm::vec4 kMosquitoColor{0.15f, 0.12f, 0.1f, 1.0f};

// A bobber low in the view that kicks back towards the eye on every shot.
void AddArenaBobber(SceneObject& eye, const Handle<engine::Camera>& camera) {
    // The bobber is a child of the camera's object, so its position is relative to the eye: 0.9 to
    // the side, 1.7 down and 7 ahead, wherever the arena stands.
    Handle<SceneObject> bobber = eye.world().CreateObject("Bobber", &eye);
    const glm::vec3 rest{0.9f, -1.7f, 7.0f};
    bobber->transform().SetLocalPosition(rest);
    bobber->transform().SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
    // The parts are placed around the bobber's own origin, so the one position curve below moves
    // them all together.
    Shape(*bobber, "Top", {0.0f, 0.18f, 0.0f}, {0.5f, 0.36f, 0.5f}, kBobberRed,
          engine::RenderShape::Sphere);
    Shape(*bobber, "Bottom", {0.0f, -0.18f, 0.0f}, {0.5f, 0.36f, 0.5f}, kBobberWhite,
          engine::RenderShape::Sphere);
    Shape(*bobber, "Stem", {0.0f, 0.45f, 0.0f}, {0.06f, 0.3f, 0.06f}, kBobberRed,
          engine::RenderShape::Cylinder);
    engine::AnimationClip recoil;
    recoil.length = 0.25f;
    // The event sits at the very end of the clip. The bobber script stays disarmed until it
    // arrives, so this time also sets how soon the next shot can follow.
    recoil.events = {{0.25f, "RecoilComplete", {}}};
    engine::AnimationCurve kick;
    kick.property = engine::AnimatedProperty::LocalPosition;
    // The keys hold whole positions, not offsets, so each one includes the rest position. The kick
    // peaks at 0.06 s at (0.9, -1.55, 6.4) and takes the remaining 0.19 s to return.
    kick.keys = {{0.0f, glm::vec4(rest, 0.0f)},
                 {0.06f, glm::vec4(rest + glm::vec3(0.0f, 0.15f, -0.6f), 0.0f)},
                 {0.25f, glm::vec4(rest, 0.0f)}};
    recoil.curves.push_back(std::move(kick));
    Handle<engine::Animation> animation = bobber->AddComponent<engine::Animation>();
    animation->AddState(SkeetBobberBonusScript::kRecoilState, std::move(recoil));
    Handle<SkeetBobberBonusScript> script = bobber->AddComponent<SkeetBobberBonusScript>();
    // The script's game manager is left unset here; its Start looks it up.
    script->recoilAnimation = animation;
    script->bobberCamera = camera;
}

}  // namespace

void RegisterSkeeterSwatTemplates(engine::World& world) {
    // The template functions capture nothing and build only from the object they are given, so
    // they do not depend on the popup that registered them.
    world.resources().RegisterTemplate(kSkeeterArenaTemplate, [](SceneObject& arena) {
        Handle<SceneObject> eye = arena.world().CreateObject("ArenaCamera", &arena);
        Handle<engine::Camera> camera = eye->AddComponent<engine::Camera>();
        camera->SetDepth(1.0f);
        AddArenaBobber(*eye, camera);
    });
    world.resources().RegisterTemplate(kMosquitoTemplate, [](SceneObject& mosquito) {
        mosquito.SetName("Mosquito");
        Handle<engine::RectTransform> rect = engine::RectTransform::Ensure(mosquito);
        rect->SetSizeDelta({130.0f, 130.0f});
        Handle<engine::Image> image = mosquito.AddComponent<engine::Image>();
        image->SetColor(kMosquitoColor);
        Handle<engine::Button> button = mosquito.AddComponent<engine::Button>();
        button->SetTargetGraphic(image);
        Handle<UIEffectMoveAround> wobble = mosquito.AddComponent<UIEffectMoveAround>();
        wobble->effectTarget = rect;
        mosquito.AddComponent<engine::PointerDownHandler>();
        // Off it goes: up and away, shrinking; the end takes it off the screen for good.
        engine::AnimationClip flyAway;
        flyAway.length = 0.5f;
        // GotAway destroys the mosquito at this moment. One that nobody swats is therefore on the
        // screen for about 3.5 s: three seconds of life, then this half second.
        flyAway.events = {{0.5f, "GotAway", {}}};
        engine::AnimationCurve shrink;
        shrink.property = engine::AnimatedProperty::LocalScale;
        // Scale is the clip's only curve, from full size to a tenth, so the position is left to
        // the wobble.
        shrink.keys = {{0.0f, glm::vec4(1.0f)}, {0.5f, glm::vec4(0.1f)}};
        flyAway.curves.push_back(std::move(shrink));
        Handle<engine::Animation> animation = mosquito.AddComponent<engine::Animation>();
        animation->AddState(MosquitoScript::kFlyAwayState, std::move(flyAway));
        // MosquitoScript enables the animation just before playing it, when the mosquito's time is
        // up.
        animation->SetEnabled(false);
        Handle<MosquitoScript> script = mosquito.AddComponent<MosquitoScript>();
        script->flyAwayAnimation = animation;
    });
    world.resources().RegisterTemplate(kSkeeterScoreTemplate, [](SceneObject& score) {
        AddScorePopupParts(score, "OrbImage");
        engine::AnimationClip rise;
        rise.length = 0.8f;
        rise.events = {{0.8f, "DestroyObject", {}}};
        engine::AnimationCurve pop;
        pop.property = engine::AnimatedProperty::LocalScale;
        // The pop-up overshoots to 1.2 at 0.15 s and settles at full size by 0.3 s, which leaves
        // half a second to read it before DestroyObject fires at 0.8 s.
        pop.keys = {{0.0f, glm::vec4(0.4f)}, {0.15f, glm::vec4(1.2f)}, {0.3f, glm::vec4(1.0f)}};
        rise.curves.push_back(std::move(pop));
        Handle<engine::Animation> animation = score.AddComponent<engine::Animation>();
        animation->AddState(SkeeterScoreScript::kRiseState, std::move(rise));
        score.AddComponent<SkeeterScoreScript>()->riseAnimation = animation;
    });
}

Handle<PopupSkeeterSwatBonusScript> BuildSkeeterSwatBonusPopup(SceneObject& parent) {
    // The popup only stores the template names, so the templates have to be registered before it
    // instantiates any of them.
    RegisterSkeeterSwatTemplates(parent.world());
    Handle<SceneObject> root = PopupRoot(parent, SceneName::SkeeterSwatBonusPopup);
    // The lake shows through: the popup's own cover stays clear.
    if (auto cover = root->GetComponent<engine::Image>()) cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Handle<PopupSkeeterSwatBonusScript> popup =
        root->AddComponent<PopupSkeeterSwatBonusScript>();
    Handle<SceneObject> area = Element(*root, "MosquitoArea", {0.0f, 100.0f}, {900.0f, 500.0f});
    area->SetTag(PopupSkeeterSwatBonusScript::kMosquitoAreaTag);
    Handle<SceneObject> hud = Element(*root, "PlayHud", {0.0f, 700.0f}, {900.0f, 120.0f});
    AddText(*hud, "Title", "DORORAR EDOR", {0.0f, 60.0f}, {900.0f, 90.0f}, 56);
    Handle<engine::Text> timer = AddText(*hud, "TimerText", "", {0.0f, -30.0f}, {900.0f, 80.0f}, 56);
    Handle<engine::Text> countdown =
        AddText(*root, "CountdownText", "", {0.0f, 0.0f}, {900.0f, 200.0f}, 120);
    // The countdown and the game-over words share the centre of the screen, so both start inactive
    // and must not be shown together.
    countdown->gameObject().SetActive(false);
    Handle<engine::Text> gameOver =
        AddText(*root, "GameOverText", "", {0.0f, 0.0f}, {900.0f, 200.0f}, 110);
    gameOver->gameObject().SetActive(false);
    popup->mosquitoArea = area;
    popup->playHud = hud;
    popup->timerText = timer;
    popup->countdownText = countdown;
    popup->gameOverText = gameOver;
    popup->arenaTemplate = kSkeeterArenaTemplate;
    popup->mosquitoTemplate = kMosquitoTemplate;
    popup->scorePopupTemplate = kSkeeterScoreTemplate;
    AddRoundFrame(*root, *popup, "DORORAR EDOR!");
    AddGameOverAnimation(*popup, PopupSkeeterSwatBonusScript::kGameOverState,
                         "GameOverAnimationStart", "GameOverAnimationComplete");
    // The popup opens on its welcome panel, so the clock and the mosquitoes' area stay off until
    // the round needs them.
    hud->SetActive(false);
    area->SetActive(false);
    return popup;
}
