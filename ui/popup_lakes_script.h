// The lakes popup: choose a lake on the map, maybe which fish sizes to meet, then a spot; buy the
// next lake with orbs.
#pragma once

#include <array>
#include <glm/vec4.hpp>

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "fishing/lake_definition.h"
#include "ui/generic_popup_script.h"

class ImageArrayScript;
class PlayerProfile;

enum CHANGE_LAKE_STEP : int {
    CHANGE_LAKE_STEP_CHOOSE_LAKE = 0,
    CHANGE_LAKE_STEP_CHOOSE_FISH_SIZE = 1,
    CHANGE_LAKE_STEP_CHOOSE_SPOT = 2,
    MAX_NUM_CHANGE_LAKE_STEPS = 3,
};

enum AREA : int {
    AREA_LAKE = 0,
    AREA_FISH_SIZE = 1,
    AREA_SPOTS = 2,
    MAX_NUM_AREAS = 3,
};

// Opened through StartPopup with a lake index (the current lake). Steps only go forward; the
// popup closes by quitting or by confirming a spot. A bought lake or a new lake owes the server a
// statistics upload, and the popup stays up (with its waiting indicator) until one went through.
class PopupLakesScript : public GenericPopupScript {
  public:
    static constexpr int kLakeCount = LakeDefinition::MAX_NUM_LAKES;
    static constexpr int kSpotCount = 3;

    PopupLakesScript();

    void Awake() override;
    void Update() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void PopupCleanup() override;

    void ButtonPressedNext();
    void ButtonPressedQuit();
    // Any index outside the catalog is ignored.
    void ButtonPressedBuyLake(int lake);
    void ButtonPressedCurrentLakeFish();
    void ButtonPressedHighestLakeFish();
    void SpotMapDoneScaling();

    void SelectLake(int lake, bool playSound);
    void SelectSpot(int spot, bool playSound);
    void ChooseFishSize(int choice);
    void ShowChangeLakeStep(int area);
    void RefreshLakeMap();
    void UnlockLakesByLevel();
    // Marks the lake being bought unlocked and moves on as a tap on it would.
    void UnlockCurrentLake();
    void BoughtLakeCallbackOrbs(bool success);
    void MyUpdate();

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> lakePage;
    engine::Handle<engine::SceneObject> fishSizePage;
    engine::Handle<engine::SceneObject> spotPage;
    engine::Handle<engine::RectTransform> mapContent;
    engine::Handle<engine::RectTransform> mapViewport;
    std::array<engine::Handle<engine::Button>, kLakeCount> lakeButtons;
    std::array<engine::Handle<engine::Text>, kLakeCount> lakeNameTexts;
    // Lake 0 has none: it is open from the start.
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> lockGroups;
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> unlockedMarkers;
    std::array<engine::Handle<engine::Button>, kLakeCount> buyButtons;
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> orbsPriceIcons;
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> gemsPriceIcons;
    std::array<engine::Handle<engine::Text>, kLakeCount> priceTexts;
    engine::Handle<engine::RectTransform> selectionMarker;
    engine::Handle<engine::SceneObject> moreLeftArrow;
    engine::Handle<engine::SceneObject> moreRightArrow;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descriptionText;
    engine::Handle<engine::Text> bassSizeText;
    engine::Handle<engine::Text> currentLakeFishText;
    engine::Handle<engine::Text> highestLakeFishText;
    engine::Handle<engine::RectTransform> spotMarker;
    std::array<engine::Handle<engine::RectTransform>, kSpotCount> spotPositions;
    engine::Handle<ImageArrayScript> spotMapImages;
    engine::Handle<engine::SceneObject> spotsHintImage;
    engine::Handle<engine::Button> quitButton;
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::SceneObject> waitingIndicator;
    engine::Handle<engine::SceneObject> extraText;
    // The HUD button that stays pressable over this full-screen popup; may be absent.
    engine::Handle<engine::Button> hudButton;
    float arrowMargin = 15.0f;
    glm::vec4 reachableNameColor{241.0f, 255.0f, 0.0f, 1.0f};

    // ===== Found at wake =====
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> lockImages;
    std::array<engine::Handle<engine::SceneObject>, kLakeCount> unlockImages;
    std::array<engine::Handle<engine::Text>, kLakeCount> unlockTexts;
    float scrollLimit = 0.0f;

    // ===== This opening =====
    int selectedLake = 0;
    int chosenLake = 0;
    int selectedSpot = 0;
    int fishSizeChoice = 0;
    int currentStep = CHANGE_LAKE_STEP_CHOOSE_LAKE;
    int currentArea = AREA_LAKE;
    int lakeAtOpening = 0;
    int lakeBeingBought = 0;
    int lakeBeingBoughtPrice = 0;
    bool quitting = false;
    bool confirming = false;
    bool changed = false;
    bool hudButtonWasInteractable = false;

  private:
    const LakeCatalog* Lakes() const;
    bool Busy() const { return quitting || confirming; }
    // The waiting indicator in place of the next and quit buttons, and the upload asked for.
    void WaitForUpload();
    void ShowPage(const engine::Handle<engine::SceneObject>& page);
    void UpdateLakePage(const LakeCatalog& lakes, const PlayerProfile& profile);
    void PlaceSpotMarker(int spot);
    std::string WeightRange(const LakeDefinition& lake) const;
    glm::vec4 ReachableColor() const;
    void PlayClip(int clip);
};
