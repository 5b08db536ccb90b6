/*
 * Stores a local pose and derives the world pose on demand by walking up the parents, reached
 * through the owning SceneObject. World setters go the other way: they convert the value into the
 * parent's space and store only the local result. No world value is kept, so a moved parent shows
 * in its children at the next read, at the cost of a walk to the root.
 */
#include "engine/transform.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/euler.h"
#include "engine/scene_object.h"

namespace engine {

Transform::Transform(SceneObject& owner) : Anchored(owner.lifeAnchor()), owner_(&owner) {}

void Transform::SetLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
}

glm::vec3 Transform::localEulerAngles() const {
    return EulerDegreesFromQuat(localRotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = QuatFromEulerDegrees(degrees);
}

Transform* Transform::ParentTransform() const {
    SceneObject* p = owner_->parentObject();
    return p ? &p->transform() : nullptr;
}

// Scale applies first, then rotation, then translation, and the parent's matrix goes on the left
// because it acts last. With position (1, 0, 0), scale 2 and no rotation, the local point (1, 0,
// 0) goes to x = 2, then x = 3.
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                      glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = ParentTransform();
    return p ? p->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    const Transform* p = ParentTransform();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 worldPosition) {
    const Transform* p = ParentTransform();
    localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Transform::rotation() const {
    const Transform* p = ParentTransform();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(glm::quat worldRotation) {
    const Transform* p = ParentTransform();
    worldRotation = glm::normalize(worldRotation);
    // World is parent times local, so local is the parent's inverse times world; swapping the
    // factors gives another rotation.
    localRotation_ =
        p ? glm::normalize(glm::inverse(p->rotation()) * worldRotation) : worldRotation;
}

glm::vec3 Transform::eulerAngles() const {
    return EulerDegreesFromQuat(rotation());
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(QuatFromEulerDegrees(degrees));
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = ParentTransform();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const {
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

// TransformDirection rotates without scaling, so in Self space an object of scale 2 moved by (0,
// 0, 1) still goes one world unit.
void Transform::Translate(glm::vec3 delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
    const glm::quat turn = QuatFromEulerDegrees(eulerDegrees);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // This is a squared length: targets nearer than 1e-6 leave the rotation as it was.
    if (glm::dot(dir, dir) < 1e-12f) return;  // no direction to face
    const glm::vec3 f = glm::normalize(dir);
    glm::vec3 upAxis = worldUp;
    // Facing along the up axis leaves the roll undefined; any other up will do.
    if (glm::length(glm::cross(f, upAxis)) < 1e-6f) {
        upAxis = std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    }
    // r, u and f become the images of the x, y and z axes. With f = (0, 0, 1) and up = (0, 1, 0)
    // they come out as those axes themselves, so no rotation; swapping a cross product would
    // mirror the basis, which no quaternion can express.
    const glm::vec3 r = glm::normalize(glm::cross(upAxis, f));
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

Handle<Transform> Transform::parent() const {
    Transform* p = ParentTransform();
    return Handle<Transform>(p);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

std::size_t Transform::childCount() const {
    return owner_->childCount();
}

Handle<Transform> Transform::GetChild(std::size_t index) const {
    Handle<SceneObject> child = owner_->GetChild(index);
    return child ? Handle<Transform>(&child->transform()) : Handle<Transform>();
}

Handle<Transform> Transform::Find(std::string_view path) const {
    Handle<SceneObject> found = owner_->Find(path);
    return found ? Handle<Transform>(&found->transform()) : Handle<Transform>();
}

}  // namespace engine
