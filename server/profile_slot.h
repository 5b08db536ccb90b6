// Which saved profile on the device belongs to which kind of server.
#pragma once

#include "profile/profile_store.h"
#include "server/server_enums.h"

// Production and development keep their own; the two local kinds share one. A value outside the
// enumeration (never chosen by the game) reads as production, the slot every player has.
ProfileSlot ProfileSlotFor(ServerType type);
