// The contest-closer request as data for the runner.
#include "server/contest_closer_request.h"

#include "core/game_manager_script.h"
#include "server/server_script.h"

// Built once, on the first call, then shared by reference for the rest of the program.
const RequestKind& ContestCloserRequestKind() {
    static const RequestKind kind = [] {
        RequestKind k;
        k.layout = &protocol::ContestCloserLayout();
        k.gather = [](ServerScript&, const RequestStart&) {
            const auto& profile = GameManagerScript::profile;
            // Without a profile there is no user id to send, so the gather answers nullopt rather
            // than a field list.
            if (!profile) return std::optional<std::vector<std::string>>();
            return std::optional<std::vector<std::string>>({profile->userID});
        };
        k.readsReply = false;
        return k;
    }();
    return kind;
}
