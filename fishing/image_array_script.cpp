/*
 * Puts the sprite chosen by imageIndex on the object's image, checking every update whether the
 * index has changed.
 */
#include "fishing/image_array_script.h"

#include "engine/ui_image.h"

void ImageArrayScript::Awake() {
    targetImage = GetComponent<engine::Image>();
}

void ImageArrayScript::Start() {
    Show(imageIndex);
}

bool ImageArrayScript::Show(int index) {
    if (!targetImage || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) {
        return false;
    }
    targetImage->SetSprite(sprites[static_cast<std::size_t>(index)]);
    return true;
}

void ImageArrayScript::SetImage(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) imageIndex = index;
}

void ImageArrayScript::UpdateImage() {
    // shownIndex moves only after a successful show, so a bad index is simply tried again next
    // time.
    if (shownIndex != imageIndex && Show(imageIndex)) shownIndex = imageIndex;
}
