// Touch input: up to five fingers read from a touch source at the start of each frame.
#pragma once

#include <cstddef>
#include <deque>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 deltaPosition{0.0f};  // since the finger's previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

// What one frame of input holds.
struct InputFrame {
    std::vector<Touch> touches;
    bool backPressed = false;
    // Characters typed since the previous frame, UTF-8; '\b' is a backspace, '\n' the return key.
    std::string text;
};

class TouchSource {
  public:
    virtual ~TouchSource() = default;
    // Called once at the start of every frame.
    virtual InputFrame ReadFrame() = 0;
};

// A touch source fed finger by finger: tests script it, the desktop front end feeds the mouse into
// it as finger 0. Each frame read reports at most one event per finger; a finger that is down
// with nothing new reports Stationary; events fed between two reads are kept for the frames that
// follow (a press and a release fed together give Began, then Ended a frame later). Moves fed
// back to back merge into one.
class TouchFeed : public TouchSource {
  public:
    void Press(int fingerId, glm::vec2 position);
    void Move(int fingerId, glm::vec2 position);
    void Release(int fingerId);
    void Cancel(int fingerId);
    void PressBack() { backPending_ = true; }
    // Keys typed on the keyboard; they reach the next frame read (after any queued frames).
    void Type(std::string_view text) { textPending_ += text; }
    // A whole frame given as is; queued frames are read, in order, before the fed fingers.
    void QueueFrame(InputFrame frame) { frames_.push_back(std::move(frame)); }

    InputFrame ReadFrame() override;
    bool idle() const;

  private:
    enum class Event { Press, Move, Release, Cancel };
    struct Pending {
        Event event;
        glm::vec2 position;
    };
    struct Finger {
        int id = 0;
        bool down = false;
        glm::vec2 position{0.0f};
        std::deque<Pending> pending;
    };
    Finger& FingerFor(int id);
    void Feed(int fingerId, Event event, glm::vec2 position);

    std::vector<Finger> fingers_;
    std::deque<InputFrame> frames_;
    bool backPending_ = false;
    std::string textPending_;
};

// The world's input state for the current frame.
class Input {
  public:
    static constexpr std::size_t kMaxTouches = 5;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // A copy of touch `index`; an index out of range gives a Canceled touch of finger -1.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool backButtonPressed() const { return backPressed_; }
    // What was typed since the previous frame (see InputFrame::text).
    const std::string& typedText() const { return typedText_; }

    // Takes this frame's input from `source` (keeping the first five touches).
    void ReadFrom(TouchSource& source);

  private:
    std::vector<Touch> touches_;
    bool backPressed_ = false;
    std::string typedText_;
};

}  // namespace engine
