// The scripted player's visit to the settings and statistics page, and collecting a gift.
#include "app/autoplay.h"

namespace app {

bool Autoplay::SettingsErrand(ErrandState& /*state*/) {
    return false;
}

bool Autoplay::GiftErrand(ErrandState& /*state*/) {
    return false;
}

}  // namespace app
