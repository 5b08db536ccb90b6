// The news that the running talent upgrade has finished: raises the level, and in the talent
// tutorial leads on to its last page.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "ui/generic_popup_script.h"

class ImageArrayScript;

class PopupTalentUpgradeCompleteScript : public GenericPopupScript {
  public:
    PopupTalentUpgradeCompleteScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    // The launch parameter is not read: the running upgrade is the one that finished.
    void PopupInitialize(const engine::MessageArg& launch) override;

    void ButtonPressedOk();

    // ===== Scene parts (set by the scene; the icon is found among the children) =====
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::SceneObject> okGroup;
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<ImageArrayScript> talentIcon;

    bool closing = false;
    bool openTutorialOnClose = false;
};
