/*
 * Shows the message the server sent with its game settings and picks the buttons that suit the
 * store and the link type. PopupInitialize copies the texts, asks LayoutFor which buttons to show
 * and stores the store and link type for the later press. Both handlers only set closeRequested
 * when they are done, and the next Update closes the popup.
 */
#include "ui/popup_server_message_script.h"

#include "core/audio_clip_ids.h"
#include "engine/scene_object.h"
#include "engine/ui_text.h"
#include "server/server_script.h"

namespace {

bool HasStoreLinks(AndroidMarketPlace marketplace) {
    return marketplace == AndroidMarketPlace::GooglePlay ||
           marketplace == AndroidMarketPlace::Amazon;
}

}  // namespace

// The order matters: LayoutFor returns 0, 1 or 2 as an index into these labels.
PopupServerMessageScript::PopupServerMessageScript()
    : linkLabels{"RATE GAME HERE", "UPDATE GAME HERE", "CHECK OUT DUNKMERE"} {
    RegisterMessage("ButtonPressedOk", [this] { ButtonPressedOk(); });
    RegisterMessage("ButtonPressedGotoRatePage", [this] { ButtonPressedGotoRatePage(); });
}

PopupServerMessageScript::Layout PopupServerMessageScript::LayoutFor(AndroidMarketPlace marketplace,
                                                                     int linkType) {
    Layout layout;
    // Stores we have no page in get the message and its OK button only.
    if (!HasStoreLinks(marketplace)) return layout;
    switch (linkType) {
        case kLinkRate:
            return {false, true, true, 0};
        case kLinkUpdate:
            return {true, true, false, 1};
        case kLinkOtherGame:
            // The other game has a page on Google Play only.
            if (marketplace == AndroidMarketPlace::GooglePlay) return {false, true, true, 2};
            return {true, false, false, 2};
        default:
            return layout;
    }
}

void PopupServerMessageScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    closeRequested = false;
    // Kept as a member so that a later press is judged by the same store as the buttons on screen.
    marketplace = GameManagerScript::androidMarketPlace;

    // Without a server these stay empty and blank the texts, so a message from an earlier opening
    // isn't shown again.
    std::string title;
    std::string body;
    linkType_ = 0;
    if (gameManager && gameManager->mainServer) {
        const GameSettingsReply& settings = gameManager->mainServer->messageGameSettings;
        title = settings.serverMessageTitle;
        body = settings.serverMessageText;
        linkType_ = settings.serverMessageAction;
    }
    if (titleText) titleText->SetText(title);
    if (bodyText) bodyText->SetText(body);

    const Layout layout = LayoutFor(marketplace, linkType_);
    ShowObject(okButtonObject, layout.okShown);
    ShowObject(linkButton, layout.linkShown);
    ShowObject(secondButton, layout.secondShown);
    // A layout without a label leaves the link's text unchanged.
    if (layout.label && linkLabel) {
        linkLabel->SetText(linkLabels[static_cast<std::size_t>(*layout.label)]);
    }

    ScalePopup(false, 1.0f);
    PopupInitializePost(launch);
}

void PopupServerMessageScript::ButtonPressedGotoRatePage() {
    // The first press on either button wins; later ones are ignored until Update has handled it.
    if (closeRequested) return;
    PlayClickSound();
    if (HasStoreLinks(marketplace) && gameManager) {
        if (linkType_ == kLinkRate || linkType_ == kLinkUpdate) {
            gameManager->GotoGamePageInStore();
        } else if (linkType_ == kLinkOtherGame) {
            gameManager->GotoDunkmereInStore();
        }
    }
    // Reached even when no store page was opened, so the press closes the popup in any case.
    closeRequested = true;
}

void PopupServerMessageScript::ButtonPressedOk() {
    if (closeRequested) return;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    closeRequested = true;
}

void PopupServerMessageScript::Update() {
    if (closeRequested) {
        // Reset before the cleanup, so one request closes the popup once.
        closeRequested = false;
        PopupCleanup();
    }
    GenericPopupScript::Update();
}
