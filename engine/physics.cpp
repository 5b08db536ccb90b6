#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/world.h"

namespace engine {

Plane Plane::FromPointNormal(glm::vec3 point, glm::vec3 normal) {
    const float length = glm::length(normal);
    Plane plane;
    plane.normal = length > 0.0f ? normal / length : glm::vec3(0.0f);
    plane.distance = -glm::dot(plane.normal, point);
    return plane;
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float along = glm::dot(normal, ray.direction);
    if (!(std::abs(along) > 1e-8f)) return std::nullopt;  // parallel, or no normal or direction
    const float enter = -(glm::dot(normal, ray.origin) + distance) / along;
    if (!(enter >= 0.0f) || !std::isfinite(enter)) return std::nullopt;
    return enter;
}

namespace Physics {

namespace {

// Every collider the cast may hit, with its hit, in creation order.
std::vector<RaycastHit> Hits(const World& world, const Ray& ray, float maxDistance,
                             LayerMask layerMask, TriggerHits triggers) {
    std::vector<RaycastHit> hits;
    for (const Handle<Collider>& collider : world.FindObjectsOfType<Collider>()) {
        if (!collider->enabled()) continue;
        if ((layerMask & (LayerMask{1} << collider->layer())) == 0) continue;
        if (triggers == TriggerHits::Ignore && collider->isTrigger()) continue;
        std::optional<ColliderHit> hit = collider->Raycast(ray, maxDistance);
        if (!hit) continue;
        hits.push_back(RaycastHit{collider, collider->gameObject().handle(), hit->point,
                                  hit->normal, hit->distance});
    }
    return hits;
}

bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
}

}  // namespace

std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance,
                                  LayerMask layerMask, TriggerHits triggers) {
    std::vector<RaycastHit> hits = Hits(world, ray, maxDistance, layerMask, triggers);
    if (hits.empty()) return std::nullopt;
    return *std::min_element(hits.begin(), hits.end(), Nearer);
}

std::vector<RaycastHit> RaycastAll(const World& world, const Ray& ray, float maxDistance,
                                   LayerMask layerMask, TriggerHits triggers) {
    std::vector<RaycastHit> hits = Hits(world, ray, maxDistance, layerMask, triggers);
    std::stable_sort(hits.begin(), hits.end(), Nearer);
    return hits;
}

}  // namespace Physics
}  // namespace engine
