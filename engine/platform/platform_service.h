// The common root of the phone services we stand in for: each gets one tick per frame.
#pragma once

namespace engine {

// The phone delivers its callbacks between frames on the main thread; our stand-ins do the same
// from Tick, so no callback ever runs inside the call that caused it.
class PlatformService {
  public:
    virtual ~PlatformService() = default;
    // Called once a frame by the main loop with the frame's unscaled time in seconds.
    virtual void Tick(double deltaSeconds) { (void)deltaSeconds; }
};

}  // namespace engine
