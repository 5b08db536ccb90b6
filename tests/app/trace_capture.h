// The game's trace, caught in memory for as long as the capture lives.
#pragma once

#include <sstream>
#include <string>

#include "core/trace.h"

namespace app_test {

class TraceCapture {
  public:
    TraceCapture() { SetTraceSink(&lines_); }
    ~TraceCapture() { SetTraceSink(nullptr); }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    bool Has(const std::string& text) const { return lines_.str().find(text) != std::string::npos; }
    std::string str() const { return lines_.str(); }

  private:
    std::ostringstream lines_;
};

}  // namespace app_test
