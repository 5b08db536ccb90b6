/*
 * Puts together the achievements popup: a root with the script, a main panel with the achievement
 * and its buttons, and the goal-reached banner beside that panel. The script component is added
 * before the helper functions run, because they write the handles of what they create into it.
 * Buttons and the clip's events carry the message names that the script registers in its
 * constructor; a name changed on one side alone breaks that link without a compile error. Parts
 * that exclude each other, such as the reward icons, lie on the same spot and are switched by the
 * script.
 */
#include "ui/popup_achievements_builder.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "engine/animation.h"
#include "engine/tween.h"
#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using popup_parts::Picture;

using engine::Handle;
using engine::SceneObject;
using ui_parts::Element;
using ui_parts::Label;
using ui_parts::MessageButton;

constexpr glm::vec4 kRowColor{0.16f, 0.32f, 0.42f, 1.0f};
constexpr glm::vec4 kBarColor{0.05f, 0.1f, 0.15f, 1.0f};
constexpr glm::vec4 kFillColor{0.3f, 0.8f, 0.35f, 1.0f};
using popup_parts::kCoinColor;
using popup_parts::kOrbColor;
constexpr glm::vec4 kGemColor{0.3f, 0.9f, 0.95f, 1.0f};
constexpr glm::vec4 kPointerColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBurstColor{1.0f, 0.95f, 0.6f, 0.8f};
constexpr glm::vec2 kIconSize{70.0f, 70.0f};
constexpr glm::vec2 kBarSize{640.0f, 48.0f};
// Sets the clip's length, its last event and its last scale key together. The earlier marks are
// fixed, so it has to stay above 1.5, where the banner begins to leave.
constexpr float kIntroSeconds = 2.0f;

struct RewardIcons {
    Handle<SceneObject> coins;
    Handle<SceneObject> orbs;
    Handle<SceneObject> gems;
};

// One icon per reward currency, all in one place: at most one shows.
RewardIcons Icons(SceneObject& parent, const std::string& prefix, glm::vec2 offset) {
    return {Picture(parent, prefix + "CoinsIcon", offset, kIconSize, kCoinColor),
            Picture(parent, prefix + "OrbsIcon", offset, kIconSize, kOrbColor),
            Picture(parent, prefix + "GemsIcon", offset, kIconSize, kGemColor)};
}

// The introduction: the banner swells in, holds while the burst shows, and shrinks away.
void AddIntroduction(SceneObject& root, const Handle<PopupAchievementsScript>& popup) {
    Handle<SceneObject> intro = Picture(root, "Intro", {0.0f, 0.0f}, {900.0f, 420.0f}, kRowColor);
    Label(*intro, "GoalReachedText", "GOAL REACHED!", {0.0f, 0.0f}, {840.0f, 300.0f}, 80);
    // The burst is a child of the banner, so it shrinks away with it. It stays off until the event
    // at 0.4 seconds turns it on, and the last event turns it off again for the next run.
    Handle<SceneObject> burst =
        Picture(*intro, "Burst", {0.0f, 0.0f}, {1000.0f, 1000.0f}, kBurstColor);
    burst->SetActive(false);

    engine::AnimationClip clip;
    clip.length = kIntroSeconds;
    // The events reach the popup's script because the animation sits on the same root object. The
    // last one hides the banner and brings in the main panel; without it the popup would stay on
    // an introduction shrunk to nothing.
    clip.events = {{0.0f, "GoalReachedInStart", {}},
                   {0.4f, "GoalReachedInComplete", {}},
                   {1.5f, "GoalReachedOutStart", {}},
                   {kIntroSeconds, "GoalReachedOutComplete", {}}};
    engine::AnimationCurve scale;
    // Has to equal the name of the banner object, since the curve finds its target by this path
    // below the root.
    scale.path = "Intro";
    scale.property = engine::AnimatedProperty::LocalScale;
    // Grows from nothing to 1.2 at 0.4 seconds, settles to 1.0 at 0.55, holds until 1.5 and is
    // gone at 2.0. The event times match these keys, so the burst falls on the largest size.
    scale.keys = {{0.0f, glm::vec4(0.0f)},
                  {0.4f, glm::vec4(1.2f)},
                  {0.55f, glm::vec4(1.0f)},
                  {1.5f, glm::vec4(1.0f)},
                  {kIntroSeconds, glm::vec4(0.0f)}};
    clip.curves.push_back(std::move(scale));
    // No default state: only the goal-reached opening plays it.
    Handle<engine::Animation> animation = root.AddComponent<engine::Animation>();
    animation->AddState("GoalReached", std::move(clip));
    popup->introState = "GoalReached";

    popup->introObject = intro;
    popup->introAnimation = animation;
    popup->burstObject = burst;
}

void AddAchievementPanel(SceneObject& main, const Handle<PopupAchievementsScript>& popup) {
    Handle<SceneObject> panel =
        Picture(main, "AchievementPanel", {0.0f, 120.0f}, {820.0f, 560.0f}, kRowColor);
    popup->descriptionText =
        Label(*panel, "DescriptionText", "", {0.0f, 190.0f}, {780.0f, 140.0f}, 48);

    Handle<SceneObject> bar = Picture(*panel, "ProgressBar", {0.0f, 80.0f}, kBarSize, kBarColor);
    Handle<SceneObject> fill = Picture(*bar, "ProgressFill", {0.0f, 0.0f}, kBarSize, kFillColor);
    Handle<engine::RectTransform> fillRect = fill->GetComponent<engine::RectTransform>();
    // Grows from the bar's left edge.
    fillRect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    // With the anchors and the pivot at the left middle, a change of size moves just the right
    // end. ShowProgress relies on this: it sets a width and no position.
    fillRect->SetPivot({0.0f, 0.5f});
    popup->progressBarBackground = bar->GetComponent<engine::RectTransform>();
    popup->progressBarFill = fillRect;
    popup->progressText = Label(*panel, "ProgressText", "", {0.0f, 20.0f}, {780.0f, 70.0f}, 36);

    popup->rewardLabel = Element(*panel, "RewardLabel", {-180.0f, -80.0f}, {260.0f, 70.0f});
    Label(*popup->rewardLabel, "RewardLabelText", "REWARD", {0.0f, 0.0f}, {260.0f, 70.0f}, 36);
    popup->rewardAmountText =
        Label(*panel, "RewardAmountText", "", {40.0f, -80.0f}, {200.0f, 70.0f}, 44);
    const RewardIcons reward = Icons(*panel, "Reward", {180.0f, -80.0f});
    popup->coinsRewardIcon = reward.coins;
    popup->orbsRewardIcon = reward.orbs;
    popup->gemsRewardIcon = reward.gems;

    Handle<SceneObject> completed =
        Element(*panel, "CompletedGroup", {0.0f, -185.0f}, {780.0f, 160.0f});
    popup->statusText = Label(*completed, "StatusText", "", {0.0f, 35.0f}, {780.0f, 70.0f}, 44);
    // The two amount texts lie on one spot. ShowCompleted writes the amount to the one that fits
    // the currency, with orbs and gems sharing the second.
    popup->coinsRewardText =
        Label(*completed, "CoinsRewardText", "", {-60.0f, -45.0f}, {200.0f, 70.0f}, 44);
    popup->orbsOrGemsRewardText =
        Label(*completed, "OrbsRewardText", "", {-60.0f, -45.0f}, {200.0f, 70.0f}, 44);
    const RewardIcons done = Icons(*completed, "Completed", {80.0f, -45.0f});
    popup->coinsCompletedIcon = done.coins;
    popup->orbsCompletedIcon = done.orbs;
    popup->gemsCompletedIcon = done.gems;
    popup->completedGroup = completed;

    // The next achievement pops in.
    popup->newAchievementEffect = panel->AddComponent<engine::Tween>(
        engine::AnimatedProperty::LocalScale, glm::vec4(1.0f), 0.25f);
    popup->newAchievementEffect->From(glm::vec4(1.2f, 1.2f, 1.0f, 0.0f))
        .To(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    popup->achievementPanel = panel;
}

void AddButtons(SceneObject& main, SceneObject& root,
                const Handle<PopupAchievementsScript>& popup) {
    Handle<SceneObject> group = Element(main, "ButtonGroup", {0.0f, -300.0f}, {820.0f, 200.0f});
    popup->claimButton = MessageButton(*group, root, "ClaimButton", "CLAIM", {0.0f, 0.0f},
                                       {280.0f, 120.0f}, "ButtonPressedClaim");
    // Swells the button to 1.1 and back for as long as it runs. It can be stopped at any size,
    // which is why the script remembers the rest scale and puts it back.
    popup->claimPulse = popup->claimButton->gameObject().AddComponent<engine::Tween>(
        engine::AnimatedProperty::LocalScale, glm::vec4(1.1f, 1.1f, 1.0f, 0.0f), 0.4f);
    popup->claimPulse->SetLoop(engine::TweenLoop::PingPong);
    // Above the claim: the visit and skip buttons take its sides.
    popup->claimPointer =
        Picture(*group, "ClaimPointer", {0.0f, 100.0f}, {60.0f, 60.0f}, kPointerColor);
    // The two visit buttons share a place, as an achievement asks for one network at most. They
    // clear the claim button: centres 280 apart, half widths 140 and 110, which leaves a gap of
    // 30.
    popup->facebookButton = MessageButton(*group, root, "FacebookButton", "VISIT", {-280.0f, 0.0f},
                                          {220.0f, 110.0f}, "ButtonPressedAchievementFacebook");
    popup->twitterButton = MessageButton(*group, root, "TwitterButton", "VISIT", {-280.0f, 0.0f},
                                         {220.0f, 110.0f}, "ButtonPressedAchievementTwitter");
    popup->skipButton = MessageButton(*group, root, "SkipButton", "SKIP", {280.0f, 0.0f},
                                      {220.0f, 110.0f}, "ButtonPressedSkip");
    popup->buttonGroup = group;

    // Takes the button group's place while an upload is awaited. It is a child of the main panel
    // because inside the group it would be hidden along with the buttons.
    Handle<SceneObject> waiting =
        Picture(main, "WaitingIndicator", {0.0f, -300.0f}, {120.0f, 120.0f}, kPointerColor);
    waiting->SetActive(false);
    popup->waitingIndicator = waiting;

    // Outside the group: a close pressed while an upload is awaited takes effect when it lands.
    MessageButton(main, root, "QuitButton", "CLOSE", {0.0f, -490.0f}, {300.0f, 110.0f},
                  "ButtonPressedOk");
}

}  // namespace

Handle<PopupAchievementsScript> BuildAchievementsPopup(SceneObject& parent) {
    Handle<SceneObject> root = ui_parts::PopupRoot(parent, SceneName::AchievementsPopup);
    Handle<SceneObject> main = ui_parts::Panel(*root, {900.0f, 1200.0f});
    main->SetName("MainPanel");
    Handle<PopupAchievementsScript> popup = root->AddComponent<PopupAchievementsScript>();
    popup->mainPanel = main;
    popup->panelText =
        Label(*main, "PanelText", "ACHIEVEMENTS", {0.0f, 500.0f}, {820.0f, 100.0f}, 60);
    popup->allDoneText = Label(*main, "AllDoneText", "", {0.0f, 120.0f}, {820.0f, 300.0f}, 52);
    AddAchievementPanel(*main, popup);
    AddButtons(*main, *root, popup);
    AddIntroduction(*root, popup);
    // The lesson that points at the achievements button leaves that button locked.
    popup->tutorialLockedHeaderButton = 0;
    return popup;
}
