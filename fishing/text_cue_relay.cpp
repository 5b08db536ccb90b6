/*
 * The constructor registers both cues, but the manager is looked up anew for each message, so it
 * need not exist when the relay is built.
 */
#include "fishing/text_cue_relay.h"

#include <utility>

#include "core/game_manager_script.h"
#include "fishing/game_manager_lookup.h"

TextCueRelay::TextCueRelay(std::string showCue, Cue onShow, std::string doneCue, Cue onDone) {
    RegisterMessage(std::move(showCue), [this, onShow] { Relay(onShow); });
    RegisterMessage(std::move(doneCue), [this, onDone] { Relay(onDone); });
}

void TextCueRelay::Relay(Cue cue) {
    if (auto manager = FindGameManager(world())) ((*manager).*cue)();
}
