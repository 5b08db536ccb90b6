// The popup that confirms refilled casts: it adds one video's casts to the profile, asks for a
// statistics upload and, once OK was pressed, closes only after that upload has gone through.
#pragma once

#include <cstdint>
#include <string>

#include "ui/generic_popup_script.h"

class PopupHeartsReplenishedScript : public GenericPopupScript {
  public:
    // Why it opened, as its launch value.
    static constexpr int kFromVideo = 0;
    static constexpr int kFromOrbs = 1;

    PopupHeartsReplenishedScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;

    void ButtonPressedOk();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> okButtonObject;
    engine::Handle<engine::SceneObject> savingIndicator;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Text> cheerText;
    engine::Handle<engine::Text> hiddenText;

    // ===== This opening =====
    bool okPressed = false;

  private:
    // The casts the out-of-casts popup counted for this reason; 0 without that popup.
    std::int64_t CastsShown(int reason) const;
    void SendOpenedEvent(const std::string& name, const std::string& key) const;
};
