/*
 * A stateless switch picks the slot; a kind without its own case falls to the default and so to
 * production.
 */
#include "server/profile_slot.h"

ProfileSlot ProfileSlotFor(ServerType type) {
    switch (type) {
        case ServerType::SERVER_TYPE_LOCALHOST:
        case ServerType::SERVER_TYPE_LOCAL_IP_ADDRESS:
            return ProfileSlot::kLocal;
        case ServerType::SERVER_TYPE_DEV_SERVER:
            return ProfileSlot::kDevelopment;
        default:
            return ProfileSlot::kProduction;
    }
}
