// The root of a UI tree: maps a fixed reference resolution onto the actual screen.
#pragma once

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/handle.h"

namespace engine {

class RectTransform;

// A root canvas (one with no canvas above it) owns the placement of its object: its rectangle is
// the screen measured in canvas units (screen size / scale factor), and its transform maps those
// units onto screen pixels, so everything below it lays out in the reference resolution it was
// designed for. Keep a root canvas at the top of the scene or under unmoved, unscaled objects.
//
// The scale factor blends the width and height ratios in log space, as "match width or height"
// is usually meant: 0 follows the width, 1 the height, 0.5 the geometric mean.
//
// Canvases are drawn and hit-tested in ascending sortOrder; equal orders keep creation order.
// A canvas nested under another is part of the outer one (its own settings do nothing).
class Canvas : public Component {
  public:
    Canvas() { MarkAsUiPiece(); }
    static constexpr glm::vec2 kDefaultReferenceResolution{1080.0f, 1920.0f};

    glm::vec2 referenceResolution() const { return referenceResolution_; }
    // Sizes that are not positive and finite are ignored (the old one stays).
    void SetReferenceResolution(glm::vec2 resolution);
    glm::vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::vec2 pixels);
    float matchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const;

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) {
        if (sortOrder_ != order) NoteUiChange();
        sortOrder_ = order;
    }

    // No canvas above this one.
    bool isRootCanvas() const;
    Handle<RectTransform> rectTransform() const;

    void Awake() override { Refresh(); }

  private:
    void Refresh();

    glm::vec2 referenceResolution_ = kDefaultReferenceResolution;
    glm::vec2 screenSize_ = kDefaultReferenceResolution;
    float match_ = 0.0f;
    int sortOrder_ = 0;
};

}  // namespace engine
