// What the event system tells UI components about a finger, and the interfaces that hear it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace engine {

struct PointerEventData {
    int fingerId = -1;
    glm::vec2 position{0.0f};            // screen pixels, now
    glm::vec2 pressPosition{0.0f};       // where the finger went down
    glm::vec2 delta{0.0f};               // since the finger's previous frame
    Handle<SceneObject> hitObject;       // the object of the topmost graphic under the finger
    Handle<SceneObject> pressObject;     // the object that took the press, if any
    Handle<SceneObject> selectedObject;  // the event system's selection when this was sent
};

// A component that derives from one of these hears the event when it is active and enabled. The
// event system finds the receiver by walking up from the object hit: the first object on the way
// that has an enabled receiver of that kind takes the event (all its receivers of that kind hear
// it), and nothing above it does.

// Down on press; up at the release or cancel of that same finger.
class PointerDownReceiver {
  public:
    virtual ~PointerDownReceiver() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& /*data*/) {}
};

// A click: the finger went down and came up over the same receiver.
class PointerClickReceiver {
  public:
    virtual ~PointerClickReceiver() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Each frame the pressing finger moves, to the receiver found at the press.
class PointerDragReceiver {
  public:
    virtual ~PointerDragReceiver() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
