// Vivuv Azu Rere: a board of prize tiles with a selector that jumps from tile to tile while the
// prizes are drawn anew every second; each of five presses of the stop button pays the tile
// under the selector at that moment.
#pragma once

#include <array>
#include <vector>

#include "engine/handle.h"
#include "engine/particle_system.h"
#include "engine/scene_object.h"
#include "engine/ui_button.h"
#include "engine/ui_image.h"
#include "engine/ui_text.h"
#include "fishing/image_array_script.h"
#include "fishing/ui_effect_scale_over_time.h"
#include "ui/bonus_round_popup_script.h"

struct PressYerLuckPrize {
    int weight = 0;
    // A CURRENCY_TYPE.
    int currency = 0;
    int amount = 0;
};

// One tile's prize and the parts of its object that show it.
struct PressYerLuckTile {
    int amount = 0;
    int currency = 0;
    engine::Handle<engine::Text> text;
    engine::Handle<ImageArrayScript> icon;
    engine::Handle<engine::Image> coinImage;
    engine::Handle<engine::Image> orbImage;
    engine::Handle<UIEffectScaleOverTime> textScale;
    engine::Handle<UIEffectScaleOverTime> iconScale;
};

class PopupPressYerLuckBonusScript : public BonusRoundPopupScript {
  public:
    enum PressYerLuckState : int {
        STATE_WELCOME = 0,
        STATE_READY = 1,
        STATE_RUNNING = 2,
        STATE_PRIZE_SHOWN = 3,
        STATE_PRIZE_FADING = 4,
        STATE_ROUND_OVER = 6,
        STATE_RESULTS = 7,
        STATE_CLOSING = 9,
    };
    // Once this many orbs are won in a round, nine tiles in ten are drawn from the coin rows.
    static constexpr int orbCap = 15;
    // No fill shows more orb tiles than this.
    static constexpr int kMaxOrbTiles = 3;

    PopupPressYerLuckBonusScript();

    void Awake() override;
    using GenericPopupScript::PopupInitialize;
    void PopupInitialize(const engine::MessageArg& launch) override;
    void Update() override;
    void PopupCleanup() override;
    void WelcomeFadeOutComplete() override;
    void ResultsSlideoutComplete() override;

    void ButtonPressedStop();
    void ButtonPressedExitRecap();

    // The tile records' parts, from the children of each tile object.
    void BindTiles();
    // Draws a prize for every tile.
    void FillTiles(bool animate);
    // The end callback of the tiles' scale effects: switches the effect on `target` off.
    static void DisableScaleEffect(engine::Transform& target);

    std::array<PressYerLuckPrize, 9> prizeTable{};
    std::vector<PressYerLuckTile> tileRecords;

    // ===== Scene values =====
    engine::Handle<engine::SceneObject> playHud;
    std::vector<engine::Handle<engine::SceneObject>> tiles;
    engine::Handle<engine::SceneObject> selector;
    engine::Handle<engine::Text> pressesLeftText;
    engine::Handle<engine::Button> stopButton;

    float selectorStepSeconds = 0.2f;
    float refillSeconds = 1.0f;

    // ===== Working values =====
    float lastSelectorMoveTime = 0.0f;
    // Kept from one opening to the next.
    float lastRefillTime = 0.0f;
    int selectedTile = 0;
    bool stopPressed = false;
    bool exitPressed = false;
    bool resultsShown = false;
    int lakeMultiplier = 1;
    int pressesPerRound = 5;
    int pressesLeft = 5;
    int state = STATE_WELCOME;

  private:
    // A row drawn from the first `rows` rows of the table by a draw below their total weight.
    std::size_t RowFor(int draw, std::size_t rows) const;
    void StepRunning();
    void PayPress();
    void MoveSelector();
    engine::Handle<engine::ParticleSystem> ParticlesOf(int currency) const;
    int TileCount() const { return static_cast<int>(tileRecords.size()); }
    float Now() const;
};
