// The server's message of the day, with an optional link to a store page.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/game_manager_script.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class PopupServerMessageScript : public GenericPopupScript {
  public:
    // What the message's link type makes of the buttons, on the store the game came from.
    struct Layout {
        bool okShown = true;
        bool linkShown = false;
        bool secondShown = false;
        // Index into linkLabels; none leaves the label as it was.
        std::optional<int> label;
    };
    // Link types the server sends: this game's page to rate it or update it, the maker's other
    // game.
    static constexpr int kLinkRate = 1;
    static constexpr int kLinkUpdate = 2;
    static constexpr int kLinkOtherGame = 3;

    static Layout LayoutFor(AndroidMarketPlace marketplace, int linkType);

    PopupServerMessageScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedOk();
    void ButtonPressedGotoRatePage();

    // ===== Scene values =====
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> bodyText;
    engine::Handle<engine::SceneObject> linkButton;
    engine::Handle<engine::Text> linkLabel;
    engine::Handle<engine::SceneObject> secondButton;
    engine::Handle<engine::SceneObject> okButtonObject;

    // ===== This opening =====
    bool closeRequested = false;
    AndroidMarketPlace marketplace = AndroidMarketPlace::Unknown;

    const std::array<std::string, 3> linkLabels;

  private:
    // The link type of the message on show, as the game settings gave it at opening.
    int linkType_ = 0;
};
