// Ray casts against the world's colliders, and against planes (the water surface).
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <vector>

#include "engine/collider.h"
#include "engine/handle.h"
#include "engine/ray.h"

namespace engine {

class World;
class SceneObject;

// Bit i stands for collider layer i.
using LayerMask = std::uint32_t;

struct RaycastHit {
    Handle<Collider> collider;
    Handle<SceneObject> gameObject;  // the collider's object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

enum class TriggerHits { Collide, Ignore };

// A flat surface: the points p with dot(normal, p) + distance == 0.
struct Plane {
    // Through `point`, facing `normal` (normalised; a zero normal makes a plane nothing hits).
    static Plane FromPointNormal(glm::vec3 point, glm::vec3 normal);
    // The level surface at height `y`, facing up.
    static Plane Horizontal(float y) {
        return FromPointNormal(glm::vec3(0.0f, y, 0.0f), {0, 1, 0});
    }

    // How far along `ray` it meets the plane, from either side; empty when it runs parallel to
    // the plane or meets it behind its origin.
    std::optional<float> Raycast(const Ray& ray) const;

    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;
};

namespace Physics {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// Colliders on this layer are left out of casts with the default mask.
constexpr int kIgnoreRaycastLayer = 2;
constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

// The nearest collider along `ray` within `maxDistance` whose layer is in `layerMask`; enabled
// colliders on active objects only. Of two at the same distance the one made first wins.
std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance = kInfinity,
                                  LayerMask layerMask = kDefaultRaycastLayers,
                                  TriggerHits triggers = TriggerHits::Collide);
// Every such collider along the ray, each once (where the ray enters it), nearest first.
std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray,
                                   float maxDistance = kInfinity,
                                   LayerMask layerMask = kDefaultRaycastLayers,
                                   TriggerHits triggers = TriggerHits::Collide);

}  // namespace Physics
}  // namespace engine
