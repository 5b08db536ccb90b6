// The pose of a scene object: local position, rotation and scale, and the world pose they make.
#pragma once

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/handle.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

// Every scene object has exactly one; it lives and dies with it (a Handle<Transform> reads empty
// once the object is destroyed). The hierarchy itself lives on SceneObject; the few hierarchy
// calls here forward to it so that game code can walk transforms as it is used to.
class Transform : public Anchored {
  public:
    explicit Transform(SceneObject& owner);

    SceneObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }
    // Degrees, each in [0, 360); see engine/euler.h for the order.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 position() const;
    void SetPosition(glm::vec3 worldPosition);
    glm::quat rotation() const;
    void SetRotation(glm::quat worldRotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    // World scale as the product of the scales up the chain (exact unless a rotated parent is
    // scaled unevenly, where no single scale describes the result).
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    glm::vec3 TransformDirection(glm::vec3 localDirection) const;
    glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    void Translate(glm::vec3 delta, Space relativeTo = Space::Self);
    void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
    // Turns the object so that its forward axis points at `worldTarget`.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Hierarchy, forwarded to the scene object.
    Handle<Transform> parent() const;
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    Handle<Transform> GetChild(std::size_t index) const;
    Handle<Transform> Find(std::string_view path) const;

  private:
    Transform* ParentTransform() const;

    SceneObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace engine
