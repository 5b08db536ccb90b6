// The battle-begins announcement: an animation names both anglers and closes itself; for a
// tournament battle it schedules the battle-ended notice as it goes.
#pragma once

#include "ui/generic_popup_script.h"

class PopupBattleBeginsScript : public GenericPopupScript {
  public:
    PopupBattleBeginsScript();

    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void PopupCleanup() override;
    void Update() override;

    // Events of the popup's animation.
    void PlayBattleBeginSound();
    void PlayHitSound();
    void PlayBattleEndSound();
    void PlayEnteredTournamentBeginSound();
    void AnimationCompleteEvent();

    // ===== Scene values =====
    // 0 the battle-begins popup; 1 another popup of the scene built on this class.
    int beginsMode = 0;
    engine::Handle<engine::Text> playerNameText;
    engine::Handle<engine::Text> opponentNameText;
    engine::Handle<engine::SceneObject> extraObject;

    // ===== This opening =====
    bool closeRequested = false;
};
