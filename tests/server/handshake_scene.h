// The game manager's test scene with a scripted server: each request path answers what the test
// says, and the connection-failed popup behaves as the popup base does with the screen stack.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "login_reply_fields.h"
#include "server/protocol/player_fields.h"
#include "server/protocol/protocol_secrets.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/reply_layouts.h"
#include "tests/core/game_scene.h"

namespace test_support {

// Opens like the popup base: lays a screen over the main screen and counts itself open;
// closing undoes both. Remembers the value it was opened with.
class ScreenPopupProbe : public engine::Component {
  public:
    explicit ScreenPopupProbe(engine::Handle<GameManagerScript> manager)
        : manager_(std::move(manager)) {
        RegisterMessage("PopupInitialize", [this](const engine::MessageArg& arg) {
            const auto* record = engine::MessageArgAs<PopupLaunchRecord>(arg);
            values.push_back(record ? record->param : -1);
            manager_->PushScreenOntoStack();
            manager_->PopupStarted();
        });
    }
    // The popup's reconnect button: the failed run is forgotten, and the screen the handshake
    // takes off at its end is laid again.
    void PressReconnect() {
        SessionRecord& s = *GameManagerScript::session;
        s.settingsReceived = false;
        s.loggedIn = false;
        s.loginTicket = -1;
        s.reconnectRequested = true;
        manager_->PushScreenOntoStack();
        Close();
    }
    void Close() {
        if (!gameObject().activeSelf()) return;
        manager_->PopScreenOffStack();
        manager_->PopupComplete(gameObject().handle());
        gameObject().SetActive(false);
    }
    std::vector<int> values;

  private:
    engine::Handle<GameManagerScript> manager_;
};

// What a request path answers; an empty text is a transport failure.
struct ScriptedServer {
    std::string status;
    std::string login;
    std::string settings;
    std::string stats = "0\t1700000100";
    std::string battle;  // battle create and info
    std::string results;
    std::string closer = "0";  // the battle closer's and the contest closer's
};

inline std::string StatusReply(const std::string& userId, int serverStatus = 0,
                               std::int64_t serverTime = 1700000000) {
    namespace ss = protocol::server_status;
    if (serverStatus != 0) {
        return "0\t" + std::to_string(serverTime) + "\t" + std::to_string(serverStatus);
    }
    const std::string key = protocol::RevealReplyKey(nullptr);
    return "0\t" + std::to_string(serverTime) + "\t0\t" + userId + "\t" +
           *protocol::EncryptReplyField("part-one", key) + "\t" +
           *protocol::EncryptReplyField("part-two", key) + "\t0\t0";
}

inline std::string SettingsReply(int adFlags = 3, int giftWaitSeconds = 3600) {
    namespace gs = protocol::game_settings;
    std::vector<std::string> fields(gs::kFieldCount, "0");
    fields[gs::kServerMessageTitle] = " ";
    fields[gs::kServerMessageText] = " ";
    fields[gs::kAdsPerSession] = "4";
    fields[gs::kAdServiceStartFlags] = std::to_string(adFlags);
    fields[gs::kGiftWaitSeconds] = std::to_string(giftWaitSeconds);
    fields[gs::kNotificationFlags] = "15";
    return Joined(fields);
}

// A player past the welcome tutorial, so the first logged-in frame lays no screen of its own.
inline std::string LoginReply(int loginStatus = 0, int coins = 321) {
    auto fields = LoginReplyFields();
    fields[protocol::player_login::kWelcomeTutorialShown] = "1";
    fields[protocol::player_login::kLoginStatus] = std::to_string(loginStatus);
    fields[protocol::player_login::kCoins] = std::to_string(coins);
    return Joined(fields);
}

class HandshakeScene : public core_test::GameScene {
  public:
    using State = SessionRecord::CONNECTION_STATE;

    explicit HandshakeScene(const Prepare& prepare = {}) : GameScene(prepare) {
        script.status = StatusReply("u-1");
        script.login = LoginReply();
        script.settings = SettingsReply();
        http.SetResponder([this](const std::string& url, const std::vector<engine::FormField>&) {
            const std::string* answer = AnswerFor(url);
            ++posts[PathOf(url)];
            if (answer == nullptr || answer->empty()) return engine::FakeHttpReply::Fail("down");
            return engine::FakeHttpReply::Ok(*answer);
        });
        auto popup = world.CreateObject(SceneObjectName(SceneName::ServerConnectFailedPopup),
                                        canvas->Find("Popups"));
        popup->SetActive(false);
        failedPopup = popup->AddComponent<ScreenPopupProbe>(manager);
        manager->serverConnectFailedPopup = popup;
    }

    State StateNow() const { return GameManagerScript::session->connectionState; }
    // Frames until the handshake rests (logged in, or a bad connection), at most `limit` seconds.
    void RunUntilSettled(double limit = 60.0) {
        Frames(1);
        for (double t = kFrame; t < limit; t += kFrame) {
            if (StateNow() == State::STATE_CONNECTED_AND_LOGGED_IN ||
                StateNow() == State::STATE_BAD_CONNECTION) {
                return;
            }
            Frames(1);
        }
    }
    int Posts(const std::string& path) const {
        const auto it = posts.find(path);
        return it == posts.end() ? 0 : it->second;
    }

    ScriptedServer script;
    std::map<std::string, int> posts;  // by the last piece of the path: status, login ...
    engine::Handle<ScreenPopupProbe> failedPopup;

  private:
    static std::string PathOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }
    const std::string* AnswerFor(const std::string& url) const {
        const std::string path = PathOf(url);
        if (path == "status") return &script.status;
        if (path == "login") return &script.login;
        if (path == "settings") return &script.settings;
        if (path == "stats") return &script.stats;
        if (path == "battle") return &script.battle;
        if (path == "results") return &script.results;
        if (path == "closer") return &script.closer;
        return nullptr;
    }
};

}  // namespace test_support
