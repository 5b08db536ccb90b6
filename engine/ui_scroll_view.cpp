/*
 * Moves the content with one finger and switches its children on or off by whether they meet the
 * window. Drag runs before Clip so that visibility follows this frame's position. The finger that
 * owns the drag is remembered across frames, with -1 for none, and other fingers are ignored
 * meanwhile.
 */
#include "engine/ui_scroll_view.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"

namespace engine {

void ScrollView::Update() {
    Drag();
    Clip();
}

void ScrollView::Drag() {
    const auto window = GetComponent<RectTransform>();
    const auto rect = content ? content->GetComponent<RectTransform>() : Handle<RectTransform>();
    if (!window || !rect) return;
    for (const Touch& touch : world().input().touches()) {
        if (dragFinger_ < 0 && touch.phase == TouchPhase::Began &&
            window->ContainsScreenPoint(touch.position)) {
            dragFinger_ = touch.fingerId;
        }
        if (touch.fingerId != dragFinger_) continue;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            dragFinger_ = -1;
            continue;
        }
        // Screen pixels to the content's own units; a window squashed flat cannot scroll.
        const float scale = transform().lossyScale().y;
        if (touch.phase != TouchPhase::Moved || scale == 0.0f) continue;
        // Content 500 high in a window 300 high has room 200, so a move of 30 from 190 stops at
        // 200. Content shorter than the window gets room 0 and stays at the top.
        const float room = std::max(0.0f, rect->size().y - window->size().y);
        glm::vec2 at = rect->anchoredPosition();
        at.y = std::clamp(at.y + touch.deltaPosition.y / scale, 0.0f, room);
        rect->SetAnchoredPosition(at);
    }
    // A finger that left without a word (the source lost it) ends the drag too.
    const auto& touches = world().input().touches();
    if (dragFinger_ >= 0 && std::none_of(touches.begin(), touches.end(), [this](const Touch& t) {
            return t.fingerId == dragFinger_;
        })) {
        dragFinger_ = -1;
    }
}

void ScrollView::Clip() {
    const auto window = GetComponent<RectTransform>();
    if (!window || !content) return;
    const Rect shown = window->screenRect();
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        const auto child = content->GetChild(i);
        const auto rect = child ? child->GetComponent<RectTransform>() : Handle<RectTransform>();
        if (!rect) continue;
        const Rect r = rect->screenRect();
        // Strict comparisons: a child that only shares an edge with the window is hidden.
        const bool meets = r.min.x < shown.max().x && shown.min.x < r.max().x &&
                           r.min.y < shown.max().y && shown.min.y < r.max().y;
        // Overrides an active state that other code gave the child, but calls SetActive only when
        // it differs.
        if (child->activeSelf() != meets) child->SetActive(meets);
    }
}

}  // namespace engine
