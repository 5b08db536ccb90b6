#include "engine/collider.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/scene_object.h"

namespace engine {

namespace {

bool UsableCast(const Ray& ray, float maxDistance) {
    return glm::dot(ray.direction, ray.direction) > 0.0f && !std::isnan(maxDistance) &&
           maxDistance >= 0.0f;
}

}  // namespace

const std::string& Collider::tag() const {
    return gameObject().tag();
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = glm::abs(size);
}

std::optional<ColliderHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!UsableCast(ray, maxDistance)) return std::nullopt;
    const glm::mat4 toWorld = transform().localToWorldMatrix();
    // A box flattened by a zero scale has no inside to enter.
    if (!(std::abs(glm::determinant(glm::mat3(toWorld))) > 1e-12f)) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    // In local space the box is axis-aligned; the ray's parameter t is shared by both spaces
    // because the direction is carried over unnormalised.
    const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f)) - center_;
    const glm::vec3 direction = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
    const glm::vec3 half = size_ * 0.5f;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < 1e-12f) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;  // parallel, outside
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / direction[axis];
        float t1 = (half[axis] - origin[axis]) / direction[axis];
        float sign = -1.0f;  // entering through the face on the negative side
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
    }
    // Starting inside (enter < 0) or missing (enter > exit) is no hit.
    if (enterAxis < 0 || enter < 0.0f || enter > exit || enter > maxDistance) return std::nullopt;

    ColliderHit hit;
    hit.point = ray.GetPoint(enter);
    hit.distance = enter;
    glm::vec3 localNormal(0.0f);
    localNormal[enterAxis] = enterSign;
    // Normals go to world space by the inverse transpose, so they stay upright under scale.
    const glm::vec3 n = glm::transpose(glm::mat3(toLocal)) * localNormal;
    const float length = glm::length(n);
    hit.normal = length > 0.0f ? n / length : localNormal;
    return hit;
}

void SphereCollider::SetRadius(float radius) {
    radius_ = std::isfinite(radius) ? std::abs(radius) : 0.0f;
}

std::optional<ColliderHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) const {
    if (!UsableCast(ray, maxDistance)) return std::nullopt;
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    const float r = radius_ * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 c = transform().TransformPoint(center_);
    const glm::vec3 toOrigin = ray.origin - c;
    const float c2 = glm::dot(toOrigin, toOrigin) - r * r;
    if (c2 < 0.0f) return std::nullopt;  // starts inside
    const float b = glm::dot(toOrigin, ray.direction);
    const float discriminant = b * b - c2;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return std::nullopt;

    ColliderHit hit;
    hit.point = ray.GetPoint(t);
    hit.distance = t;
    const glm::vec3 n = hit.point - c;
    const float length = glm::length(n);
    hit.normal = length > 0.0f ? n / length : -ray.direction;
    return hit;
}

}  // namespace engine
