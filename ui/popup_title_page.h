// The title page shown once per run before anything else opens; it can lead to how to play.
#pragma once

#include "ui/generic_popup_script.h"

class PopupTitlePage : public GenericPopupScript {
  public:
    PopupTitlePage();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    // The title page exists once per run: closing destroys it.
    void PopupCleanup() override;

    // An event of the page's entry animation.
    void StartMusic();
    void ButtonPressedOk();
    void ButtonPressedHowToPlay();
    // The close handler of the how-to-play pages.
    void HowToPlayPageClosed(engine::Transform& page);

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> titleContent;
    engine::Handle<engine::SceneObject> howToPlayButton;
    // A scene effect that runs while the page is up; may be absent.
    engine::Handle<engine::Component> titleEffect;

    // ===== This opening =====
    bool closeRequested = false;
};
