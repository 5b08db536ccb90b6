/*
 * Assembles the battle popups in code. Each builder makes a root with PopupRoot, puts a panel with
 * texts and buttons under it, and adds the popup's script to the root. Parts that change at run
 * time are stored as handles in that script, which fills, shows or hides them later. Buttons are
 * tied to the script only by the handler name passed to AddButton along with the root, so renaming
 * a handler means changing the string here too. BuildBattlePopups calls the builders in an order
 * that decides which popup lies over which.
 */
#include "ui/battle_popup_builders.h"

#include <glm/vec2.hpp>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/ui_image.h"
#include "engine/ui_text_input.h"
#include "ui/popup_battle_begins_script.h"
#include "ui/popup_battle_complete_script.h"
#include "ui/popup_battle_find_friend_script.h"
#include "ui/popup_battle_friend_reminder_script.h"
#include "ui/popup_battle_results_script.h"
#include "ui/popup_battle_script.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using popup_parts::AddButton;
using popup_parts::AddText;
using popup_parts::kButton;
using popup_parts::kButtonSize;
using popup_parts::Panel;
using popup_parts::PopupRoot;
using ui_parts::Element;

// Starts hidden, so the popup's script has to switch it on while it waits. Only a tinted image is
// added here, with nothing to turn it.
Handle<SceneObject> Spinner(SceneObject& parent, const char* name, glm::vec2 offset) {
    Handle<SceneObject> spinner = Element(parent, name, offset, {110.0f, 110.0f});
    spinner->AddComponent<engine::Image>()->SetColor(kButton);
    spinner->SetActive(false);
    return spinner;
}

// Unlike a spinner, a mark starts visible. It is no raycast target, so it doesn't catch touches
// meant for whatever lies beneath it.
Handle<SceneObject> Mark(SceneObject& parent, const char* name, glm::vec2 offset, glm::vec2 size) {
    Handle<SceneObject> mark = Element(parent, name, offset, size);
    Handle<engine::Image> image = mark->AddComponent<engine::Image>();
    image->SetColor({1.0f, 0.85f, 0.2f, 0.8f});
    image->SetRaycastTarget(false);
    return mark;
}

// Which battle buttons a page offers. The callers fill it by position, so changing the order of
// the fields would silently change the pages.
struct PageButtons {
    bool quick = false;
    bool tournament = false;
    bool friendly = false;
};

// Builds one page variant. The details, entry and pending panels share the same place and size,
// 900 by 360 at y 250, because they stand for different states of the battle and are meant to
// replace one another. Parts a variant doesn't offer are not created, so their handles in the
// script stay unset and must be checked before use.
void BuildBattlePage(SceneObject& parent, SceneName name, PageButtons offered) {
    Handle<SceneObject> root = PopupRoot(parent, name);
    Handle<SceneObject> panel = Panel(*root, {960.0f, 1500.0f});
    Handle<SceneObject> body = Element(*panel, "PageBody", {0.0f, 0.0f}, {960.0f, 1500.0f});

    Handle<PopupBattleScript> page = root->AddComponent<PopupBattleScript>();
    // The content hangs from the body rather than from the root, so it can be hidden as a whole
    // while the root and its script stay active.
    page->pageBody = body;
    page->titleText = AddText(*body, "Title", "", {0.0f, 650.0f}, {900.0f, 100.0f}, 56);
    page->timerCaptionText =
        AddText(*body, "TimerCaption", "", {0.0f, 560.0f}, {900.0f, 60.0f}, 36);
    page->countdownText = AddText(*body, "Countdown", "", {0.0f, 490.0f}, {900.0f, 80.0f}, 52);
    // Sits exactly where the timer caption is, at y 560, so it starts hidden and the two should
    // not show together. AddText returns the text component; the script needs the object, to
    // switch it on and off.
    page->entryOpenCaption =
        AddText(*body, "EntryOpen", "Entry is open!", {0.0f, 560.0f}, {900.0f, 60.0f}, 36)
            ->gameObject()
            .handle();
    page->entryOpenCaption->SetActive(false);

    // The battle under way.
    Handle<SceneObject> details = Element(*body, "DetailsPanel", {0.0f, 250.0f}, {900.0f, 360.0f});
    page->detailsPanel = details;
    page->statusText = AddText(*details, "Status", "", {0.0f, 140.0f}, {880.0f, 70.0f}, 34);
    page->playerNameText =
        AddText(*details, "PlayerName", "", {-230.0f, 40.0f}, {420.0f, 70.0f}, 40);
    page->playerWeightText =
        AddText(*details, "PlayerWeight", "", {-230.0f, -40.0f}, {420.0f, 70.0f}, 40);
    page->opponentNameText =
        AddText(*details, "OpponentName", "", {230.0f, 40.0f}, {420.0f, 70.0f}, 40);
    page->opponentWeightText =
        AddText(*details, "OpponentWeight", "", {230.0f, -40.0f}, {420.0f, 70.0f}, 40);
    // A child of the details panel, so it disappears with the panel even if it is still switched
    // on.
    page->infoSpinner = Spinner(*details, "InfoSpinner", {0.0f, -130.0f});

    // No battle: the rules, the prizes and the entry message.
    Handle<SceneObject> entry = Element(*body, "EntryPanel", {0.0f, 250.0f}, {900.0f, 360.0f});
    page->entryPanel = entry;
    page->rulesText = AddText(*entry, "Rules", "", {0.0f, 90.0f}, {880.0f, 180.0f}, 34);
    page->entryMessageText =
        AddText(*entry, "EntryMessage", "", {0.0f, -60.0f}, {880.0f, 70.0f}, 34);
    page->prizeTexts[0] = AddText(*entry, "Prize1", "", {-200.0f, -140.0f}, {300.0f, 60.0f}, 34);
    page->prizeTexts[1] = AddText(*entry, "Prize2", "", {200.0f, -140.0f}, {300.0f, 60.0f}, 34);

    // A finished battle whose results are awaited.
    Handle<SceneObject> pending = Element(*body, "PendingPanel", {0.0f, 250.0f}, {900.0f, 360.0f});
    page->pendingPanel = pending;
    page->pendingTexts[0] = AddText(*pending, "Pending1", "", {0.0f, 60.0f}, {880.0f, 70.0f}, 40);
    page->pendingTexts[1] = AddText(*pending, "Pending2", "", {0.0f, -30.0f}, {880.0f, 70.0f}, 34);
    pending->SetActive(false);

    // The battle buttons with their entry costs and help buttons, one row each.
    Handle<SceneObject> costs = Element(*body, "EntryCosts", {0.0f, -160.0f}, {900.0f, 60.0f});
    // The cost texts have a group of their own, apart from the buttons, so they can be hidden
    // together while the buttons stay.
    page->entryCostGroup = costs;
    // One column of the button area: the battle button, its help button and the x they share with
    // the cost text.
    struct Row {
        bool offered;
        const char* button;
        const char* label;
        const char* handler;
        const char* help;
        const char* helpHandler;
        float x;
    };
    // The position in this table is also the index into the script's arrays: 0 quick, 1
    // tournament, 2 friend. Reordering the rows would put buttons in the wrong slots.
    const Row rows[] = {
        {offered.quick, "QuickBattleButton", "QUICK", "ButtonPressedBattle", "QuickHelpButton",
         "ButtonPressedHelp", -300.0f},
        {offered.tournament, "TournamentBattleButton", "DAILY", "ButtonPressedBattleTournament",
         "TournamentHelpButton", "ButtonPressedHelpTournament", 0.0f},
        {offered.friendly, "FriendBattleButton", "FRIEND", "ButtonPressedBattleFriend",
         "FriendHelpButton", "ButtonPressedHelpFriend", 300.0f},
    };
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        // A battle that isn't offered leaves its slot empty and the others keep their index and x.
        // With {false, true, true}, slots 1 and 2 are filled at x 0 and 300, slot 0 stays unset,
        // and the left column is blank.
        if (!row.offered) continue;
        // The costs group is itself at y -160, so y 0 here lines the text up above its button. The
        // text ends at -190, the button spans -200 to -320 and the help button starts at -345, so
        // the three don't overlap.
        page->entryCostTexts[i] = AddText(*costs, std::string(row.button) + "Cost", "",
                                          {row.x, 0.0f}, {260.0f, 60.0f}, 34);
        page->battleButtons[i] = AddButton(*body, *root, row.button, row.label, {row.x, -260.0f},
                                           {260.0f, 120.0f}, row.handler);
        page->helpButtons[i] = AddButton(*body, *root, row.help, "?", {row.x, -390.0f},
                                         {110.0f, 90.0f}, row.helpHandler);
    }
    // Without friend battles these three handles stay unset, as on the first-battle pages.
    if (offered.friendly) {
        page->friendCaptionText =
            AddText(*body, "FriendCaption", "", {0.0f, -480.0f}, {900.0f, 50.0f}, 32);
        page->friendLineText =
            AddText(*body, "FriendLine", "", {0.0f, -540.0f}, {900.0f, 60.0f}, 38);
        page->cancelFriendButton =
            AddButton(*body, *root, "CancelFriendButton", "X", {380.0f, -540.0f}, {90.0f, 80.0f},
                      "ButtonPressedCancelFriend");
    }
    // At the height of the battle buttons and made after them, so it shows over the middle column.
    page->requestSpinner = Spinner(*body, "RequestSpinner", {0.0f, -260.0f});
    page->okButton =
        AddButton(*body, *root, "OkButton", "OK", {0.0f, -660.0f}, kButtonSize, "ButtonPressedOk");
}

// Builds the popup for entering a friend's id. The script gets the changing parts as handles,
// while the title and the id caption are fixed texts it never receives.
void BuildFindFriendPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::FindFriendPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1000.0f});
    Handle<SceneObject> body = Element(*panel, "PopupBody", {0.0f, 0.0f}, {900.0f, 1000.0f});
    AddText(*body, "Title", "Find a Friend", {0.0f, 400.0f}, {820.0f, 90.0f}, 56);
    AddText(*body, "OwnIdCaption", "Your id:", {0.0f, 300.0f}, {820.0f, 60.0f}, 34);

    Handle<PopupBattleFindFriendScript> popup = root->AddComponent<PopupBattleFindFriendScript>();
    popup->popupBody = body;
    popup->ownIdText = AddText(*body, "OwnId", "", {0.0f, 230.0f}, {820.0f, 70.0f}, 44);
    Handle<SceneObject> field = Element(*body, "FriendIdInput", {0.0f, 80.0f}, {720.0f, 110.0f});
    Handle<engine::Image> fieldImage = field->AddComponent<engine::Image>();
    // A faint background that makes the input field visible and serves as its target graphic.
    fieldImage->SetColor({1.0f, 1.0f, 1.0f, 0.15f});
    Handle<engine::TextInput> input = field->AddComponent<engine::TextInput>();
    input->SetTargetGraphic(fieldImage);
    // The input shows its text through a separate label inside the field. The label is 680 wide in
    // a field of 720, which leaves a margin of 20 on each side.
    input->SetTextComponent(
        AddText(*field, "FriendIdLabel", "", {0.0f, 0.0f}, {680.0f, 100.0f}, 44));
    popup->input = input;
    popup->friendNicknameText =
        AddText(*body, "FriendNickname", "", {0.0f, -60.0f}, {820.0f, 70.0f}, 44);
    // Kept as an object, not as a text, so the whole line can be shown or hidden; changing its
    // words means getting the text component from it.
    popup->messageObject =
        AddText(*body, "Message", "", {0.0f, -140.0f}, {820.0f, 60.0f}, 32)->gameObject().handle();
    popup->findButton = AddButton(*body, *root, "FindButton", "FIND", {-190.0f, -300.0f},
                                  kButtonSize, "ButtonPressedFind")
                            ->gameObject()
                            .handle();
    popup->quitButton = AddButton(*body, *root, "QuitButton", "QUIT", {190.0f, -300.0f},
                                  kButtonSize, "ButtonPressedQuit")
                            ->gameObject()
                            .handle();
    // Has the same position as the find button, so it can take the button's place during a search.
    popup->waitingIndicator = Spinner(*body, "WaitingIndicator", {-190.0f, -300.0f});
}

// Everything shown here is fixed, so the script needs no handles. It can be added after the
// buttons because they are given the root object and a handler name, not the script itself.
void BuildFriendReminderPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::FriendReminderPopup);
    Handle<SceneObject> panel = Panel(*root, {860.0f, 600.0f});
    AddText(*panel, "Message", "Battle your friend now?", {0.0f, 120.0f}, {780.0f, 200.0f}, 48);
    AddButton(*panel, *root, "YesButton", "YES", {-190.0f, -180.0f}, kButtonSize,
              "ButtonPressedYes");
    AddButton(*panel, *root, "NoButton", "NO", {190.0f, -180.0f}, kButtonSize, "ButtonPressedNo");
    root->AddComponent<PopupBattleFriendReminderScript>();
}

// A popup without buttons: the animation on the root drives it from start to end, and its events
// reach the script because both sit on the same object.
void BuildBattleBeginsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BattleBeginsPopup);
    Handle<SceneObject> banner = Panel(*root, {900.0f, 500.0f});
    // The scale curve below finds its target by this name, so the two strings must stay the same.
    banner->SetName("Banner");
    AddText(*banner, "Headline", "Battle Begins!", {0.0f, 150.0f}, {840.0f, 110.0f}, 72);
    AddText(*banner, "Versus", "vs.", {0.0f, 0.0f}, {200.0f, 80.0f}, 48);
    Handle<PopupBattleBeginsScript> popup = root->AddComponent<PopupBattleBeginsScript>();
    popup->playerNameText =
        AddText(*banner, "PlayerName", "", {-250.0f, 0.0f}, {360.0f, 80.0f}, 44);
    popup->opponentNameText =
        AddText(*banner, "OpponentName", "", {250.0f, 0.0f}, {360.0f, 80.0f}, 44);

    // The banner bursts in with the battle sound, holds, and goes with the hit.
    engine::AnimationClip begins;
    begins.length = 2.5f;
    // Event names are the script's handler names. The last event falls exactly at the clip's
    // length of 2.5 s, when the banner has shrunk to nothing, and tells the script that the show
    // is over.
    begins.events.push_back({0.0f, "PlayBattleBeginSound", {}});
    begins.events.push_back({2.0f, "PlayHitSound", {}});
    begins.events.push_back({2.5f, "AnimationCompleteEvent", {}});
    engine::AnimationCurve scale;
    scale.path = "Banner";
    scale.property = engine::AnimatedProperty::LocalScale;
    // The banner grows from nothing to 1.15 in 0.25 s, settles at 1.0 by 0.4 s, holds until 2.2 s
    // and shrinks away by 2.5 s. The hit sound at 2.0 s thus comes 0.2 s before the shrinking
    // starts. When changing these times, move the events with them.
    scale.keys = {{0.0f, glm::vec4(0.0f)},
                  {0.25f, glm::vec4(1.15f)},
                  {0.4f, glm::vec4(1.0f)},
                  {2.2f, glm::vec4(1.0f)},
                  {2.5f, glm::vec4(0.0f)}};
    begins.curves.push_back(std::move(scale));
    Handle<engine::Animation> animation = root->AddComponent<engine::Animation>();
    // The clip is moved into the state, so `begins` must not be used after this. The default state
    // has to carry the same name.
    animation->AddState("BattleBegins", std::move(begins));
    animation->SetDefaultState("BattleBegins");
}

// Builds the popup shown when a battle ends. Only the weight and the battle id are left for the
// script to fill; the body lets it hide all the content at once.
void BuildBattleCompletePopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BattleCompletePopup);
    Handle<SceneObject> panel = Panel(*root, {860.0f, 800.0f});
    Handle<SceneObject> body = Element(*panel, "Body", {0.0f, 0.0f}, {860.0f, 800.0f});
    AddText(*body, "Title", "Battle Complete!", {0.0f, 300.0f}, {780.0f, 100.0f}, 60);
    AddText(*body, "WeightCaption", "Your battle weight", {0.0f, 170.0f}, {780.0f, 60.0f}, 36);
    Handle<PopupBattleCompleteScript> popup = root->AddComponent<PopupBattleCompleteScript>();
    popup->body = body;
    popup->weightText = AddText(*body, "Weight", "", {0.0f, 80.0f}, {780.0f, 90.0f}, 56);
    popup->battleIdText = AddText(*body, "BattleId", "", {0.0f, -30.0f}, {780.0f, 60.0f}, 32);
    AddText(*body, "Note", "The results come once both sides are in", {0.0f, -120.0f},
            {780.0f, 60.0f}, 30);
    AddButton(*body, *root, "NextButton", "NEXT", {0.0f, -280.0f}, kButtonSize,
              "ButtonPressedNext");
}

// Builds the results popup. Its texts start empty except for the button label, and the parts hang
// straight from the panel without a body, so the script has to show or hide them one by one.
void BuildBattleResultsPopup(SceneObject& parent) {
    Handle<SceneObject> root = PopupRoot(parent, SceneName::BattleResultsPopup);
    Handle<SceneObject> panel = Panel(*root, {900.0f, 1200.0f});
    Handle<PopupBattleResultsScript> popup = root->AddComponent<PopupBattleResultsScript>();
    popup->titleText = AddText(*panel, "Title", "", {0.0f, 500.0f}, {840.0f, 90.0f}, 52);
    popup->outcomeText = AddText(*panel, "Outcome", "", {0.0f, 390.0f}, {840.0f, 90.0f}, 56);
    popup->playerNameText =
        AddText(*panel, "PlayerName", "", {-220.0f, 250.0f}, {400.0f, 70.0f}, 40);
    popup->playerWeightText =
        AddText(*panel, "PlayerWeight", "", {-220.0f, 170.0f}, {400.0f, 70.0f}, 40);
    popup->opponentNameText =
        AddText(*panel, "OpponentName", "", {220.0f, 250.0f}, {400.0f, 70.0f}, 40);
    popup->opponentWeightText =
        AddText(*panel, "OpponentWeight", "", {220.0f, 170.0f}, {400.0f, 70.0f}, 40);
    popup->winBadge = Mark(*panel, "WinBadge", {-340.0f, 500.0f}, {120.0f, 120.0f});
    popup->prizeImage = Mark(*panel, "PrizeImage", {0.0f, 30.0f}, {140.0f, 140.0f});
    // The line is an object with the text as its child, so hiding the line also hides its text.
    Handle<SceneObject> prizeLine = Element(*panel, "PrizeLine", {0.0f, -100.0f}, {840.0f, 70.0f});
    popup->prizeLine = prizeLine;
    popup->prizeLineText =
        AddText(*prizeLine, "PrizeLineText", "", {0.0f, 0.0f}, {840.0f, 70.0f}, 40);
    popup->footerText = AddText(*panel, "Footer", "", {0.0f, -220.0f}, {840.0f, 60.0f}, 30);
    popup->okButton =
        AddButton(*panel, *root, "OkButton", "OK", {0.0f, -420.0f}, kButtonSize, "ButtonPressedOk")
            ->gameObject()
            .handle();
    // Shares the OK button's position, so the two are meant to take turns: the spinner while
    // waiting, the button afterwards.
    popup->waitingIndicator = Spinner(*panel, "WaitingIndicator", {0.0f, -420.0f});
}

}  // namespace

void BuildBattlePopups(SceneObject& parent) {
    // The flags read quick, tournament, friendly. Each call makes a separate root with its own
    // PopupBattleScript, so the pages share no handles and differ only in name and buttons
    // offered.
    BuildBattlePage(parent, SceneName::BattlePageDaily, {false, true, true});
    BuildBattlePage(parent, SceneName::BattlePageQuick, {true, false, true});
    BuildBattlePage(parent, SceneName::BattlePageQuickDaily, {true, true, true});
    BuildBattlePage(parent, SceneName::FirstBattlePageQuick, {true, false, false});
    BuildBattlePage(parent, SceneName::FirstBattlePageDaily, {false, true, false});
    // Over the battle pages: they open from them.
    BuildFindFriendPopup(parent);
    BuildFriendReminderPopup(parent);
    BuildBattleBeginsPopup(parent);
    BuildBattleCompletePopup(parent);
    BuildBattleResultsPopup(parent);
}
