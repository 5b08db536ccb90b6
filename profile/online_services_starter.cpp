#include "profile/online_services_starter.h"

#include <utility>

#include "core/game_manager_script.h"
#include "engine/platform/analytics.h"

OnlineServicesStarter::OnlineServicesStarter(std::shared_ptr<engine::Analytics> analytics)
    : analytics_(std::move(analytics)) {}

void OnlineServicesStarter::Start() {
    if (!analytics_) return;
    // A service that cannot start is no reason to stop the game: whatever it throws ends here.
    try {
        analytics_->Initialise(environmentName, [](bool started) {
            GameManagerScript::DebugLog(started ? "Online services started"
                                                : "Online services failed to start");
        });
    } catch (...) {
    }
}
