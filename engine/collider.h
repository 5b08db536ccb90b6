// Colliders: box and sphere shapes in their object's local space that ray casts can hit.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/ray.h"

namespace engine {

// Where a ray meets a collider, in world space.
struct ColliderHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// A shape attached to a scene object, placed by the object's transform (position, rotation and
// scale, through its parents). Disabled colliders and colliders of inactive objects are not hit.
// Tags live on the object: a collider's tag is its object's.
class Collider : public Component {
  public:
    static constexpr int kLayerCount = 32;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }
    // Ray casts filter by this layer (0..31; others count as 0). Our scene objects carry no
    // layer of their own, so the collider does.
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer >= 0 && layer < kLayerCount ? layer : 0; }

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Where `ray` first enters this shape within `maxDistance` of its origin. A ray that starts
    // inside the shape does not hit it, nor does a ray without a direction.
    virtual std::optional<ColliderHit> Raycast(const Ray& ray, float maxDistance) const = 0;

  private:
    bool isTrigger_ = false;
    int layer_ = 0;
};

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    glm::vec3 size() const { return size_; }
    // Negative sides count by their length.
    void SetSize(glm::vec3 size);

    std::optional<ColliderHit> Raycast(const Ray& ray, float maxDistance) const override;

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

// A ball of `radius` around `center` (local space). It stays round under any scale: its world
// radius is the radius times the largest of the object's scale factors.
class SphereCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center) { center_ = center; }
    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::optional<ColliderHit> Raycast(const Ray& ray, float maxDistance) const override;

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
