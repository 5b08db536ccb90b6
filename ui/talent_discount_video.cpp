#include "ui/talent_discount_video.h"

#include <memory>

#include "core/game_manager_script.h"
#include "engine/hidden_string.h"
#include "engine/platform/platform.h"

namespace {

engine::RewardedAdService* ServiceWithVideo(const engine::Platform& platform) {
    if (platform.adMediation && platform.adMediation->IsAdAvailable()) {
        return platform.adMediation.get();
    }
    if (platform.adNetwork && platform.adNetwork->IsAdAvailable()) return platform.adNetwork.get();
    return nullptr;
}

}  // namespace

bool TalentDiscountVideoAvailable(const engine::Platform& platform) {
    return ServiceWithVideo(platform) != nullptr;
}

bool ShowTalentDiscountVideo(GameManagerScript& manager) {
    engine::RewardedAdService* service = ServiceWithVideo(manager.platform());
    if (!service) return false;
    engine::Handle<GameManagerScript> self(&manager);
    manager.MuteAllSounds();
    const bool shown =
        service->Show(engine::HiddenString("TalentDiscount").Reveal(), [self](engine::AdResult) {
            if (self) self->UnMuteAllSounds();
        });
    if (!shown) manager.UnMuteAllSounds();
    return shown;
}
