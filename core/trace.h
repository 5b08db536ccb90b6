// A one-line-per-event trace of what the game does, for the app's log; off unless switched on.
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

using TraceField = std::pair<std::string_view, std::string>;

// Where trace lines go; nullptr (the default) switches tracing off.
void SetTraceSink(std::ostream* sink);
bool TraceEnabled();
// Sound lines ("sound clip=N") are many; a run may leave them out. On unless switched off.
void SetTraceSounds(bool on);
bool TraceSoundsEnabled();

// Writes "event key=value key=value" and a newline. Never pass the user id or a secret.
void Trace(std::string_view event, std::initializer_list<TraceField> fields = {});
