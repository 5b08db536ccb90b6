// An image that shows one sprite of a list, chosen by index (switches, icons by level).
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/resources.h"

namespace engine {
class Image;
}

class ImageArrayScript : public engine::Component {
  public:
    // Callers may write it directly; an index outside the list shows nothing new.
    int imageIndex = 0;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    // The index on show; -1 before the first.
    int shownIndex = -1;
    engine::Handle<engine::Image> targetImage;

    // Takes an index within the list; any other is ignored.
    void SetImage(int index);
    // Shows imageIndex now if it is not on show yet.
    void UpdateImage();

    void Awake() override;
    void Start() override;
    void Update() override { UpdateImage(); }

  private:
    bool Show(int index);
};
