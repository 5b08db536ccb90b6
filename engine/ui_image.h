// A UI image: a sprite with a colour, optionally filled part way (bars, radial timers).
#pragma once

#include <memory>
#include <string>

#include "engine/resources.h"
#include "engine/ui_graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
// How a Filled image grows from 0 to 1.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  public:
    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    // Empty when no sprite is shown.
    std::string spriteName() const { return sprite_ ? sprite_->name : std::string(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; NaN is ignored.
    void SetFillAmount(float amount);
    // Which edge or corner the fill starts from (0 = left, bottom or the first corner).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }

  private:
    std::shared_ptr<const Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
