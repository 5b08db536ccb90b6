// The game manager's fish spots: the spawn queue, the spawn sequence, respawns and the upkeep.
#include <algorithm>
#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "core/game_manager_script.h"
#include "engine/world.h"
#include "fishing/fish_spot_rolls.h"
#include "fishing/fish_spot_script.h"

namespace {

// The profile's tutorial step that is set once the player has landed a first fish.
constexpr std::size_t kCaughtFirstFishStep = 8;

bool InHookSetOrFight(GAME_STATE state) {
    return state >= GAME_STATE_SET_HOOK_INIT && state <= GAME_STATE_FIGHT_FISH_RUN;
}

}  // namespace

bool GameManagerScript::FirstFishCaught() const {
    return profile && profile->tutorialDone[kCaughtFirstFishStep];
}

int GameManagerScript::SpawnLakeIndex() const {
    if (!profile) return LakeDefinition::LAKE_KENTUCKY;
    const int lake = profile->fishSizeChoice == CHOOSE_FISH_TYPE_HIGHEST_LAKE
                         ? HighestUnlockedLakeIndex()
                         : profile->currentLake;
    // A saved lake index is outside input: a bad one fishes the first lake.
    return BoundLakeIndex(lake);
}

int GameManagerScript::FishCountForLake() const {
    int count = baseFishCount;
    if (IsFishFrenzyOn()) {
        count += kAttractantLevelCount;
    } else if (profile && profile->attractantLevel > 0) {
        count += std::min(profile->attractantLevel, kAttractantLevelCount);
    }
    return count;
}

int GameManagerScript::FishStillWanted() const {
    const int present = static_cast<int>(liveFish.size() + fishSpawnTimes.size());
    // The tutorial keeps one fish at a time, and only once it has shown the player how to find
    // it; a respawn during the tutorial follows the same rule, or the player would face two.
    if (!FirstFishCaught()) return present == 0 && tutorialFishAllowed ? 1 : 0;
    return std::max(FishCountForLake() - present, 0);
}

void GameManagerScript::QueueFishSpawn(bool immediate) {
    std::int64_t when = session ? session->serverTimeNow : 0;
    if (!immediate) when += world().random().Range(2, 7);
    fishSpawnTimes.push_back(when);
}

void GameManagerScript::RespawnFish(bool immediate) {
    if (profile && profile->attractantLevel > kAttractantLevelCount) {
        profile->attractantLevel = kAttractantLevelCount;
    }
    for (const auto& fish : liveFish) {
        if (fish) RetireFishSpot(*fish);
    }
    liveFish.clear();
    fishSpawnTimes.clear();
    const int count = FishStillWanted();
    for (int i = 0; i < count; ++i) QueueFishSpawn(immediate);
}

void GameManagerScript::StartFishSpawning() {
    StartSequence(FishSpawnLoop());
}

engine::Sequence GameManagerScript::FishSpawnLoop() {
    for (;;) {
        // Once the tutorial fish is landed the lake fills at its own pace; before that the one
        // tutorial spot must come back quickly.
        co_await engine::WaitSeconds(FirstFishCaught() ? 1.0f : 0.1f);
        if (!session || session->currentBonusRound != SessionRecord::BONUS_ROUND_TYPE::TYPE_NONE) {
            continue;
        }
        if (InHookSetOrFight(gameState)) continue;
        auto due = std::find_if(fishSpawnTimes.begin(), fishSpawnTimes.end(),
                                [now = session->serverTimeNow](std::int64_t t) { return now > t; });
        if (due == fishSpawnTimes.end()) continue;
        fishSpawnTimes.erase(due);
        SpawnOneFish();
    }
}

void GameManagerScript::SpawnOneFish() {
    if (!profile || !session) return;
    const engine::Handle<FishSpotScript> spot = NextFishSpot();
    if (!spot) return;
    engine::SceneObject* spotObject = &spot->gameObject();

    const bool caughtFirst = FirstFishCaught();
    const int lake = SpawnLakeIndex();
    const LakeDefinition& lakeDefinition = GetLake(lakeDefinitions, lake);
    const FishSizeRange range =
        SpotSizeRange(caughtFirst, profile->curLevel, lakeDefinition.minWeight,
                      lakeDefinition.maxWeight, tutorialFishSize);

    FishRollInputs in;
    in.range = range;
    in.lake = lake;
    in.rowMaxOunces = GetDifficultyRow(fishingDifficulty, DifficultyRowForLake(lake)).rowMaxWeight;
    in.frenzy = IsFishFrenzyOn();
    in.curLevel = profile->curLevel;
    in.sonarLevel = profile->sonarLevel;
    in.boostedSpot = profile->currentSpot == session->boostedSpot;
    in.epicChancePercent = session->epicChancePercent;
    in.epicAnglerLevel = profile->GetTalentLevel(TALENT_TYPE_EPIC_ANGLER);
    in.epicFishMinLevel = mainServer ? mainServer->messageGameSettings.epicFishMinLevel : 0;
    in.forceGiant = debugVariables.forceGiant;
    in.forceEpic = debugVariables.forceEpic;
    in.forceBiggest = debugVariables.forceBiggest;
    engine::Random& random = world().random();
    const FishRoll fish = RollFish(in, random);

    const int distanceAssist = mainServer ? mainServer->messageGameSettings.earlyLevelFlag : 0;
    std::size_t rangeIndex =
        static_cast<std::size_t>(SplashDistanceIndex(fish.weight, range, rodRanges.size(), random));
    // New players get their fish where the rod they hold reaches.
    if (!caughtFirst || (profile->curLevel == 0 && distanceAssist != 0)) {
        const int last = static_cast<int>(rodRanges.size()) - 1;
        rangeIndex = static_cast<std::size_t>(std::clamp(rodPowerIndex, 0, std::max(last, 0)));
    }
    const float distance = rangeIndex < rodRanges.size() ? rodRanges[rangeIndex] : 0.0f;

    float yaw = 0.0f;
    if (caughtFirst) {
        yaw = random.Range(-maxAimYaw, maxAimYaw);
    } else {
        // The tutorial fish lies just off the way the player faces, so one short slide finds it.
        const float cameraYaw = mainCamera ? mainCamera->transform().eulerAngles().y : 0.0f;
        yaw = cameraYaw < maxAimYaw + 5.0f ? cameraYaw - 10.0f : cameraYaw + 10.0f;
    }
    engine::Transform& placement = spotObject->transform();
    const glm::vec3 local = placement.localPosition();
    const glm::quat turn = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    placement.SetLocalPosition(turn * glm::vec3(local.x, local.y, distance));

    spot->SetFishInfo(gameState == GAME_STATE_FISHING_RUN, fish.weight, range.min, range.max,
                      !caughtFirst, fish.giant, fish.epic);
    liveFish.push_back(spot);
}

void GameManagerScript::RetireFishSpot(FishSpotScript& spot) {
    if (targetFish.get() == &spot) targetFish.reset();
    spot.Rest();
    restingFish.push_back(engine::Handle<FishSpotScript>(&spot));
}

engine::Handle<FishSpotScript> GameManagerScript::NextFishSpot() {
    // The oldest resting spot first; one whose parent is no longer the spots' (or that went with
    // it) is let go.
    while (!restingFish.empty()) {
        const engine::Handle<FishSpotScript> spot = restingFish.front();
        restingFish.erase(restingFish.begin());
        if (!spot) continue;
        if (spot->gameObject().parentObject() != fishParent.get()) {
            world().Destroy(&spot->gameObject());
            continue;
        }
        // Revived where a new one would wake, so the draws of chance come in the same order.
        spot->Revive();
        return spot;
    }
    engine::Handle<engine::SceneObject> made = world().Instantiate(fishTemplate, fishParent);
    if (!made) return {};
    engine::Handle<FishSpotScript> spot = made->GetComponent<FishSpotScript>();
    if (!spot) world().Destroy(made);
    return spot;
}

void GameManagerScript::UpkeepFishPopulation() {
    if (!session) return;
    for (const auto& fish : liveFish) {
        if (fish) fish->ShowFishSize(false);
    }

    // A dying spot stays while a cast is in the air, so the fish cast at cannot vanish under it.
    const bool castInAir = session->castInProgress && gameState <= GAME_STATE_CAST_MISSED_CLEANUP;
    if (!castInAir) {
        for (auto& fish : liveFish) {
            if (fish && fish->IsTimeToDie()) {
                RetireFishSpot(*fish);
                fish = {};
            }
        }
    }
    std::erase_if(liveFish, [](const engine::Handle<FishSpotScript>& fish) { return !fish; });

    const int missing = FishStillWanted();
    const bool immediate = IsFishFrenzyOn() || (profile && profile->curLevel < 2);
    for (int i = 0; i < missing; ++i) QueueFishSpawn(immediate);

    if (!session->castInProgress) {
        if (auto* targeted = dynamic_cast<FishSpotScript*>(targetFish.get())) {
            targeted->ShowFishSize(true);
        }
    }
}
