// Plays a numbered sequence of sprites in an image at a set frame rate (the reel, splashes).
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Image;
}

class UIMovieScript : public engine::Component {
  public:
    std::optional<std::string> frameFolder;
    std::string frameBaseName;
    int startFrame = 0;
    int frameCount = 0;
    float framesPerSecond = 30.0f;
    int currentFrame = 0;
    float lastFrameTime = 0.0f;
    engine::Handle<engine::Image> movieImage;
    bool paused = false;

    // The sprite path of a frame: the folder and a backslash when there is a folder, the base
    // name, "_00" and the number unpadded (Reel_007, Reel_0012).
    std::string FramePath(int frame) const;

    void Start() override;
    void Update() override;

  private:
    void ShowFrame();
};
