/*
 * Assembles the Target Time popup and the pieces it needs at play time. BuildTargetTimeBonusPopup
 * first registers three templates, then builds the on-screen parts and hands their handles and the
 * template names to the popup script. The range template holds the 3-D side: a variant for each
 * difficulty, each with its own camera and a group of targets made by AddTarget. Variants, target
 * faces, the HUD, the countdown and the game-over text start inactive, and the names, tags and
 * handles set here tie them to the scripts.
 */
#include "ui/target_time_popup_builder.h"

#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/hidden_string.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "ui/bonus_round_popup_builders.h"
#include "ui/popup_parts.h"
#include "ui/scene_shapes.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using popup_parts::AddText;
using popup_parts::PopupRoot;
using scene_shapes::Shape;
using ui_parts::Element;

// Where one target stands and how it behaves: x within the group, the kinds it may draw, and the
// side it swings to. The length of the kinds list picks the rule DrawTargetKind applies.
struct TargetPlace {
    float x = 0.0f;
    std::vector<int> kinds;
    int side = TargetScript::SWING_LEFT;
};

void AddTarget(SceneObject& group, int index, const TargetPlace& place) {
    Handle<SceneObject> object =
        group.world().CreateObject("Target" + std::to_string(index), &group);
    // Only x is settled here. TargetScript rewrites y as it plays, and since post, face, ring and
    // collider all belong to this object, they slide together.
    object->transform().SetLocalPosition({place.x, 0.0f, 0.0f});
    object->SetTag(PopupTargetTimeBonusScript::TargetTag());
    // The collider is there even while the face is hidden; TargetHit turns down hits outside the
    // open state.
    Handle<engine::BoxCollider> collider = object->AddComponent<engine::BoxCollider>();
    collider->SetSize({1.6f, 1.6f, 0.3f});
    Shape(*object, "Post", {0.0f, -1.5f, 0.1f}, {0.15f, 1.5f, 0.15f}, {0.4f, 0.3f, 0.2f, 1.0f},
          engine::RenderShape::Cylinder);
    Handle<SceneObject> face = Shape(*object, "Face", {0.0f, 0.0f, 0.0f}, {1.6f, 1.6f, 0.1f},
                                     {1.0f, 1.0f, 1.0f, 1.0f}, engine::RenderShape::Cylinder);
    Handle<SceneObject> ring = Shape(*object, "Ring", {0.0f, 0.0f, 0.05f}, {1.8f, 1.8f, 0.05f},
                                     {0.8f, 0.1f, 0.1f, 1.0f}, engine::RenderShape::Cylinder);
    // The pieces hang under the face, so hiding the face hides them too. The ring is a sibling and
    // therefore goes to faceExtraObject below.
    Handle<SceneObject> pieces = group.world().CreateObject("Pieces", face.get());
    // Each tag must match what KindTag returns in the target script, or ShowKindPieces would leave
    // that kind with a blank face.
    const struct {
        const char* name;
        std::string tag;
        glm::vec4 color;
    } kKinds[] = {{"Coin", engine::HiddenString("TargetCoin").Reveal(), {1.0f, 0.82f, 0.2f, 1.0f}},
                  {"Gem", engine::HiddenString("TargetGem").Reveal(), {0.55f, 0.35f, 1.0f, 1.0f}},
                  {"X", engine::HiddenString("TargetX").Reveal(), {0.1f, 0.1f, 0.1f, 1.0f}}};
    for (const auto& kind : kKinds) {
        Handle<SceneObject> piece =
            Shape(*pieces, kind.name, {0.0f, 0.0f, -0.6f}, {0.6f, 0.6f, 0.2f}, kind.color,
                  engine::RenderShape::Sphere);
        piece->SetTag(kind.tag);
    }
    Handle<TargetScript> target = object->AddComponent<TargetScript>();
    target->minSpeed = 0.8f;
    target->maxSpeed = 1.6f;
    target->topY = 2.0f;
    target->bottomY = -2.0f;
    target->swingSide = place.side;
    target->faceObject = face;
    target->faceExtraObject = ring;
    target->piecesRootA = pieces;
    target->allowedKinds = place.kinds;
    target->openClip = AUDIO_CLIP_BONUS_ROUND_CLOCK_TICK;
    target->closeClip = AUDIO_CLIP_BONUS_ROUND_CLOCK_TICK;
    // A fresh target looks shut, as opening is the one step that turns the face on.
    face->SetActive(false);
    ring->SetActive(false);
}

// Builds one difficulty under the range, with targets numbered from 0 in the order of the list.
// The variant and group names come from the popup script, so a change there carries over here.
void AddVariant(SceneObject& range, int sceneType, const std::vector<TargetPlace>& places) {
    Handle<SceneObject> variant =
        range.world().CreateObject(PopupTargetTimeBonusScript::VariantName(sceneType), &range);
    Handle<SceneObject> eye = range.world().CreateObject("RangeCamera", variant.get());
    eye->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    Handle<engine::Camera> camera = eye->AddComponent<engine::Camera>();
    camera->SetDepth(1.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.35f, 0.55f, 0.35f, 1.0f});
    Shape(*variant, "Backdrop", {0.0f, 0.0f, 4.0f}, {30.0f, 20.0f, 0.1f}, {0.3f, 0.45f, 0.3f, 1.0f},
          engine::RenderShape::Box);
    Handle<SceneObject> group =
        range.world().CreateObject(PopupTargetTimeBonusScript::TargetGroupName(), variant.get());
    for (std::size_t i = 0; i < places.size(); ++i) {
        AddTarget(*group, static_cast<int>(i), places[i]);
    }
    // The variants stand in the same spot, so each starts off, and its camera and targets with it,
    // until it is switched on.
    variant->SetActive(false);
}

}  // namespace

// Registers the score pop-up and hit effect templates as well as the range.
void RegisterTargetRangeTemplate(engine::World& world) {
    world.resources().RegisterTemplate(kTargetRangeTemplate, [](SceneObject& range) {
        range.transform().SetPosition(kTargetRangePosition);
        const std::vector<int> all = {TARGET_TYPE_COIN, TARGET_TYPE_GEM, TARGET_TYPE_X};
        // With just these two kinds, gemChance decides between them and an X cannot come up.
        const std::vector<int> coinGem = {TARGET_TYPE_COIN, TARGET_TYPE_GEM};
        using T = TargetScript;
        // An X can appear on one target of three here, on two of four at medium and on all four at
        // hard.
        AddVariant(range, PopupTargetTimeBonusScript::SCENE_TYPE_EASY,
                   {{-3.0f, coinGem, T::SWING_LEFT},
                    {0.0f, all, T::SWING_RIGHT},
                    {3.0f, coinGem, T::SWING_RIGHT}});
        AddVariant(range, PopupTargetTimeBonusScript::SCENE_TYPE_MEDIUM,
                   {{-4.0f, all, T::SWING_LEFT},
                    {-1.3f, coinGem, T::SWING_LEFT},
                    {1.3f, all, T::SWING_RIGHT},
                    {4.0f, coinGem, T::SWING_RIGHT}});
        AddVariant(range, PopupTargetTimeBonusScript::SCENE_TYPE_HARD,
                   {{-4.5f, all, T::SWING_LEFT},
                    {-1.5f, all, T::SWING_LEFT},
                    {1.5f, all, T::SWING_RIGHT},
                    {4.5f, all, T::SWING_RIGHT}});
    });
    world.resources().RegisterTemplate(kTargetScoreTemplate, [](SceneObject& score) {
        AddScorePopupParts(score, "GemImage");
    });
    world.resources().RegisterTemplate(kTargetHitEffectTemplate, [](SceneObject& effect) {
        Handle<engine::ParticleSystem> burst = effect.AddComponent<engine::ParticleSystem>();
        burst->SetLoop(false);
        burst->SetDuration(0.4f);
        burst->SetStartLifetime(0.4f);
        burst->SetBurstCount(20);
        burst->SetStartColor({1.0f, 0.9f, 0.5f, 1.0f});
    });
}

Handle<PopupTargetTimeBonusScript> BuildTargetTimeBonusPopup(SceneObject& parent) {
    RegisterTargetRangeTemplate(parent.world());
    Handle<SceneObject> root = PopupRoot(parent, SceneName::TargetTimeBonusPopup);
    // The range shows through: the popup's own cover stays clear.
    if (auto cover = root->GetComponent<engine::Image>()) cover->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Handle<PopupTargetTimeBonusScript> popup = root->AddComponent<PopupTargetTimeBonusScript>();
    Handle<SceneObject> scores = Element(*root, "ScoreParent", {0.0f, 0.0f}, {0.0f, 0.0f});
    Handle<SceneObject> hud = Element(*root, "PlayHud", {0.0f, 700.0f}, {900.0f, 120.0f});
    AddText(*hud, "Title", "TARGET TIME", {0.0f, 60.0f}, {900.0f, 90.0f}, 56);
    Handle<engine::Text> rounds =
        AddText(*hud, "RoundsText", "", {0.0f, -30.0f}, {900.0f, 80.0f}, 44);
    // Placed on the root rather than the HUD, so it and the game-over text can show while the HUD
    // is hidden.
    Handle<engine::Text> countdown =
        AddText(*root, "CountdownText", "", {0.0f, 0.0f}, {900.0f, 200.0f}, 120);
    countdown->gameObject().SetActive(false);
    Handle<engine::Text> gameOver =
        AddText(*root, "GameOverText", "GAME OVER", {0.0f, 0.0f}, {900.0f, 200.0f}, 110);
    gameOver->gameObject().SetActive(false);
    popup->playHud = hud;
    popup->roundsText = rounds;
    popup->countdownText = countdown;
    popup->gameOverText = gameOver->gameObject().handle();
    popup->scoreParent = scores;
    popup->rangeTemplate = kTargetRangeTemplate;
    popup->scorePopupTemplate = kTargetScoreTemplate;
    popup->hitEffectTemplate = kTargetHitEffectTemplate;
    AddRoundFrame(*root, *popup, "TARGET TIME!");
    AddGameOverAnimation(*popup, PopupTargetTimeBonusScript::kGameOverState, "GameOverStart",
                         "GameOverComplete");
    hud->SetActive(false);
    return popup;
}
