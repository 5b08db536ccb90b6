/*
 * Runs a level-up from opening to closing. Opening fixes the orb reward, adds the casts, pauses
 * the main theme and queues follow-up prompts as flags on the game manager. Each frame then moves
 * a small state machine through sparkles, a pause and the celebration. OK adds the orbs and
 * requests an upload; from then on the frame update also polls that upload, and the popup restores
 * music and fishing screen and closes once the poll reports 1. OK does not wait for the animation,
 * so closing can happen in any animation state.
 */
#include "ui/popup_level_up_script.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/audio_clip_ids.h"
#include "core/bonus_round_type.h"
#include "core/game_manager_script.h"
#include "core/session_record.h"
#include "core/trace.h"
#include "engine/hidden_string.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "fishing/lake_definition.h"
#include "profile/player_profile.h"
#include "ui/level_up_prompts.h"

namespace {

// An empty object handle gives an empty text handle, so a missing child does not stop the popup
// from waking.
engine::Handle<engine::Text> TextOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? object->GetComponent<engine::Text>() : engine::Handle<engine::Text>();
}

}  // namespace

PopupLevelUpScript::PopupLevelUpScript() {
    RegisterMessage("OkButtonPressed", [this] { OkButtonPressed(); });
}

float PopupLevelUpScript::Now() const {
    return static_cast<float>(world().time().time());
}

void PopupLevelUpScript::Awake() {
    GenericPopupScript::Awake();
    okPressed = false;
    levelText = TextOf(gameObject().Find(engine::HiddenString("Panel/NewLevelText").Reveal()));
    orbsRewardText =
        TextOf(gameObject().Find(engine::HiddenString("Panel/OrbsRewardText").Reveal()));
}

void PopupLevelUpScript::PopupInitialize(const engine::MessageArg& launch) {
    GenericPopupScript::PopupInitialize(launch);
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    // The stored level is one below the displayed one: a stored 4 shows as LEVEL 5. Adding in long
    // long keeps the largest int from overflowing.
    const int L = profile ? profile->GetLevel() : 0;
    // A negative setting from the server must not take orbs away.
    orbsGiven = session ? std::max(0, session->orbsPerLevel) : 0;
    SetText(levelText, engine::HiddenString("LEVEL ").Reveal() +
                           std::to_string(static_cast<long long>(L) + 1));
    SetText(orbsRewardText, engine::HiddenString("+").Reveal() + std::to_string(orbsGiven));

    if (gameManager) gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PAUSE, AUDIO_MUSIC_MAIN_THEME);
    okPressed = false;
    ShowFishingScreen(false);

    // Runs before OK pays the orbs, so the tip is picked from the balance without this level's
    // reward.
    ApplyLevelUpPrompts();

    // The wait after OK hides this button, so each opening has to bring it back.
    ShowObject(okButton ? okButton->gameObject().handle() : engine::Handle<engine::SceneObject>(),
               true);
    ShowObject(savingIndicator, false);
    lastSparkleTime = Now();
    sparkleCount = 0;

    castsGiven = 0;
    if (profile) {
        const auto m = profile->GetMaxCasts();
        const auto bonus = CastsBonus(static_cast<int>(m));
        const auto c = profile->GetCastsRemaining();
        // With a maximum of 25 the bonus is 5. Holding 18 gives 23, below the maximum, so the text
        // reads Casts +5; holding 20 reaches 25 and reads Casts Refilled!
        if (bonus + c < m) {
            SetText(castsBonusText,
                    engine::HiddenString("Casts +").Reveal() + std::to_string(bonus));
        } else {
            SetText(castsBonusText, engine::HiddenString("Casts Refilled!").Reveal());
        }
        profile->SetCastsRemaining(c + bonus);
        // Measured from the profile after the change instead of copied from the bonus, so the
        // trace reports what the balance really gained.
        castsGiven = static_cast<int>(profile->GetCastsRemaining() - c);
    }

    // Starts the animation over; the last opening may have left it in any state.
    animState = LEVEL_UP_STATE_SHTING_INIT;
    PopupInitializePost(launch);
}

void PopupLevelUpScript::OkButtonPressed() {
    // The flag lets the orbs be paid only once per opening, however often the button is pressed
    // while the upload runs.
    if (!isOpen || okPressed) return;
    okPressed = true;
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_PAGE_CLOSE);
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    // Pays the amount fixed at opening, which is the one on screen. The orbs go in before the
    // upload is requested.
    if (profile) profile->SetOrbs(profile->GetOrbs() + orbsGiven);
    if (GameManagerScript::session) upload_.Request(*GameManagerScript::session);
    Trace("level up", {{"level", std::to_string(profile ? profile->GetLevel() + 1LL : 0LL)},
                       {"casts", "+" + std::to_string(castsGiven)},
                       {"orbs", "+" + std::to_string(orbsGiven)}});
}

void PopupLevelUpScript::ApplyLevelUpPrompts() {
    const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile;
    const std::shared_ptr<SessionRecord> session = GameManagerScript::session;
    if (!gameManager || !profile) return;
    GameManagerScript& m = *gameManager;
    PlayerProfile& p = *profile;
    const int L = p.GetLevel();

    // Without a session the level is -1, which means no battle tutorial. This compares with the
    // stored level, whereas the lake check below uses the displayed one.
    const int battleLevel = session ? session->GetBattleTutorialLevel() : -1;
    if (battleLevel != -1 && L == battleLevel) m.battleButtonQueued = true;

    for (const LakeDefinition& lake : m.lakeDefinitions) {
        // Unlock levels count like the displayed level: a lake with unlock level 5 matches a
        // stored level of 4. Only an exact match counts, so lakes opened at earlier levels are not
        // announced again.
        if (static_cast<long long>(lake.unlockLevel) == static_cast<long long>(L) + 1) {
            m.pendingLakeUnlockedPopup = true;
        }
    }

    // A level reached in a running quick or friend battle is offered once the battle's result
    // is on screen; any other time at once.
    const bool runningBattle = m.battleIsRunning && m.battleIsRunning();
    // Both conditions are needed: a joined battle of kind 1 or 2 that is no longer running gets
    // the offer at once. The postponed offer is kept in the session record instead of on the game
    // manager.
    if ((p.battleJoined == 1 || p.battleJoined == 2) && runningBattle) {
        if (session) session->postponedBonusRound = kPostponedChooseBonusRound;
    } else {
        m.pendingChooseBonusRound = true;
    }

    // The device keeps the old-lakes reminder's stage in the level-up prompt entry.
    if (const std::optional<int> stage = OldLakesStageFor(p.levelUpPromptShown, L)) {
        // Storing the stage makes the next level-up decide from it; an empty result leaves both
        // the stage and the flag alone.
        p.levelUpPromptShown = *stage;
        m.oldLakesPending = true;
    }

    // The tip is chosen from these facts alone, and at most one tip flag is set per level-up.
    LevelUpTipFacts facts;
    facts.level = L;
    facts.gearLevels = p.GetTotalGearLevels();
    facts.talentLevels = p.GetTotalTalentLevels();
    facts.noTalentUpgrade = p.currentTalentUpgrade == TALENT_TYPE_NONE;
    facts.orbs = p.GetOrbs();
    facts.tutorialTestGroup = p.talentTutorialTiming;
    switch (LevelUpTipFor(facts)) {
        case LevelUpTip::Gear:
            m.buyGearPending = true;
            break;
        case LevelUpTip::Talent:
            m.rememberTalentsPending = true;
            break;
        case LevelUpTip::Spots:
            m.chooseSpotsPending = true;
            break;
        case LevelUpTip::Battle:
            // Skipped while the battle state is anything but 0; a missing state callback counts as
            // 0.
            if (!m.battleState || m.battleState() == 0) m.secondBattlePending = true;
            break;
        case LevelUpTip::None:
            break;
    }
}

void PopupLevelUpScript::Update() {
    if (isOpen) {
        StepAnimation();
        // Polled after the animation step, because a finished upload closes the popup and clears
        // its sparkles.
        if (okPressed) StepUploadWait();
    }
    GenericPopupScript::Update();
}

// Takes at most one transition per call. Counting from opening, sparkles come at about 0, 0.3 and
// 0.6 seconds, and the celebration follows the half-second pause, at roughly 1.1 seconds plus a
// few frames.
void PopupLevelUpScript::StepAnimation() {
    const float now = Now();
    switch (animState) {
        case LEVEL_UP_STATE_SHTING_INIT:
            // The first sparkle needs no wait. Its time was already stored at opening, so the next
            // one is measured from there.
            SpawnSparkle();
            sparkleCount = 1;
            animState = LEVEL_UP_STATE_SHTING_RUN;
            break;
        case LEVEL_UP_STATE_SHTING_RUN:
            if (now - lastSparkleTime > kSparkleSeconds) {
                SpawnSparkle();
                lastSparkleTime = now;
                // Counts attempts, not live objects, so the sequence moves on even if a sparkle
                // could not be created.
                ++sparkleCount;
                if (sparkleCount >= kSparkles) animState = LEVEL_UP_STATE_SHTING_CLEANUP;
            }
            break;
        case LEVEL_UP_STATE_SHTING_CLEANUP:
            animState = LEVEL_UP_STATE_POST_SHTING_INIT;
            break;
        case LEVEL_UP_STATE_POST_SHTING_INIT:
            pauseStartTime = now;
            animState = LEVEL_UP_STATE_POST_SHTING_RUN;
            break;
        case LEVEL_UP_STATE_POST_SHTING_RUN:
            if (now - pauseStartTime > kPauseSeconds) {
                animState = LEVEL_UP_STATE_POST_SHTING_CLEANUP;
            }
            break;
        case LEVEL_UP_STATE_POST_SHTING_CLEANUP:
            DestroySparkles();
            animState = LEVEL_UP_STATE_THE_REST_INIT;
            break;
        case LEVEL_UP_STATE_THE_REST_INIT:
            if (gameManager)
                gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_PLAY, AUDIO_MUSIC_LEVEL_UP);
            if (celebrationParticles) {
                celebrationParticles->gameObject().SetActive(true);
                celebrationParticles->Play();
            }
            animState = LEVEL_UP_STATE_THE_REST_RUN;
            break;
        // The state after the celebration starts has no work, so the animation rests here until
        // the popup closes or opens again.
        default:
            break;
    }
}

// Called every frame after OK. Without a session there is nothing to wait for, so the state is
// taken as 1 and the popup closes on the first call.
void PopupLevelUpScript::StepUploadWait() {
    if (okButton) okButton->gameObject().SetActive(false);
    const int state = GameManagerScript::session ? upload_.Poll(*GameManagerScript::session) : 1;
    // Any state other than 1 keeps the popup open with the saving indicator showing, and the next
    // frame polls again.
    if (state != 1) {
        ShowObject(savingIndicator, true);
        return;
    }
    if (gameManager) {
        gameManager->PlaySound(AUDIO_CLIP_COINS_00);
        // Undoes the pause made at opening. The level-up track is stopped even if the celebration
        // never got far enough to start it.
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_UNPAUSE, AUDIO_MUSIC_MAIN_THEME);
        gameManager->PlayMusic(AUDIO_MUSIC_PLAY_TYPE_STOP, AUDIO_MUSIC_LEVEL_UP);
    }
    ShowObject(savingIndicator, false);
    ShowFishingScreen(true);
    if (celebrationParticles) celebrationParticles->gameObject().SetActive(false);
    PopupCleanup();
}

void PopupLevelUpScript::SpawnSparkle() {
    engine::Handle<engine::SceneObject> sparkle =
        world().Instantiate(sparkleTemplate, gameObject().handle());
    if (sparkle) {
        sparkles.push_back(sparkle);
        const glm::vec2 at(world().random().Range(-400.0f, 400.0f),
                           world().random().Range(-200.0f, 200.0f));
        // A sparkle with a rect transform is placed by its anchored position, any other by its
        // local position; both use the same random offset, up to 400 across and 200 up or down.
        if (auto rect = sparkle->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition(at);
        } else {
            sparkle->transform().SetLocalPosition({at, 0.0f});
        }
    }
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_LEVEL_UP_EFFECT);
}

void PopupLevelUpScript::DestroySparkles() {
    for (const engine::Handle<engine::SceneObject>& sparkle : sparkles) world().Destroy(sparkle);
    // Emptying the list makes a second call do nothing, which matters because both the animation
    // and the cleanup call this.
    sparkles.clear();
}

// The shared state is reset and saved before the base class cleanup. Sparkles are destroyed here
// too, since OK may close the popup before the animation has removed them.
void PopupLevelUpScript::PopupCleanup() {
    GameManagerScript::gameState = GAME_STATE_FISHING_INIT;
    if (const std::shared_ptr<PlayerProfile> profile = GameManagerScript::profile) {
        profile->catchesSinceLevelUp = 0;
    }
    if (gameManager) gameManager->SaveUserID();
    DestroySparkles();
    GenericPopupScript::PopupCleanup();
}
