#include "ui/orbs_popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "ui/popup_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using popup_parts::AddButton;
using popup_parts::AddText;
using popup_parts::kButtonSize;
using popup_parts::Panel;
using popup_parts::Picture;
using popup_parts::PopupRoot;

constexpr glm::vec4 kOrbColor{0.55f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kShadowColor{0.0f, 0.0f, 0.0f, 0.6f};

// A text over its shadow, a few pixels down and right.
Handle<engine::Text> ShadowedText(SceneObject& parent, const std::string& name, glm::vec2 offset,
                                  glm::vec2 size, int fontSize, Handle<engine::Text>& shadow) {
    shadow = AddText(parent, name + "Shadow", "", offset + glm::vec2(4.0f, -4.0f), size, fontSize);
    shadow->SetColor(kShadowColor);
    return AddText(parent, name, "", offset, size, fontSize);
}

}  // namespace

Handle<PopupWatchedAdForOrbsScript> BuildWatchedAdForOrbsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::WatchedAdForOrbsPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<PopupWatchedAdForOrbsScript> popup = root->AddComponent<PopupWatchedAdForOrbsScript>();
    popup->titleText =
        ShadowedText(*panel, "Title", {0.0f, 250.0f}, {820.0f, 100.0f}, 56, popup->titleShadowText);
    Picture(*panel, "OrbIcon", {0.0f, 90.0f}, {140.0f, 140.0f}, kOrbColor);
    popup->messageText = ShadowedText(*panel, "Message", {0.0f, -70.0f}, {820.0f, 120.0f}, 42,
                                      popup->messageShadowText);
    popup->okButton =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -260.0f}, kButtonSize, "ButtonPressedOk")
            ->gameObject()
            .handle();
    popup->waitingIndicator =
        AddText(*panel, "Waiting", "...", {0.0f, -260.0f}, {400.0f, 100.0f}, 60)
            ->gameObject()
            .handle();
    return popup;
}
