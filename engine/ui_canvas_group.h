// Alpha, interactability and touch blocking for a whole UI subtree at once (popups fade with it).
#pragma once

#include "engine/component.h"

namespace engine {

class SceneObject;

// What the groups above an element (and on it) make of it.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Groups multiply: an element under two groups of alpha 0.5 is drawn at 0.25, and any group that
// is not interactable or does not block switches that off for everything below it, unless a
// group lower down ignores its parents. A disabled group (or one on an inactive object) counts
// for nothing.
class CanvasGroup : public Component {
  public:
    CanvasGroup() { MarkAsUiPiece(); }
    float alpha() const { return alpha_; }
    // Clamped to [0, 1]; NaN is ignored.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) {
        if (blocksRaycasts_ != blocks) NoteUiChange();
        blocksRaycasts_ = blocks;
    }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) {
        if (ignoreParentGroups_ != ignore) NoteUiChange();
        ignoreParentGroups_ = ignore;
    }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// The state below `object`'s groups, given the state above it.
CanvasGroupState ApplyCanvasGroups(const CanvasGroupState& above, const SceneObject& object);
// The state of `object` from every group on it and above it.
CanvasGroupState CanvasGroupStateOf(const SceneObject& object);

}  // namespace engine
