/*
 * Builds popups in code instead of loading them: each popup builder makes a root under the given
 * parent, lays out texts and buttons, adds the popup's script to the root and returns that
 * script's handle. Buttons are given the root and the name of a message, so button and script are
 * tied by that string alone. Where a script changes its parts while running, the builder stores
 * their handles in the script's fields after adding it. Two popups also get an animation whose
 * timed events are named in the same way.
 */
#include "ui/popup_builders.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/ui_text_input.h"
#include "engine/world.h"
#include "ui/popup_names.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;

using popup_parts::AddButton;
using popup_parts::AddText;
using popup_parts::Cover;
using popup_parts::kButton;
using popup_parts::kButtonSize;
using popup_parts::kDimmer;
using popup_parts::Panel;
using popup_parts::PopupRoot;
using ui_parts::Element;

}  // namespace

// Built switched off, so it stays unseen until the holder of the returned handle switches it on.
Handle<SceneObject> BuildSharedBackdrop(SceneObject& parent) {
    Handle<SceneObject> backdrop =
        Cover(parent, SceneObjectName(SceneName::SharedBackdrop), kDimmer);
    backdrop->SetActive(false);
    return backdrop;
}

// The text never changes and the script is handed no parts, so the two message names are all that
// ties the buttons to it.
Handle<PopupQuitGameScript> BuildQuitGamePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::QuitGamePopup);
    Handle<SceneObject> panel = Panel(*root, {860.0f, 560.0f});
    AddText(*panel, "Question", "Are you sure you want to quit?", {0.0f, 90.0f}, {760.0f, 220.0f},
            52);
    AddButton(*panel, *root, "YesButton", "YES", {-190.0f, -170.0f}, kButtonSize,
              "ButtonPressedYes");
    AddButton(*panel, *root, "NoButton", "NO", {190.0f, -170.0f}, kButtonSize, "ButtonPressedNo");
    return root->AddComponent<PopupQuitGameScript>();
}

// Fixed words and a single button; nothing has to be stored in the script.
Handle<PopupFirstFishTodayScript> BuildFirstFishTodayPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::FirstFishTodayPopup);
    Handle<SceneObject> panel = Panel(*root, {860.0f, 620.0f});
    AddText(*panel, "Title", "FIRST CATCH OF THE DAY!", {0.0f, 180.0f}, {780.0f, 120.0f}, 52);
    AddText(*panel, "Message", "Your first fish today is in the boat.\nKeep them coming!",
            {0.0f, 20.0f}, {760.0f, 200.0f}, 40);
    AddButton(*panel, *root, "OkButton", "OK", {0.0f, -200.0f}, kButtonSize, "ButtonPressedOk");
    return root->AddComponent<PopupFirstFishTodayScript>();
}

// Title, body and link caption start empty, to be filled in through the handles stored below.
// Places are measured from the panel's centre: the body, 600 high at 60, reaches down to -240,
// just where the link button, 120 high at -300, begins. A taller body would run into it.
Handle<PopupServerMessageScript> BuildServerMessagePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::ServerMessagePopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1100.0f});
    Handle<engine::Text> title = AddText(*panel, "Title", "", {0.0f, 440.0f}, {820.0f, 120.0f}, 56);
    Handle<engine::Text> body = AddText(*panel, "Body", "", {0.0f, 60.0f}, {820.0f, 600.0f}, 40);
    Handle<engine::Button> link = AddButton(*panel, *root, "LinkButton", "", {0.0f, -300.0f},
                                            {640.0f, 120.0f}, "ButtonPressedGotoRatePage");
    // This button and the OK button lie on the same spot and send the same message. They are
    // alternatives, so just one of them should be shown at a time.
    Handle<engine::Button> second = AddButton(*panel, *root, "SecondButton", "NO THANKS",
                                              {0.0f, -450.0f}, kButtonSize, "ButtonPressedOk");
    Handle<engine::Button> ok =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -450.0f}, kButtonSize, "ButtonPressedOk");

    // The fields are filled after AddComponent has returned, so code that runs while the script is
    // being added still finds them empty.
    Handle<PopupServerMessageScript> popup = root->AddComponent<PopupServerMessageScript>();
    popup->titleText = title;
    popup->bodyText = body;
    popup->linkButton = link->gameObject().handle();
    // AddButton hands back the button alone, so its caption is fetched from the children to let
    // the script change it.
    popup->linkLabel = link->gameObject().GetComponentInChildren<engine::Text>(true);
    popup->secondButton = second->gameObject().handle();
    popup->okButtonObject = ok->gameObject().handle();
    return popup;
}

// The three buttons share one place and stand for three different ways out, so the script has to
// show one and hide the others. Their handles are kept as scene objects, which lets a whole button
// be switched off with its caption.
Handle<PopupServerConnectFailedScript> BuildServerConnectFailedPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::ServerConnectFailedPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 800.0f});
    Handle<engine::Text> message =
        AddText(*panel, "Message", "", {0.0f, 100.0f}, {820.0f, 480.0f}, 40);
    Handle<engine::Button> update = AddButton(*panel, *root, "UpdateButton", "UPDATE",
                                              {0.0f, -280.0f}, kButtonSize, "ButtonPressedUpdate");
    Handle<engine::Button> reconnect =
        AddButton(*panel, *root, "ReconnectButton", "RECONNECT", {0.0f, -280.0f}, {420.0f, 110.0f},
                  "ButtonPressedReconnect");
    Handle<engine::Button> quit = AddButton(*panel, *root, "QuitButton", "QUIT", {0.0f, -280.0f},
                                            kButtonSize, "ButtonPressedQuit");

    Handle<PopupServerConnectFailedScript> popup =
        root->AddComponent<PopupServerConnectFailedScript>();
    popup->messageText = message;
    popup->updateButton = update->gameObject().handle();
    // The field names tell the situation, not the caption: settingsReceivedButton is RECONNECT and
    // noSettingsButton is QUIT.
    popup->settingsReceivedButton = reconnect->gameObject().handle();
    popup->noSettingsButton = quit->gameObject().handle();
    return popup;
}

Handle<PopupTitlePage> BuildTitlePage(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::TitlePagePopup);
    Cover(*root, PopupBackdropName(), {0.05f, 0.18f, 0.28f, 1.0f});
    // Title and buttons hang under one object of their own, apart from the backdrop, so the script
    // can hide them together through titleContent while the backdrop stays.
    Handle<SceneObject> content = Element(*root, "TitleContent", {0.0f, 0.0f}, {1000.0f, 1600.0f});
    AddText(*content, "GameTitle", GameManagerScript::productTitle, {0.0f, 420.0f},
            {960.0f, 300.0f}, 120);
    AddButton(*content, *root, "PlayButton", "PLAY", {0.0f, -300.0f}, {420.0f, 140.0f},
              "ButtonPressedOk");
    Handle<engine::Button> howToPlay =
        AddButton(*content, *root, "HowToPlayButton", "HOW TO PLAY", {0.0f, -480.0f},
                  {520.0f, 120.0f}, "ButtonPressedHowToPlay");

    // The entry animation brings the title music in once the page has settled.
    engine::AnimationClip entry;
    // The clip has no curves and moves nothing; it serves as a timer. Its event at 0.5 lies within
    // the length of 1.0, and a new event time has to fit in the same way.
    entry.length = 1.0f;
    entry.events.push_back({0.5f, "StartMusic", {}});
    Handle<engine::Animation> animation = root->AddComponent<engine::Animation>();
    animation->AddState("TitleEntry", std::move(entry));
    animation->SetDefaultState("TitleEntry");

    Handle<PopupTitlePage> popup = root->AddComponent<PopupTitlePage>();
    popup->titleContent = content;
    popup->howToPlayButton = howToPlay->gameObject().handle();
    return popup;
}

Handle<PopupLakeUnlockedExciter> BuildLakeUnlockedExciter(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::LakeUnlockedPopup);
    Handle<SceneObject> banner = Panel(*root, {900.0f, 420.0f});
    // The scale curve below finds its target by this name, so the two strings must stay alike or
    // the banner will not move.
    banner->SetName("Banner");
    AddText(*banner, "Headline", "New Lake Unlocked!", {0.0f, 0.0f}, {840.0f, 300.0f}, 72);

    // The banner bursts in, holds, and shrinks away; the fade-out sound plays as it goes.
    engine::AnimationClip exciter;
    exciter.length = 2.5f;
    // The fade-out event falls on the key where the shrinking starts, and the last event falls on
    // both the final key and the clip's length. When the timing changes, all of these have to move
    // together.
    exciter.events.push_back({2.0f, "ExciterFadeout", {}});
    exciter.events.push_back({2.5f, "ExciterComplete", {}});
    engine::AnimationCurve scale;
    scale.path = "Banner";
    scale.property = engine::AnimatedProperty::LocalScale;
    // The banner grows from nothing to 1.15, settles to 1.0 at 0.4 and shrinks to nothing from 2.0
    // to 2.5. The two equal keys at 0.4 and 2.0 make the hold; without the second the shrinking
    // would begin at 0.4.
    scale.keys = {{0.0f, glm::vec4(0.0f)},
                  {0.25f, glm::vec4(1.15f)},
                  {0.4f, glm::vec4(1.0f)},
                  {2.0f, glm::vec4(1.0f)},
                  {2.5f, glm::vec4(0.0f)}};
    // The curve has to be in the clip before the clip itself is moved into the animation below.
    exciter.curves.push_back(std::move(scale));
    // The popup goes first, so that each frame it looks at the events of the frames before: it
    // closes the frame after the animation reports its end.
    Handle<PopupLakeUnlockedExciter> popup = root->AddComponent<PopupLakeUnlockedExciter>();
    Handle<engine::Animation> animation = root->AddComponent<engine::Animation>();
    animation->AddState("Exciter", std::move(exciter));
    animation->SetDefaultState("Exciter");
    return popup;
}

// The typed name has a text object of its own inside the field. The input writes to it and the
// popup keeps a handle to the same object, so both work on one label.
Handle<PopupEnterNicknameScript> BuildEnterNicknamePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::EnterNicknamePopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 900.0f});
    Handle<engine::Text> message =
        AddText(*panel, "Message", "", {0.0f, 220.0f}, {820.0f, 360.0f}, 40);

    Handle<SceneObject> field = Element(*panel, "NicknameInput", {0.0f, -40.0f}, {720.0f, 110.0f});
    Handle<engine::Image> fieldImage = field->AddComponent<engine::Image>();
    fieldImage->SetColor({1.0f, 1.0f, 1.0f, 0.15f});
    Handle<engine::TextInput> input = field->AddComponent<engine::TextInput>();
    // The faint image is both the visible box and the graphic the input works with, so it has to
    // be added before this call.
    input->SetTargetGraphic(fieldImage);
    Handle<engine::Text> label =
        AddText(*field, "NicknameLabel", "", {0.0f, 0.0f}, {680.0f, 100.0f}, 48);
    input->SetTextComponent(label);

    Handle<engine::Button> ok = AddButton(*panel, *root, "OkButton", "OK", {-190.0f, -300.0f},
                                          kButtonSize, "ButtonPressedOk");
    Handle<engine::Button> quit = AddButton(*panel, *root, "QuitButton", "QUIT", {190.0f, -300.0f},
                                            kButtonSize, "ButtonPressedQuit");
    // Lies on the very spot of the OK button and starts hidden, so it can take that button's place
    // while the popup waits. If the OK button is moved, this has to move with it.
    Handle<SceneObject> waiting =
        Element(*panel, "WaitingIndicator", {-190.0f, -300.0f}, {110.0f, 110.0f});
    waiting->AddComponent<engine::Image>()->SetColor(kButton);
    waiting->SetActive(false);

    Handle<PopupEnterNicknameScript> popup = root->AddComponent<PopupEnterNicknameScript>();
    popup->messageText = message;
    popup->nicknameInput = input;
    popup->nicknameLabel = label;
    // The two buttons are kept as Button handles here, not as scene objects as in the server
    // popups, so the script can reach the button itself.
    popup->okButton = ok;
    popup->quitButton = quit;
    popup->waitingIndicator = waiting;
    return popup;
}
