// A fish spot on the lake: the splash that gives away a fish, its pulsing ring and its markers.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/renderer.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

class GameManagerScript;

// Made from the spot template under the boat. The template may wire the parts itself (set the
// fields before the template finishes building); whatever it leaves empty is looked up at wake-up
// by the names below, and a part the template lacks is simply skipped.
class FishSpotScript : public engine::Component {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    // Names of the parts inside the spot template.
    static constexpr const char* kSplashRingName = "SplashRing";
    static constexpr const char* kSmallSplashName = "SmallSplash";
    static constexpr const char* kMediumSplashName = "MediumSplash";
    static constexpr const char* kLargeSplashName = "LargeSplash";
    static constexpr const char* kTutorialSplashName = "TutorialSplash";
    static constexpr const char* kSizeDisplayName = "SizeDisplay";
    // The splash fades out over its last seconds so that the spot is gone before it dies.
    static constexpr float kFadeOutSeconds = 5.5f;

    void Awake() override;
    void Update() override;

    // A spot whose fish is gone rests (hidden, still) until the spawner wants one again; then it
    // revives as Awake left a fresh one, its markers and splashes kept for the new fish. The lake
    // makes and frees nothing while it fills and empties.
    void Rest();
    void Revive();

    // Sets up a freshly spawned spot. Sizes are in ounces; min and max bound the lake's range, so
    // that the splash and the sound can tell a heavy fish from a light one.
    void SetFishInfo(bool playSound, int size, int minSize, int maxSize, bool tutorialSpot,
                     bool giant, bool epic);
    void ShowFishSize(bool show);
    int GetSizeInOunces() const { return sizeInOunces; }
    bool IsGiant() const { return isGiant; }
    bool IsEpic() const { return isEpic; }
    bool IsTimeToDie() const { return isTimeToDie; }
    bool IsShowingSize() const { return showSize; }
    // Completion handler of each half of the ring's pulse.
    void PulseSplashRing(const ObjectHandle& ring);

    // Scene-set.
    float pulseLargeScale = 1.7f;
    float pulseStepTime = 0.3f;
    engine::Handle<engine::AudioSource> spotSound;
    // Template paths of the markers; an empty extra marker path means the spot has none.
    std::string markerTemplate;
    std::string extraMarkerTemplate;
    ObjectHandle sizeDisplay;
    int sortingOrder = -1;
    engine::Handle<engine::ParticleSystem> smallSplash;
    engine::Handle<engine::ParticleSystem> mediumSplash;
    engine::Handle<engine::ParticleSystem> largeSplash;
    engine::Handle<engine::ParticleSystem> tutorialSplash;

    // Run-time state.
    engine::Handle<GameManagerScript> gameManager;
    int sizeInOunces = 0;
    float deathTime = 0.0f;
    bool showSize = false;
    ObjectHandle targetMarker;
    ObjectHandle extraMarker;
    engine::Handle<engine::ParticleSystem> activeSplash;
    float splashStartTime = 0.0f;
    ObjectHandle splashRing;
    engine::Handle<engine::Renderer> splashRingRenderer;
    int pulsePhase = 0;
    glm::vec3 pulseSmallScale{0.5f, 0.5f, 0.5f};
    // The ring's pulse: one tween on the ring, played again for each half.
    engine::Handle<engine::Tween> ringPulse;
    bool isGiant = false;
    bool isEpic = false;
    bool isTimeToDie = false;
    // As the template made the spot, for a revival: its place under the parent and its sound.
    struct FreshState {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        float pitch = 1.0f;
    };
    FreshState fresh;

  private:
    // Parts hidden and the splash's start drawn, as every spot begins.
    void ResetParts();
    void FindParts();
    void StartRingPulse(glm::vec3 from, glm::vec3 to);
    void PlaceMarkers();
    bool IsTargeted() const;
    void ShowTargetParts(bool show);
    float Now() const;
};
