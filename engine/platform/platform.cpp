/*
 * Passes one frame's time to each filled service slot in a fixed order.
 */
#include "engine/platform/platform.h"

namespace engine {

void Platform::Tick(double deltaSeconds) const {
    // A service slot added to Platform gets no tick until it is listed here as well.
    PlatformService* const services[] = {device.get(),    analytics.get(),   notifications.get(),
                                         adNetwork.get(), adMediation.get(), vibrator.get(),
                                         urlOpener.get(), sharing.get(),     alert.get(),
                                         screenCapture.get()};
    for (PlatformService* service : services) {
        if (service != nullptr) service->Tick(deltaSeconds);
    }
}

}  // namespace engine
