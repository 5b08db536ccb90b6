/*
 * Runs the settings and statistics popup: it shows the player's options and totals, writes each
 * change to the shared profile and applies it through the game manager. The constructor ties the
 * buttons' message names to the handlers, Awake prepares the tabs and the slider, and
 * PopupInitialize fills everything at each opening. While the popup is open, Update keeps the
 * changing texts current. Closing takes two steps: ButtonPressedQuit saves and sets
 * closeRequested, and Update then brings back the surrounding screen areas and cleans up. Help
 * pages hide the panel while they are open, and their close callbacks decide whether it returns.
 */
#include "ui/popup_settings_script.h"

#include <memory>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/hud_timers.h"
#include "core/touch_sensitivity.h"
#include "core/trace.h"
#include "core/tutorial_type.h"
#include "engine/platform/platform.h"
#include "engine/ui_scroll_view.h"
#include "engine/world.h"
#include "fishing/image_array_script.h"
#include "profile/notification_manager.h"
#include "profile/player_profile.h"
#include "server/protocol/protocol_tables.h"
#include "server/server_script.h"
#include "ui/support_address.h"

namespace {

constexpr glm::vec4 kTabGrey{0.5f, 0.5f, 0.5f, 1.0f};
// TraceSwitch indexes this list with the Switch value, so the names must stay in the order of that
// enum.
constexpr const char* kSwitchNames[] = {"music",         "sound_effects", "weather",
                                        "battery_saver", "notifications", "vibration",
                                        "sound_fix"};

// Null when there is no profile, so callers test the result before use. The pointer is only
// borrowed; GameManagerScript::profile keeps the object.
PlayerProfile* Profile() {
    return GameManagerScript::profile.get();
}

// The switches that are plain on and off: 0 becomes 1, anything else 0.
int Flipped(int value) {
    // Only 1 turns into 0. A 0 or any other stored number becomes 1, so the result is 0 or 1
    // whatever came in: a stray 3 gives 1, and the next press gives 0.
    return value == 1 ? 0 : 1;
}

}  // namespace

PopupSettingsScript::PopupSettingsScript() {
    // The names are the strings the builder puts on the buttons. A name changed on one side only
    // leaves its button without a handler.
    const std::pair<const char*, void (PopupSettingsScript::*)()> handlers[] = {
        {"ButtonPressedSettings", &PopupSettingsScript::ButtonPressedSettings},
        {"ButtonPressedStats", &PopupSettingsScript::ButtonPressedStats},
        {"ButtonPressedMusic", &PopupSettingsScript::ButtonPressedMusic},
        {"ButtonPressedSoundFX", &PopupSettingsScript::ButtonPressedSoundFX},
        {"ButtonPressedWeather", &PopupSettingsScript::ButtonPressedWeather},
        {"ButtonPressedBatteySaver", &PopupSettingsScript::ButtonPressedBatteySaver},
        {"ButtonPressedNotifications", &PopupSettingsScript::ButtonPressedNotifications},
        {"ButtonPressedVibrate", &PopupSettingsScript::ButtonPressedVibrate},
        {"ButtonPressedSoundCrackleFix", &PopupSettingsScript::ButtonPressedSoundCrackleFix},
        {"ButtonPressedChangeNickname", &PopupSettingsScript::ButtonPressedChangeNickname},
        {"ButtonPressedResetGame", &PopupSettingsScript::ButtonPressedResetGame},
        {"ButtonPressedRecoverAccount", &PopupSettingsScript::ButtonPressedRecoverAccount},
        {"ButtonPressedHowToPlay", &PopupSettingsScript::ButtonPressedHowToPlay},
        {"ButtonPressedWhatAreGems", &PopupSettingsScript::ButtonPressedWhatAreGems},
        {"ButtonPressedWhatAreCoins", &PopupSettingsScript::ButtonPressedWhatAreCoins},
        {"ButtonPressedEmail", &PopupSettingsScript::ButtonPressedEmail},
        {"ButtonPressedTwitter", &PopupSettingsScript::ButtonPressedTwitter},
        {"ButtonPressedFacebook", &PopupSettingsScript::ButtonPressedFacebook},
    };
    for (const auto& [name, handler] : handlers) {
        // The member pointer is copied into the lambda, because the loop's own variables are gone
        // by the time a button is pressed.
        RegisterMessage(name, [this, handler = handler] { (this->*handler)(); });
    }
    // Registered apart from the table because it takes an argument. A press on the button plays
    // the closing sound, while the closes started by this code pass false.
    RegisterMessage("ButtonPressedQuit", [this] { ButtonPressedQuit(true); });
}

// Puts the popup into its first state: settings tab chosen, tab bar visible, arrow hidden until
// Update has measured the page. The slider and the other handles must already be filled, or the
// slider gets no listener.
void PopupSettingsScript::Awake() {
    GenericPopupScript::Awake();
    ShowObject(moreBelowArrow, false);
    currentTab = kSettingsTab;
    ShowCurrentTab();
    ShowObject(shownAtWake, true);
    if (sensitivitySlider) {
        // The listener holds a handle and tests it at each call, so a slider change after the
        // popup is gone does nothing.
        engine::Handle<PopupSettingsScript> self(this);
        sensitivitySlider->onValueChanged.AddListener([self](float value) {
            if (self) self->TouchSensitivitySliderChanged(value);
        });
    }
}

void PopupSettingsScript::Start() {
    if (gameManager && gameManager->IsDeviceSuperHighDef() && settingsPanel) {
        // This multiplies the scale the panel already has, so it must run once: a second run would
        // bring 0.95 down to 0.9025.
        settingsPanel->transform().SetLocalScale(settingsPanel->transform().localScale() * 0.95f);
    }
}

// Joins the three protocol version numbers and one letter for the server: t for the development
// server, p for production, d for everything else. Numbers 1, 2 and 3 on production give
// "v1.2.3p", and a build that isn't a production build adds " (Debug Ads)".
std::string PopupSettingsScript::VersionText(int serverType) {
    std::string text = "v" + std::to_string(protocol::kMajorVersion) + "." +
                       std::to_string(protocol::kMinorVersion) + "." +
                       std::to_string(protocol::kSubMinorVersion);
    if (serverType == static_cast<int>(ServerType::SERVER_TYPE_DEV_SERVER)) {
        text += "t";
    } else if (serverType == static_cast<int>(ServerType::SERVER_TYPE_PRODUCTION_SERVER)) {
        text += "p";
    } else {
        text += "d";
    }
    if (!GameManagerScript::IsProductionBuild()) text += " (Debug Ads)";
    return text;
}

std::string PopupSettingsScript::ServerText() const {
    // Without a server object the type counts as production, the same fallback PopupInitialize
    // uses for the version text.
    const int type = gameManager && gameManager->mainServer
                         ? static_cast<int>(gameManager->mainServer->ServerGetServerMode())
                         : static_cast<int>(ServerType::SERVER_TYPE_PRODUCTION_SERVER);
    const auto prefixes = protocol::BuildServerTypePrefixes();
    // A type outside the table names no server.
    if (type < 0 || type >= static_cast<int>(prefixes.size())) return "";
    return prefixes[static_cast<std::size_t>(type)];
}

// Brings the whole popup up to date for a new opening, since the profile, the server and the last
// close may all have changed what it should show. Most steps also work without a profile or game
// manager and then show their fallbacks.
void PopupSettingsScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    ShowObject(settingsPanel, true);
    // The opener picks the tab through the launch parameter. A number that is neither tab makes
    // ShowCurrentTab return at once, so the page shown last stays.
    currentTab = launchRecord.param;
    ShowCurrentTab();
    // Must be cleared here: left set from the last close, it would make Update shut the popup
    // straight away and ButtonPressedQuit ignore every press.
    closeRequested = false;

    for (const auto& hidden : hiddenAtOpening) ShowObject(hidden, false);
    PlayerProfile* profile = Profile();
    // Hidden only if there is a profile with loginOption above 0; without a profile the button
    // shows.
    ShowObject(shownUnlessLoginOption, !(profile && profile->loginOption > 0));
    if (gameManager) {
        // The three areas stay hidden for as long as the popup is open. The closing branch in
        // Update shows them again.
        gameManager->ShowSideArea(false);
        gameManager->ShowBottomArea(false);
        gameManager->ShowHeaderArea(false);
        ShowObject(vibrationRow, gameManager->platform().vibrator != nullptr);
    }
    FillStatistics();

    // Both texts are hidden at each close, so each opening has to show them again.
    ShowObject(uniqueIdText ? uniqueIdText->gameObject().handle() : nullptr, true);
    ShowObject(versionText ? versionText->gameObject().handle() : nullptr, true);
    SetText(uniqueIdText, "(" + (profile ? profile->friendCode : std::string()) + ")");
    SetText(versionText,
            VersionText(gameManager && gameManager->mainServer
                            ? static_cast<int>(gameManager->mainServer->ServerGetServerMode())
                            : static_cast<int>(ServerType::SERVER_TYPE_PRODUCTION_SERVER)));
    ShowAllSwitches();
    // ShowAllSwitches sets only the picture for vibration, so its word needs this separate call.
    RefreshVibrationLabel();
    AskForGift();
    PopupInitializePost(launch);
}

// Queues at most one gift request per gap, however often the popup is opened, because
// lastGiftRequestTime is not reset between openings. An answer shows up as giftAmount, which
// Update watches.
void PopupSettingsScript::AskForGift() {
    const float now = world().time().time();
    // A time of 0 means nothing has been asked yet, so the first opening doesn't wait. After that,
    // more than kGiftRequestGapSeconds must have passed; exactly the gap is still too soon.
    if (lastGiftRequestTime != 0.0f && now - lastGiftRequestTime <= kGiftRequestGapSeconds) return;
    if (!gameManager || !gameManager->mainServer) return;
    if (gameManager->mainServer->messagePlayerData.giftAmount != 0) return;
    // Noted only once the checks are passed, so an opening without a server or with a gift already
    // waiting doesn't start the gap.
    lastGiftRequestTime = now;
    gameManager->mainServer->QueueRequest(FishingMessageId::FISHING_MESSAGE_ID_GET_GIFT,
                                          TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 1);
}

// Writes the totals once per opening. The texts that can change while the popup is open are left
// to RefreshTexts, which Update calls again on every pass.
void PopupSettingsScript::FillStatistics() {
    const PlayerProfile* profile = Profile();
    if (!profile) return;
    SetText(highestDailyWeightText,
            GameManagerScript::OuncesToString(profile->highestDailyOunces, true));
    for (std::size_t kind = 0; kind < biggestBassTexts.size(); ++kind) {
        const int ounces = profile->GetBiggestFishOfType(static_cast<std::int32_t>(kind));
        // A type with no catch, at 0 ounces or less, shows dashes instead of a weight.
        SetText(biggestBassTexts[kind],
                ounces > 0 ? GameManagerScript::OuncesToString(ounces, true) : "---");
    }
    SetText(highestDailyCountText, std::to_string(profile->highestDailyBassCount));
    SetText(totalCountText, std::to_string(profile->totalBassCount));
    SetText(totalWeightText, GameManagerScript::OuncesToString(profile->totalOunces, true));
    RefreshTexts();
}

void PopupSettingsScript::RefreshTexts() {
    const PlayerProfile* profile = Profile();
    if (!profile) return;
    SetText(nicknameText, profile->nickname);
    // The unique id keeps the brackets it was given at opening.
    SetText(uniqueIdText, "(" + profile->friendCode + ")");
    SetText(titleText, profile->rankTitle);
    SetText(serverText, ServerText());
}

// Draws a value and stores nothing, so handlers change the profile first and pass in the new
// value.
void PopupSettingsScript::ShowSwitch(Switch which, int value) {
    const SwitchView& view = switches[static_cast<std::size_t>(which)];
    if (view.image) {
        // The value itself is the picture's index: 0 or 1 for the plain switches and up to 2 for
        // vibration.
        view.image->imageIndex = value;
        view.image->UpdateImage();
    }
    if (which == kVibration) return;  // its label says more than on and off
    SetText(view.state, value == 1 ? "ON" : "OFF");
}

void PopupSettingsScript::ShowAllSwitches() {
    const PlayerProfile* profile = Profile();
    if (!profile) return;
    ShowSwitch(kMusic, profile->musicOption);
    ShowSwitch(kBatterySaver, profile->batterySaverOption);
    ShowSwitch(kVibration, profile->vibrationOption);
    ShowSwitch(kNotifications, profile->notificationsOption);
    ShowSwitch(kSoundEffects, profile->soundEffectsOption);
    ShowSwitch(kWeather, profile->weatherOption);
    // The sound fix holds -1 until its first press. That is drawn as off, because -1 is no picture
    // index, and the profile keeps its -1 so that the press can still tell.
    ShowSwitch(kSoundFix,
               profile->soundCrackleFixOption == -1 ? 0 : profile->soundCrackleFixOption);
}

void PopupSettingsScript::Update() {
    if (isOpen) {
        // Repeated on each pass, so a nickname changed from this page shows without reopening it.
        RefreshTexts();
        RefreshVibrationLabel();
        // A gift that arrives closes the page, so the gift popup can open.
        if (gameManager && gameManager->mainServer &&
            gameManager->mainServer->messagePlayerData.giftAmount > 0) {
            // Silent, as the player pressed nothing. It sets closeRequested, which the check
            // further down acts on in this same pass.
            ButtonPressedQuit(false);
        }
        if (scrollContent && scrollViewport) {
            // The part of the page that doesn't fit the window. A page 1900 high in a window 1440
            // high hides 460, so the arrow goes away once the page has moved more than 368, which
            // is 80 percent of it.
            const float hidden = scrollContent->size().y - scrollViewport->size().y;
            ShowObject(moreBelowArrow, !(scrollContent->anchoredPosition().y > 0.8f * hidden));
        }
        // The closing itself happens here and not in the button handler, so every way of asking
        // for it ends in the same steps.
        if (closeRequested) {
            if (gameManager) {
                gameManager->ShowSideArea(true);
                gameManager->ShowBottomArea(true);
                gameManager->ShowHeaderArea(true);
            }
            ShowObject(uniqueIdText ? uniqueIdText->gameObject().handle() : nullptr, false);
            ShowObject(versionText ? versionText->gameObject().handle() : nullptr, false);
            PopupCleanup();
        }
    }
    GenericPopupScript::Update();
}

void PopupSettingsScript::ShowCurrentTab() {
    // Any other number changes nothing, so the pages, the scroll content and the label colours
    // stay in step with each other.
    if (currentTab != kSettingsTab && currentTab != kStatsTab) return;
    const bool settings = currentTab == kSettingsTab;
    ShowObject(settingsPage, settings);
    ShowObject(statsPage, !settings);
    // The window scrolls the page on show.
    const engine::Handle<engine::SceneObject>& page = settings ? settingsPage : statsPage;
    // Update measures this rectangle for the arrow, so it has to follow the page on show, just
    // like the scroll view's content below.
    if (page) scrollContent = page->GetComponent<engine::RectTransform>();
    if (scrollViewport) {
        if (auto view = scrollViewport->gameObject().GetComponent<engine::ScrollView>()) {
            view->content = page;
        }
    }
    if (settingsTabLabel) settingsTabLabel->SetColor(settings ? kHudYellow : kTabGrey);
    if (statsTabLabel) statsTabLabel->SetColor(settings ? kTabGrey : kHudYellow);
    // Statistics start from the top each time they are shown. The settings page keeps the place it
    // was scrolled to.
    if (!settings && scrollContent) {
        scrollContent->SetAnchoredPosition({scrollContent->anchoredPosition().x, 0.0f});
    }
}

// Vibration has three levels: 1 is MIN, 2 is MAX, and everything else, a missing profile included,
// reads OFF.
void PopupSettingsScript::RefreshVibrationLabel() {
    const PlayerProfile* profile = Profile();
    const int level = profile ? profile->vibrationOption : 0;
    SetText(vibrationLabel, level == 1 ? "MIN" : level == 2 ? "MAX" : "OFF");
}

void PopupSettingsScript::ButtonPressedSettings() {
    currentTab = kSettingsTab;
    ShowCurrentTab();
    Trace("settings", {{"tab", "settings"}});
}

void PopupSettingsScript::ButtonPressedStats() {
    currentTab = kStatsTab;
    ShowCurrentTab();
    Trace("settings", {{"tab", "stats"}});
}

namespace {

// Expects the value after the change, so handlers call it once the profile is updated.
void TraceSwitch(int which, int value) {
    Trace("settings", {{"switch", kSwitchNames[which]}, {"value", std::to_string(value)}});
}

}  // namespace

void PopupSettingsScript::ButtonPressedMusic() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // Stored before TurnMusicOnOff, which is given no value of its own. The option goes from 0 to
    // 1 and back, and stays in the profile until ButtonPressedQuit calls SaveUserID.
    profile->musicOption = (profile->musicOption + 1) % 2;
    gameManager->TurnMusicOnOff();
    ShowSwitch(kMusic, profile->musicOption);
    TraceSwitch(kMusic, profile->musicOption);
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

void PopupSettingsScript::ButtonPressedSoundFX() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    profile->soundEffectsOption = (profile->soundEffectsOption + 1) % 2;
    // The ambient sound follows the sound effects switch at once, in both directions.
    if (gameManager->ambientSound) {
        gameManager->ambientSound->SetEnabled(profile->soundEffectsOption == 1);
    }
    ShowSwitch(kSoundEffects, profile->soundEffectsOption);
    TraceSwitch(kSoundEffects, profile->soundEffectsOption);
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

void PopupSettingsScript::ButtonPressedWeather() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    profile->weatherOption = Flipped(profile->weatherOption);
    // Switching the weather on starts the ambient sound only while sound effects are on too, so
    // this switch can't get round that one. Switching it off leaves the ambient sound as it is.
    if (profile->weatherOption == 1 && profile->soundEffectsOption == 1 &&
        gameManager->ambientSound) {
        gameManager->ambientSound->SetEnabled(true);
    }
    ShowSwitch(kWeather, profile->weatherOption);
    TraceSwitch(kWeather, profile->weatherOption);
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

void PopupSettingsScript::ButtonPressedBatteySaver() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // The new option is in place before TurnBatterySaverOnOff runs, as that call is passed no
    // value.
    profile->batterySaverOption = Flipped(profile->batterySaverOption);
    gameManager->TurnBatterySaverOnOff();
    ShowSwitch(kBatterySaver, profile->batterySaverOption);
    TraceSwitch(kBatterySaver, profile->batterySaverOption);
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

void PopupSettingsScript::ButtonPressedNotifications() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // Takes effect when the popup closes.
    profile->notificationsOption = Flipped(profile->notificationsOption);
    // Only the display changes now. ButtonPressedQuit reads the option and cancels the local
    // notifications if it is 0.
    ShowSwitch(kNotifications, profile->notificationsOption);
    TraceSwitch(kNotifications, profile->notificationsOption);
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

void PopupSettingsScript::ButtonPressedVibrate() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // A stored level outside 0..2 starts the round again from off.
    const int level = profile->vibrationOption >= 0 && profile->vibrationOption <= 2
                          ? (profile->vibrationOption + 1) % 3
                          : 0;
    // Each press moves one level on, 0 to 1, 1 to 2 and 2 back to 0, while a stray 7 becomes 0.
    profile->vibrationOption = level;
    ShowSwitch(kVibration, level);
    RefreshVibrationLabel();
    TraceSwitch(kVibration, level);
    if (level == 1) {
        gameManager->HandheldVibrate(true);
    } else if (level == 2) {
        // The strongest level also opens a page about performance. The panel makes way for it, and
        // HelpPageClosed brings it back.
        ShowObject(settingsPanel, false);
        gameManager->HandheldVibrate(false);
        engine::Handle<PopupSettingsScript> self(this);
        gameManager->StartPopup(gameManager->tutorialPopup, false,
                                TUTORIAL_TYPE_VIBRATION_CAN_IMPACT_PERFORMANCE,
                                [self](engine::Transform& page) {
                                    if (self) self->HelpPageClosed(page);
                                });
    }
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

// Switches between two audio buffer sizes: the fix's own and the one the device had before the fix
// was first used.
void PopupSettingsScript::ButtonPressedSoundCrackleFix() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // On the first press the current buffer size is noted before anything changes it; noted later,
    // it could be the fix's size and there would be no way back. The option then goes from -1 to
    // 0, and the line below makes it 1, so the first press switches the fix on.
    if (profile->soundCrackleFixOption == -1) {
        profile->defaultDspBufferSize = world().audioSettings().GetConfiguration().dspBufferSize;
        profile->soundCrackleFixOption = 0;
    }
    profile->soundCrackleFixOption = (profile->soundCrackleFixOption + 1) % 2;
    // The sounds are muted while the buffer size changes and come back only after it is set.
    gameManager->MuteAllSounds();
    gameManager->SetDSPForSoundIssueFix(profile->soundCrackleFixOption == 1
                                            ? gameManager->crackleFixDspBufferSize
                                            : profile->defaultDspBufferSize);
    gameManager->UnMuteAllSounds();
    gameManager->TurnMusicOnOff();
    ShowSwitch(kSoundFix, profile->soundCrackleFixOption);
    TraceSwitch(kSoundFix, profile->soundCrackleFixOption);
}

void PopupSettingsScript::TouchSensitivitySliderChanged(float value) {
    SensitivitySliderMiddleCheck(value);
    // The checked value goes back to the slider without notifying. A normal set would call this
    // listener again from inside itself.
    if (sensitivitySlider) sensitivitySlider->SetValueWithoutNotify(value);
    if (PlayerProfile* profile = Profile()) profile->touchSensitivity = value;
}

void PopupSettingsScript::ButtonPressedChangeNickname() {
    // Unlike the help pages, this leaves the settings panel on show and needs no close callback.
    if (gameManager) gameManager->StartPopup(gameManager->enterNicknamePopup, true, -1);
}

void PopupSettingsScript::ButtonPressedResetGame() {
    PlayerProfile* profile = Profile();
    if (!profile || !gameManager) return;
    // The reset has to come before SaveUserID, so that the call finds the profile already cleared.
    profile->Reset();
    gameManager->SaveUserID();
    gameManager->PlaySound(AUDIO_CLIP_NEW_SELECT);
}

// Shared by the four help buttons: hides the panel, sends the event, and opens the tutorial popup
// on the given page. The panel comes back only through the close callback, so each page opened
// here must have one.
void PopupSettingsScript::OpenHelpPage(const char* event, int page, bool coins) {
    if (!gameManager) return;
    ShowObject(settingsPanel, false);
    gameManager->PlaySound(AUDIO_CLIP_HIT_02);
    const PlayerProfile* profile = Profile();
    // Events go out only from a production build, and only with both analytics and a profile
    // present, because the player's level is sent along.
    if (GameManagerScript::IsProductionBuild() && gameManager->platform().analytics && profile) {
        gameManager->platform().analytics->SendEvent(
            event, {{"Player Level", engine::AnalyticsValue(std::int64_t{profile->GetLevel()})}});
    }
    engine::Handle<PopupSettingsScript> self(this);
    gameManager->StartPopup(gameManager->tutorialPopup, false, page,
                            [self, coins](engine::Transform& closed) {
                                // The popup may be gone by the time the page closes, so the handle
                                // is tested before either callback runs.
                                if (!self) return;
                                if (coins) {
                                    self->CoinsHelpPageClosed(closed);
                                } else {
                                    self->HelpPageClosed(closed);
                                }
                            });
}

void PopupSettingsScript::ButtonPressedRecoverAccount() {
    OpenHelpPage("HELP_RecoverAccount", TUTORIAL_TYPE_RECOVER_ACCOUNT, false);
}

void PopupSettingsScript::ButtonPressedHowToPlay() {
    OpenHelpPage("HELP_SettingsHowCast", TUTORIAL_TYPE_SETTINGS_HOW_TO_PLAY, false);
}

void PopupSettingsScript::ButtonPressedWhatAreGems() {
    OpenHelpPage("HELP_SettingsGems", TUTORIAL_TYPE_HELP_WHAT_ARE_GEMS, false);
}

void PopupSettingsScript::ButtonPressedWhatAreCoins() {
    // The coins page alone passes true, since its closing may have to lead on to the talents
    // popup.
    OpenHelpPage("HELP_SettingsCoins", TUTORIAL_TYPE_HELP_WHAT_ARE_COINS, true);
}

void PopupSettingsScript::HelpPageClosed(engine::Transform& /*page*/) {
    ShowObject(settingsPanel, true);
}

void PopupSettingsScript::CoinsHelpPageClosed(engine::Transform& /*page*/) {
    ShowObject(settingsPanel, true);
    // The page's go-to-talents button: the chain opens the talents once this page is gone.
    if (gameManager && gameManager->pendingTalentsPopup) {
        ShowObject(settingsPanel, false);
        ButtonPressedQuit(false);
    }
}

void PopupSettingsScript::ButtonPressedEmail() {
    if (!gameManager) return;
    const PlayerProfile* profile = Profile();
    // Without a profile the mail is still opened, with an empty friend code in its body.
    gameManager->MyNativeEmailer(SupportEmailAddress(), "Support Question",
                                 GameManagerScript::MailBody(profile ? profile->friendCode : ""));
}

void PopupSettingsScript::ButtonPressedTwitter() {
    if (gameManager) gameManager->VisitTwitterPage();
}

void PopupSettingsScript::ButtonPressedFacebook() {
    if (gameManager) gameManager->VisitFacebookPage();
}

// Asks for the close and saves; Update does the rest. The request is set even without a game
// manager, so the popup can always be closed.
void PopupSettingsScript::ButtonPressedQuit(bool playSound) {
    // A second press, or a gift noticed while a close is already under way, must not play the
    // sound or save again.
    if (closeRequested) return;
    if (gameManager) {
        if (playSound) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
        const PlayerProfile* profile = Profile();
        // This is where switching notifications off takes effect: the ones already scheduled are
        // cancelled at each close while the option is 0.
        if (profile && profile->notificationsOption == 0 && gameManager->notificationManager) {
            gameManager->notificationManager->CancelAllLocalNotifications();
        }
        gameManager->SaveUserID();
    }
    closeRequested = true;
}
