// The properties that tweens and animation curves drive, read and written on a scene object.
#pragma once

#include <glm/vec4.hpp>
#include <optional>

namespace engine {

class SceneObject;

// Values travel as four floats; each property uses the first few:
//   LocalPosition, LocalScale, LocalEulerAngles (degrees)   x, y, z
//   AnchoredPosition, SizeDelta   x, y (the object's RectTransform)
//   Alpha   x: the object's CanvasGroup if it has one, else its first graphic's colour alpha
//   Color   r, g, b, a of the object's first graphic
enum class AnimatedProperty {
    LocalPosition,
    AnchoredPosition,
    LocalScale,
    LocalEulerAngles,
    SizeDelta,
    Alpha,
    Color
};

// Empty when the object lacks what the property needs (no rectangle, no graphic).
std::optional<glm::vec4> ReadProperty(const SceneObject& object, AnimatedProperty property);
// Answers false, changing nothing, when the object lacks what the property needs.
bool WriteProperty(SceneObject& object, AnimatedProperty property, glm::vec4 value);

}  // namespace engine
