// One request's ticket: its id, kind, retry settings, status and when it was made.
#pragma once

#include <cstdint>

#include "server/server_enums.h"

struct RequestTicket {
    std::int32_t ticketID = -1;
    TicketStatus status = TicketStatus::TICKET_STATUS_IN_QUEUE;
    FishingMessageId messageID = FishingMessageId::FISHING_MESSAGE_ID_GET_SERVER_STATUS;
    TicketRetryType retryType = TicketRetryType::TICKET_RETRY_TYPE_NO_RETRY;
    std::int32_t maxRetries = 0;  // further attempts allowed after the first
    float timeStamp = 0.0f;       // frame-clock seconds when the ticket was made

    // Tickets order by id: this id minus the other's.
    std::int32_t CompareTo(const RequestTicket& other) const { return ticketID - other.ticketID; }
};
