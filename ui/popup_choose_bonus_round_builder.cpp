/*
 * Builds the bonus-round page, a panel with a title and one button per round type, and gives the
 * script each button and its place so that the script can later hide buttons and move the rest up.
 */
#include "ui/popup_choose_bonus_round_builder.h"

#include <array>
#include <cstddef>
#include <string>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "ui/popup_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;

// By round type; entry 0 is no round.
constexpr std::array<const char*, kNumBonusRoundTypes> kRoundLabels = {
    "", "RARIDIZ URAZER", "TARGET TIME", "DORORAR EDOR", "BIG SPIN", "VIVUV AZU RERE"};

}  // namespace

Handle<PopupChooseBonusRoundScript> BuildChooseBonusRoundPopup(SceneObject& parent) {
    using namespace popup_parts;
    Handle<SceneObject> root = PopupRoot(parent, SceneName::ChooseBonusRoundPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1300.0f});
    AddText(*panel, "Title", "Bonus Round!", {0.0f, 540.0f}, {820.0f, 110.0f}, 64);
    AddText(*panel, "Subtitle", "Choose a round to play", {0.0f, 440.0f}, {820.0f, 70.0f}, 40);

    Handle<PopupChooseBonusRoundScript> popup = root->AddComponent<PopupChooseBonusRoundScript>();
    for (int type = 1; type < kNumBonusRoundTypes; ++type) {
        const std::string n = std::to_string(type);
        // Rows stand 160 apart from the top: type 1 at y 300, type 5 at -340. Places are stored
        // from index 0, while roundButtons is indexed by the type itself.
        const glm::vec2 place{0.0f, 300.0f - 160.0f * static_cast<float>(type - 1)};
        // The message name must match the one the script's constructor registers for the same
        // type.
        Handle<engine::Button> button = AddButton(
            *panel, *root, "RoundButton" + n, kRoundLabels[static_cast<std::size_t>(type)], place,
            {700.0f, 130.0f}, "ButtonPressedRound" + n);
        popup->buttonPlaces.push_back(place);
        popup->roundButtons[static_cast<std::size_t>(type)] = button->gameObject().handle();
    }
    return popup;
}
