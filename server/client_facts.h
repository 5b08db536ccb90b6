// What the requests send about the player and the device, read when a sequence starts.
#pragma once

#include <cstdint>
#include <string>

#include "server/server_enums.h"

struct ClientFacts {
    std::string userID;
    std::string advertisingID;
    AdvertisingIdType advertisingType = AdvertisingIdType::ADVERTISING_ID_INVALID;
    MarketplaceType platformType = MarketplaceType::MARKETPLACE_UNKNOWN;
    std::int32_t isPaid = 0;
};
