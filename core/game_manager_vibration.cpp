// The game manager's vibration: buzzes and patterns by the profile's vibration level.
#include "core/game_manager_script.h"
#include "engine/world.h"

namespace {

int VibrationLevel() {
    return GameManagerScript::profile ? GameManagerScript::profile->vibrationOption : 0;
}

}  // namespace

const engine::VibrationPattern& GameManagerScript::HandheldVibrationPattern(int draw) {
    // Off and on times in milliseconds, starting with an off time; played once. Made once: the
    // fight buzzes at every turn of the fish.
    static const engine::VibrationPattern kShort{{0, 50}, -1};
    static const engine::VibrationPattern kLong{{0, 150}, -1};
    static const engine::VibrationPattern kMedium{{0, 75}, -1};
    static const engine::VibrationPattern kDouble{{0, 100, 50, 100}, -1};
    if (draw < 25) return kShort;
    if (draw < 50) return kLong;
    if (draw < 75) return kMedium;
    return kDouble;
}

void GameManagerScript::HandheldVibrate(bool randomPattern) {
    const int level = VibrationLevel();
    if (level < 1) return;
    engine::Vibrator* vibrator = platform_.vibrator.get();
    if (!randomPattern) {
        if (vibrator) vibrator->Vibrate(100);
        return;
    }
    const int draw = world().random().Range(0, 100);
    if (!vibrator) return;
    if (level == 1) {
        vibrator->Vibrate(50);
    } else {
        vibrator->Vibrate(HandheldVibrationPattern(draw));
    }
}

void GameManagerScript::HandheldVibrateEpic() {
    if (VibrationLevel() != 2 || !platform_.vibrator) return;
    static const engine::VibrationPattern kEpic{{900, 70, 10, 70, 10, 70, 10, 70, 10, 70, 10, 70},
                                                -1};
    platform_.vibrator->Vibrate(kEpic);
}
