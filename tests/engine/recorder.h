// Test helper: a component that answers named messages and writes each one it hears into a log.
#pragma once

#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/engine/probe.h"

namespace enginetest {

// Logs "Name" for a message without argument, "Name(int)"/"Name(text)" for an int or a text.
class Recorder : public engine::Component {
  public:
    Recorder(Log* log, std::vector<std::string> names) : log_(log) {
        for (std::string& name : names) {
            RegisterMessage(name, [this, name](const engine::MessageArg& arg) {
                if (const int* i = engine::MessageArgAs<int>(arg)) {
                    log_->push_back(name + "(" + std::to_string(*i) + ")");
                } else if (const std::string* s = engine::MessageArgAs<std::string>(arg)) {
                    log_->push_back(name + "(" + *s + ")");
                } else {
                    log_->push_back(name);
                }
                if (onMessage) onMessage(name);
            });
        }
    }

    // Runs after each message is logged, with its name.
    std::function<void(const std::string&)> onMessage;

  private:
    Log* log_;
};

}  // namespace enginetest
