// Scene helpers: each builds one popup's object tree under a parent the scene builder gives, named
// as the game manager and the popup base look them up, inactive (closed) and wired to its handlers.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_enter_nickname_script.h"
#include "ui/popup_first_fish_today_script.h"
#include "ui/popup_lake_unlocked_exciter.h"
#include "ui/popup_quit_game_script.h"
#include "ui/popup_server_connect_failed_script.h"
#include "ui/popup_server_message_script.h"
#include "ui/popup_title_page.h"

// Every popup's own object covers its parent (the canvas, or a popup layer that covers it) with a
// clear image that takes touches, so nothing under an open popup is hit; its panel, texts and
// buttons are children. Build popups after the shared backdrop, so that they draw over it, and
// before the game manager wakes, so that it finds them.

// The dimmer shown behind popups that have no backdrop of their own; hidden until one opens.
engine::Handle<engine::SceneObject> BuildSharedBackdrop(engine::SceneObject& parent);

engine::Handle<PopupQuitGameScript> BuildQuitGamePopup(engine::SceneObject& parent);
engine::Handle<PopupFirstFishTodayScript> BuildFirstFishTodayPopup(engine::SceneObject& parent);
engine::Handle<PopupServerMessageScript> BuildServerMessagePopup(engine::SceneObject& parent);
// Its settings-received button reconnects (the game was running and can pick up again); its
// no-settings button quits.
engine::Handle<PopupServerConnectFailedScript> BuildServerConnectFailedPopup(
    engine::SceneObject& parent);
// With its own backdrop, and an entry animation that starts the title music.
engine::Handle<PopupTitlePage> BuildTitlePage(engine::SceneObject& parent);
// Its animation plays each time it opens and ends in ExciterComplete, which closes it.
engine::Handle<PopupLakeUnlockedExciter> BuildLakeUnlockedExciter(engine::SceneObject& parent);
// The nickname entry: its message, the field the keyboard types into, OK (named OkButton, as
// every popup's confirm button), quit and the waiting indicator shown while the server answers.
engine::Handle<PopupEnterNicknameScript> BuildEnterNicknamePopup(engine::SceneObject& parent);
