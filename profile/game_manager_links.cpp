// The game's doors to the outside: the store and social pages, mail, the statistics button and
// the prompt that asks the player to rate the game.
#include <string>

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "engine/platform/mail_link.h"
#include "engine/platform/url_opener.h"

namespace {

// Without a URL opener on the platform the request is dropped silently, so callers can't tell
// whether a page opened.
void OpenAddress(const engine::Platform& platform, const std::string& address) {
    if (platform.urlOpener) platform.urlOpener->OpenUrl(address);
}

}  // namespace

// Any marketplace value other than Amazon takes the Google Play branch, so a new store needs its
// own case here or its players land on Google's page.
void GameManagerScript::GotoGamePageInStore() {
    std::string address;
    if (androidMarketPlace == AndroidMarketPlace::Amazon) {
        address =
            engine::HiddenString("https://www.amazon.com/gp/mas/dl/android?p=com.brindlecove.game")
                .Reveal();
        DebugLog(engine::HiddenString("Amazon Rate: ").Reveal() + address);
    } else {
        address = engine::HiddenString(
                      "https://play.google.com/store/apps/details?id=com.brindlecove.game")
                      .Reveal();
        DebugLog(engine::HiddenString("Google Rate: ").Reveal() + address);
    }
    OpenAddress(platform_, address);
}

void GameManagerScript::GotoDunkmereInStore() {
    const std::string address =
        engine::HiddenString(
            "https://play.google.com/store/apps/details?id=com.brindlecove.dunkmere")
            .Reveal();
    OpenAddress(platform_, address);
}

void GameManagerScript::VisitFacebookPage() {
    const std::string address =
        engine::HiddenString("https://www.facebook.com/brindlecove").Reveal();
    OpenAddress(platform_, address);
}

void GameManagerScript::VisitTwitterPage() {
    const std::string address = engine::HiddenString("https://twitter.com/brindlecove").Reveal();
    OpenAddress(platform_, address);
}

void GameManagerScript::ButtonPressedStats() {
    StartPopup(settingsPopup, false, 1);
}

std::string GameManagerScript::EscapeUrl(std::string_view text) {
    // The encoder writes a space as %20 and every "+" as %2B, so no "+" is left to mean a space.
    return engine::PercentEncode(text);
}

// The code goes on the first line and the dashes end with a newline, so the player's own text
// starts below them. Code AB12 gives "ID: AB12", the rule, then an empty line.
std::string GameManagerScript::MailBody(const std::string& friendCode) {
    return "ID: " + friendCode + "\n----------------\n";
}

void GameManagerScript::MyNativeEmailer(const std::string& address, const std::string& subject,
                                        const std::string& body) {
    OpenAddress(platform_, engine::MakeMailtoUrl(address, subject, body));
}

// With no profile loaded the mail still opens, with nothing after "ID: ".
void GameManagerScript::ButtonPressedEmail() {
    MyNativeEmailer(engine::HiddenString("bugs@brindlecove.com").Reveal(), "Bug Report",
                    MailBody(profile ? profile->friendCode : std::string()));
}

// The order of the buttons is a contract: CheckRatePrompt acts on their index, 0 for Rate Now, 1
// for Later and 2 for No Thanks. Reordering the labels alone would record the wrong answers.
void GameManagerScript::BuildRateDialog() {
    ratePrompt.title = "Enjoying Brindlecove?";
    ratePrompt.message =
        "If you like fishing with us, would you rate the game? It only takes a moment.";
    ratePrompt.buttons = {"Rate Now", "Later", "No Thanks"};
}

bool GameManagerScript::CheckRatePrompt() {
    if (!profile || !session) return false;
    const PlayerProfile& p = *profile;
    const std::int64_t now = session->serverTimeNow;
    // curLevel counts from 0, so 1 is added before it is compared with the setting: with a minimum
    // of 5, curLevel 4 is the first that passes.
    if (p.curLevel + 1 < GameSettings().ratePromptMinLevel) return false;
    if (now - p.ratePromptTime <= kRatePromptGapSeconds) return false;
    if (now - session->loginServerTime <= kRatePromptPlaySeconds) return false;
    // An answer of 1 or -1 keeps the prompt away while it stays in the profile; 0 means not
    // answered yet, or Later.
    if (p.rateAppAnswer != 0 || gameState != GAME_STATE_FISHING_RUN) return false;
    // A first prompt ignores loginCount, but a repeat needs at least 4.
    if (p.ratePromptTime != 0 && p.loginCount <= 3) return false;
    if (!platform_.alert || platform_.alert->IsOpen()) return false;
    // Stamped before the dialog opens, so the gap counts from the showing even if no button is
    // ever reported.
    profile->ratePromptTime = now;
    // The dialog may outlive this object, so the callback holds a handle and tests it before use.
    engine::Handle<GameManagerScript> self(this);
    platform_.alert->Show(ratePrompt, [self](int button) {
        if (!self) return;
        if (button == 0) self->OnRateYes();
        if (button == 1) self->OnRateLater();
        if (button == 2) self->OnRateNo();
    });
    // The prompt never holds the chain up.
    return false;
}

// Stores 1 for yes, 0 for later and -1 for no, then saves. The time is stamped again, so after
// Later the gap runs from the answer and not from the showing.
void GameManagerScript::AnswerRatePrompt(int answer, const char* told) {
    if (!profile) return;
    if (platform_.analytics) {
        platform_.analytics->SendEvent("Rated Game",
                                       {{"Rated", engine::AnalyticsValue(std::string(told))}});
    }
    profile->rateAppAnswer = answer;
    if (session) profile->ratePromptTime = session->serverTimeNow;
    SaveUserID();
}

void GameManagerScript::OnRateYes() {
    GotoGamePageInStore();
    AnswerRatePrompt(1, "Yes");
}

void GameManagerScript::OnRateLater() {
    AnswerRatePrompt(0, "Remind");
}

void GameManagerScript::OnRateNo() {
    AnswerRatePrompt(-1, "No");
}
