// Brings up the phone's online services (the analytics) once the main scene starts, under the
// game's environment name. The start completes on a later frame; until then the service holds
// the events it is sent, and a start that fails leaves the game playing without it.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"

namespace engine {
class Analytics;
}

class OnlineServicesStarter : public engine::Component {
  public:
    explicit OnlineServicesStarter(std::shared_ptr<engine::Analytics> analytics);

    void Start() override;

    std::string environmentName = "production";

  private:
    std::shared_ptr<engine::Analytics> analytics_;
};
