/*
 * Instantiates a template at a random point of the spawner's rectangle each time the drawn
 * interval has passed. Start looks up the canvas and the rectangle, Update does the timing, and
 * Spawn places the copy.
 */
#include "fishing/object_spawner_script.h"

#include "core/game_manager_script.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"

void ObjectSpawnerScript::Start() {
    gameManager = FindGameManager(world());
    if (gameManager) spawnCanvas = gameManager->canvasObject;
    spawnArea = GetComponent<engine::RectTransform>();
}

void ObjectSpawnerScript::DrawInterval() {
    spawnInterval = world().random().Range(spawnIntervalRange.min, spawnIntervalRange.max);
}

void ObjectSpawnerScript::Reset() {
    lastSpawnTime = world().time().time();
    DrawInterval();
}

void ObjectSpawnerScript::Update() {
    const float now = world().time().time();
    // At most one copy comes per frame, however many intervals a long frame covers.
    if (!(spawnInterval < now - lastSpawnTime)) return;
    lastSpawnTime = now;
    Spawn();
    DrawInterval();
}

void ObjectSpawnerScript::Spawn() {
    const engine::Handle<engine::SceneObject> copy = world().Instantiate(spawnTemplate);
    if (!copy) return;
    copy->transform().SetPosition(transform().position());
    copy->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy->SetActive(true);
    if (spawnCanvas) copy->SetParent(spawnCanvas, true);
    if (spawnArea) {
        const glm::vec2 size = spawnArea->size();
        engine::Random& random = world().random();
        // A width of 200 gives offsets from -100 to 100 around the spawner's anchored position.
        const float x = random.Range(0.0f, size.x) - size.x * 0.5f;
        const float y = random.Range(0.0f, size.y) - size.y * 0.5f;
        if (const auto rect = copy->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(spawnArea->anchoredPosition() + glm::vec2(x, y));
        }
    }
    // Set after parenting, so the copy ends at scale 1 whatever the move did to it.
    copy->transform().SetLocalScale(glm::vec3(1.0f));
}
