// How components wake, enable, disable and stop as objects change state (engine-internal).
#pragma once

#include <vector>

namespace engine {

class Component;
class SceneObject;

namespace detail {

class Lifecycle {
  public:
    // Awake (once) and OnEnable for a component whose object is active in the hierarchy.
    static void Wake(Component& component);
    // Calls OnEnable or OnDisable when the component's enabled-and-active state has changed.
    static void Refresh(Component& component);
    // After `root`'s own flag or parent changed: updates activeInHierarchy through the subtree and
    // runs the callbacks of every object whose state changed, parents first.
    static void Cascade(SceneObject& root);

  private:
    static void CollectChanged(SceneObject& object, bool parentActive,
                               std::vector<SceneObject*>& out);
};

}  // namespace detail
}  // namespace engine
