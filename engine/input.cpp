#include "engine/input.h"

#include <algorithm>

namespace engine {

TouchFeed::Finger& TouchFeed::FingerFor(int id) {
    for (Finger& f : fingers_) {
        if (f.id == id) return f;
    }
    Finger f;
    f.id = id;
    fingers_.push_back(std::move(f));
    return fingers_.back();
}

void TouchFeed::Feed(int fingerId, Event event, glm::vec2 position) {
    Finger& f = FingerFor(fingerId);
    if (event == Event::Move && !f.pending.empty() && f.pending.back().event == Event::Move) {
        f.pending.back().position = position;
        return;
    }
    f.pending.push_back({event, position});
}

void TouchFeed::Press(int fingerId, glm::vec2 position) {
    Feed(fingerId, Event::Press, position);
}
void TouchFeed::Move(int fingerId, glm::vec2 position) {
    Feed(fingerId, Event::Move, position);
}
void TouchFeed::Release(int fingerId) {
    Feed(fingerId, Event::Release, {});
}
void TouchFeed::Cancel(int fingerId) {
    Feed(fingerId, Event::Cancel, {});
}

bool TouchFeed::idle() const {
    if (!frames_.empty() || backPending_ || !textPending_.empty()) return false;
    return std::none_of(fingers_.begin(), fingers_.end(),
                        [](const Finger& f) { return f.down || !f.pending.empty(); });
}

InputFrame TouchFeed::ReadFrame() {
    if (!frames_.empty()) {
        InputFrame frame = std::move(frames_.front());
        frames_.pop_front();
        return frame;
    }
    InputFrame frame;
    frame.backPressed = backPending_;
    backPending_ = false;
    frame.text = std::move(textPending_);
    textPending_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        bool report = f.down;
        t.phase = TouchPhase::Stationary;
        if (!f.pending.empty()) {
            const Pending p = f.pending.front();
            f.pending.pop_front();
            switch (p.event) {
                case Event::Press:
                    if (f.down) {  // pressed again without a release: read it as a move
                        t.phase = TouchPhase::Moved;
                        t.deltaPosition = p.position - f.position;
                    } else {
                        t.phase = TouchPhase::Began;
                    }
                    f.down = true;
                    f.position = p.position;
                    report = true;
                    break;
                case Event::Move:
                    if (f.down) {
                        t.phase = TouchPhase::Moved;
                        t.deltaPosition = p.position - f.position;
                        f.position = p.position;
                    }
                    break;
                case Event::Release:
                case Event::Cancel:
                    if (f.down) {
                        t.phase =
                            p.event == Event::Release ? TouchPhase::Ended : TouchPhase::Canceled;
                        f.down = false;
                    }
                    break;
            }
        }
        if (!report) continue;
        t.position = f.position;
        frame.touches.push_back(t);
    }
    // Fingers with nothing left to say are forgotten so ids can be reused freely.
    std::erase_if(fingers_, [](const Finger& f) { return !f.down && f.pending.empty(); });
    return frame;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

void Input::ReadFrom(TouchSource& source) {
    InputFrame frame = source.ReadFrame();
    touches_ = std::move(frame.touches);
    if (touches_.size() > kMaxTouches) touches_.resize(kMaxTouches);
    backPressed_ = frame.backPressed;
    typedText_ = std::move(frame.text);
}

}  // namespace engine
