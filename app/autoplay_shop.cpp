// The scripted player's visit to the shop.
#include "app/autoplay.h"

namespace app {

bool Autoplay::ShopErrand(ErrandState& /*state*/) {
    return false;
}

}  // namespace app
