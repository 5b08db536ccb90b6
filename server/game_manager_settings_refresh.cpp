// The periodic refresh of the game settings: the server may retune the game while it runs.
#include <algorithm>

#include "core/game_manager_script.h"
#include "server/gear_price_settings.h"
#include "server/server_script.h"

engine::Sequence GameManagerScript::GameSettingsRefreshLoop() {
    // A scene value: a pause of nothing would ask the server every frame.
    const auto pause = [this] { return std::max(settingsRefreshPeriodSeconds, 1.0f); };
    co_await engine::WaitSeconds(pause());
    for (;;) {
        // Never during a strike, a hook set or a fight.
        while (!IsCalmGameState()) co_await engine::WaitSeconds(5.0f);
        if (!gameSettingsRefreshPending && mainServer) {
            const auto self = GetComponent<GameManagerScript>();
            mainServer->ServerQueueRequest(
                FishingMessageId::FISHING_MESSAGE_ID_GET_GAME_SETTINGS_RETRY,
                TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY, 0, [self](RequestTicket& ticket) {
                    if (self) self->GameSettingsReceived(ticket.status);
                });
            gameSettingsRefreshPending = true;
        }
        co_await engine::WaitSeconds(pause());
    }
}

void GameManagerScript::GameSettingsReceived(TicketStatus status) {
    gameSettingsRefreshPending = false;
    if (status != TicketStatus::TICKET_STATUS_READY || !session || !mainServer) return;
    const GameSettingsReply& settings = mainServer->messageGameSettings;
    session->ApplyGameSettings(settings, profile ? profile->GetLevel() : 0);
    ApplyGearPriceSettings(settings, GearPrices());
}
