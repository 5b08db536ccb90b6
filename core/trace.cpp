/*
 * Puts each event together as one string before handing it to the single sink that all callers
 * share.
 */
#include "core/trace.h"

namespace {
// Not owned: the stream must stay alive until another sink or nullptr replaces it.
std::ostream* gSink = nullptr;
bool gSounds = true;
}  // namespace

void SetTraceSink(std::ostream* sink) {
    gSink = sink;
}

bool TraceEnabled() {
    return gSink != nullptr;
}

void SetTraceSounds(bool on) {
    gSounds = on;
}

bool TraceSoundsEnabled() {
    return gSink != nullptr && gSounds;
}

void Trace(std::string_view event, std::initializer_list<TraceField> fields) {
    if (gSink == nullptr) return;
    std::string line(event);
    for (const auto& [key, value] : fields) {
        line += ' ';
        line += key;
        line += '=';
        line += value;
    }
    line += '\n';
    *gSink << line << std::flush;
}
