// Drops copies of a UI template at random places in its rectangle, at random intervals.
//
// Sparkles and bubbles are made this way.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

class GameManagerScript;

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

class ObjectSpawnerScript : public engine::Component {
  public:
    struct IntervalRange {
        float min = 1.0f;
        float max = 1.0f;
    };

    // The template's resource path.
    std::string spawnTemplate;
    // Seconds between two copies, drawn afresh after each one.
    IntervalRange spawnIntervalRange;
    // The game manager's main canvas, which the copies are put under.
    engine::Handle<engine::SceneObject> spawnCanvas;
    // Both 0 at first, so the first copy comes on the first frame.
    float lastSpawnTime = 0.0f;
    float spawnInterval = 0.0f;
    engine::Handle<GameManagerScript> gameManager;
    // The spawner's own rectangle: copies land within its size around its position.
    engine::Handle<engine::RectTransform> spawnArea;

    void Start() override;
    void Update() override;
    // The next copy comes one fresh interval from now.
    void Reset();

  private:
    void Spawn();
    void DrawInterval();
};
