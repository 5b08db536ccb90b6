// The scripted player's quick battle.
#include "app/autoplay.h"

namespace app {

bool Autoplay::BattleErrand(ErrandState& /*state*/) {
    return false;
}

}  // namespace app
