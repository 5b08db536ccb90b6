// The game manager's vibration: buzzes and patterns by the profile's vibration level.
#include "core/game_manager_script.h"
#include "engine/world.h"

namespace {

int VibrationLevel() {
    return GameManagerScript::profile ? GameManagerScript::profile->vibrationOption : 0;
}

}  // namespace

engine::VibrationPattern GameManagerScript::HandheldVibrationPattern(int draw) {
    // Off and on times in milliseconds, starting with an off time; played once.
    if (draw < 25) return {{0, 50}, -1};
    if (draw < 50) return {{0, 150}, -1};
    if (draw < 75) return {{0, 75}, -1};
    return {{0, 100, 50, 100}, -1};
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
    platform_.vibrator->Vibrate(
        engine::VibrationPattern{{900, 70, 10, 70, 10, 70, 10, 70, 10, 70, 10, 70}, -1});
}
