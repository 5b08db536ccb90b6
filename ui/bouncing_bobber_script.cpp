/*
 * Runs one bobber as a state machine in which each Update call handles a single state: init states
 * do their work once, run states wait on a time stamp, and cleanup states lead on to the next
 * phase. Taps, animation messages and the order to stop don't act on the scene's flow directly;
 * they change the state, a time stamp or a flag, which Update picks up later. A stamp of kNever
 * parks its timer, because no comparison with the current time can then succeed. Start must come
 * first, since it records the rest pose, the catch table and the bass chance that later steps
 * read.
 */
#include "ui/bouncing_bobber_script.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "core/audio_clip_ids.h"
#include "core/game_manager_script.h"
#include "core/scene_names.h"
#include "core/session_record.h"
#include "engine/world.h"
#include "fishing/game_manager_lookup.h"
#include "profile/player_profile.h"
#include "ui/popup_bobbing_bobber_bonus_script.h"

namespace {

// An empty handle is skipped, so a scene may leave out any of these display objects.
void Show(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A missing animation or state is passed over silently; for the lift, the timeout in Update then
// stands in for the completion message.
void PlayState(const engine::Handle<engine::Animation>& animation, const char* state) {
    if (animation && animation->HasState(state)) animation->Play(state);
}

// Every angle into [0, 360).
glm::vec3 Wrapped(glm::vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        // fmod keeps the sign of its input, hence the correction after it: 725 becomes 5, while
        // -30 stays -30 and is then raised to 330.
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}

}  // namespace

// PayCatch uses the fish type as the index into this table, so the rows must stay in FishType
// order.
std::array<BouncingBobberScript::BobberCatch, BouncingBobberScript::MAX_NUM_FISH_TYPES>
BouncingBobberScript::CatchTableFor(int highestUnlockedLake) {
    // The multiplier runs from 1 to 4: lake 0 or below gives 50 and 75 coins, lake 2 gives 150 and
    // 225, and lake 3 or above gives 200 and 300.
    const int m = std::clamp(highestUnlockedLake + 1, 1, 4);
    return {{{FISH_TYPE_CRAPPIE, PRIZE_TYPE_COINS, 50 * m},
             {FISH_TYPE_CATFISH, PRIZE_TYPE_COINS, 75 * m},
             {FISH_TYPE_BASS, PRIZE_TYPE_GEMS, 1}}};
}

// The rarer fish take the top of the range. With chances of 12 and 30, draws 88 to 100 are bass,
// 58 to 87 catfish and 0 to 57 crappie; as there are 101 possible draws, bass gets 13 of them.
int BouncingBobberScript::FishForDraw(int r, int bassChancePercent, int catfishChancePercent) {
    if (r >= 100 - bassChancePercent) return FISH_TYPE_BASS;
    if (r >= 100 - (catfishChancePercent + bassChancePercent)) return FISH_TYPE_CATFISH;
    return FISH_TYPE_CRAPPIE;
}

// Interpolates linearly and holds the end value beyond level 40. The cast drops the fraction: from
// 12 to 7, level 20 gives 9.5 and so 9.
int BouncingBobberScript::BassChanceFor(int levelIndex, int atLevel0, int atLevel40) {
    const float t = std::clamp(static_cast<float>(levelIndex) / 40.0f, 0.0f, 1.0f);
    const float a = static_cast<float>(atLevel0);
    return static_cast<int>(a + t * (static_cast<float>(atLevel40) - a));
}

std::array<float, 2> BouncingBobberScript::NibbleSecondsFor(int highestUnlockedLake) {
    if (highestUnlockedLake <= 0) return {4.0f, 5.0f};
    if (highestUnlockedLake == 1) return {3.0f, 4.0f};
    return {2.0f, 3.0f};
}

BouncingBobberScript::BouncingBobberScript() {
    RegisterMessage("LiftUpAnimationComplete", [this] { LiftUpAnimationComplete(); });
    RegisterMessage("RestartNibbleAnimation", [this] { RestartNibbleAnimation(); });
    // The message is accepted but needs no work, because Update starts the nibble itself.
    RegisterMessage("StartNibbleAnimation", [] {});
}

float BouncingBobberScript::Now() const {
    return world().time().time();
}

// Without a game manager the bobber plays by the values of lake 0.
int BouncingBobberScript::HighestLake() const {
    return gameManager ? gameManager->GetPlayersHighestUnlockedLake(false) : 0;
}

void BouncingBobberScript::Start() {
    gameManager = FindGameManager(world());
    if (const auto object = world().Find(SceneObjectName(SceneName::BobbingBobberBonusPopup))) {
        popup = object->GetComponent<PopupBobbingBobberBonusScript>();
    }
    engine::Random& random = world().random();
    engine::Transform& self = transform();
    // The jitter is drawn once and only across x and z, so the height stays as placed. Reset
    // returns to this spot rather than drawing a new one.
    homePosition = self.localPosition() +
                   glm::vec3(random.Range(-placementJitter.x, placementJitter.x), 0.0f,
                             random.Range(-placementJitter.z, placementJitter.z));
    self.SetLocalPosition(homePosition);
    if (bobberModel) {
        modelRestPosition = bobberModel->transform().localPosition();
        modelRestAngles = Wrapped(bobberModel->transform().eulerAngles());
    }
    // The prizes and the bass chance are fixed here for the bobber's whole life, whereas the
    // nibble length looks up the lake afresh at each nibble.
    catchTable = CatchTableFor(HighestLake());
    HideAllFish();
    if (!catchExtras.empty()) Show(catchExtras.front(), false);
    Show(missDisplay, false);
    deactivatePending = false;
    const int level = GameManagerScript::profile ? GameManagerScript::profile->GetLevel() : 0;
    const SessionRecord* session = GameManagerScript::session.get();
    bassChancePercent = BassChanceFor(level, session ? session->bobberBonusSettingA : 12,
                                      session ? session->bobberBonusSettingB : 7);
    catfishChancePercent = 30;
    state = STATE_IDLE_INIT;
}

// Until this is called nibbleTime is still kNever, so the bobber only bobs. The halved range
// applies to the first wait alone; waits after a lift use the full one.
void BouncingBobberScript::Activate() {
    nibbleTime = Now() + world().random().Range(minIdleSeconds * 0.5f, maxIdleSeconds * 0.5f);
}

void BouncingBobberScript::BobberPressed() {
    // The comparison relies on the enum order: all idle and nibble states come before the lifting
    // ones.
    if (state <= STATE_NIBBLE_CLEANUP) state = STATE_LIFTING_UP_INIT;
}

void BouncingBobberScript::DeactivateWhenPossible() {
    if (state <= STATE_NIBBLE_CLEANUP) {
        stillActive = false;
        StopNibbleAnimations();
        nibbleTime = kNever;
    } else {
        // The flag is read only in STATE_IDLE_INIT, so a lift under way still pays and shows its
        // catch first.
        deactivatePending = true;
    }
}

void BouncingBobberScript::GetCoinAndGemTotals(int& coins, int& orbs) const {
    coins = coinsWon;
    orbs = orbsWon;
}

// Stamps the end of the lift, from which Update counts the half second before the score.
void BouncingBobberScript::LiftUpAnimationComplete() {
    liftTime = Now();
}

void BouncingBobberScript::RestartNibbleAnimation() {
    for (const auto& animation : {nibbleAnimationA, nibbleAnimationB}) {
        if (!animation) continue;
        animation->Rewind();
        PlayState(animation, kNibbleState);
    }
}

// Runs at the start of each idle phase. The won totals are left alone, so they add up over several
// catches.
void BouncingBobberScript::Reset() {
    engine::Random& random = world().random();
    bobSpeed *= random.Range(0.8f, 1.2f);
    bobHeight *= random.Range(0.8f, 1.2f);
    bobPhase = random.Range(0.0f, 359.0f);
    transform().SetLocalPosition(homePosition);
    ResetModelPose();
    liftTime = kNever;
    nibbling = false;
    caught = false;
}

// The phase is in degrees and bobSpeed in degrees per second. Offsets are added to the stored rest
// pose, not to the current one, so no error builds up; at phase 90 the model sits bobHeight above
// rest, tilted by tiltAngle.
void BouncingBobberScript::BobStep() {
    bobPhase += bobSpeed * world().time().deltaTime();
    if (bobPhase > 360.0f) bobPhase -= 360.0f;
    if (!bobberModel) return;
    const float wave = std::sin(glm::radians(bobPhase));
    bobberModel->transform().SetLocalPosition(modelRestPosition +
                                              glm::vec3(0.0f, bobHeight * wave, 0.0f));
    bobberModel->transform().SetEulerAngles(modelRestAngles +
                                            glm::vec3(0.0f, 0.0f, tiltAngle * wave));
}

void BouncingBobberScript::ResetModelPose() {
    if (!bobberModel) return;
    bobberModel->transform().SetEulerAngles(modelRestAngles);
    bobberModel->transform().SetLocalPosition(modelRestPosition);
}

void BouncingBobberScript::StopNibbleAnimations() {
    for (const auto& animation : {nibbleAnimationA, nibbleAnimationB}) {
        if (!animation) continue;
        animation->Rewind();
        animation->Stop();
    }
}

void BouncingBobberScript::HideAllFish() {
    for (const auto& fish : fishModels) Show(fish, false);
}

void BouncingBobberScript::Disappear() {
    gameObject().SetActive(false);
    nibbleTime = kNever;
}

void BouncingBobberScript::PayCatch() {
    // Guards the table index below. The fish model has its own check, because the scene's list may
    // be shorter than the table.
    if (fishType < 0 || fishType >= MAX_NUM_FISH_TYPES) return;
    const BobberCatch& row = catchTable[static_cast<std::size_t>(fishType)];
    PlayerProfile* profile = GameManagerScript::profile.get();
    if (gameManager) gameManager->PlaySound(AUDIO_CLIP_COINS_00);
    if (row.prizeType == PRIZE_TYPE_GEMS) {
        // The bobber's own total grows even when there is no profile to pay into.
        if (profile) profile->SetOrbs(profile->GetOrbs() + row.amount);
        orbsWon += row.amount;
    } else if (row.prizeType == PRIZE_TYPE_COINS) {
        if (profile) profile->SetCoins(profile->GetCoins() + row.amount);
        coinsWon += row.amount;
    }
    glm::vec3 at = transform().position();
    if (static_cast<std::size_t>(fishType) < fishModels.size() &&
        fishModels[static_cast<std::size_t>(fishType)]) {
        at = fishModels[static_cast<std::size_t>(fishType)]->transform().position();
    }
    if (popup) scorePopup = popup->ShowFishScore(at.x, at.y, at.z, row.prizeType, row.amount);
}

void BouncingBobberScript::Update() {
    const float now = Now();
    switch (state) {
        case STATE_IDLE_INIT:
            Reset();
            // This must follow the lift's cleanup, which has just scheduled another nibble;
            // parking the timer here cancels it.
            if (deactivatePending) {
                stillActive = false;
                nibbleTime = kNever;
            }
            BobStep();
            state = STATE_IDLE_RUN;
            break;
        case STATE_IDLE_RUN:
            BobStep();
            if (now > nibbleTime) state = STATE_NIBBLE_INIT;
            break;
        case STATE_NIBBLE_INIT: {
            // Bobbing stops during a nibble, so without this the model would stay frozen at
            // whatever point of the wave it had reached.
            ResetModelPose();
            PlayState(nibbleAnimationA, kNibbleState);
            PlayState(nibbleAnimationB, kNibbleState);
            nibbling = true;
            if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_BOBBER_SPLASH);
            const auto range = NibbleSecondsFor(HighestLake());
            nibbleSeconds = world().random().Range(range[0], range[1]);
            state = STATE_NIBBLE_RUN;
            break;
        }
        case STATE_NIBBLE_RUN:
            // The length counts from the scheduled nibbleTime: a nibble due at 10 s with a length
            // of 4.5 s ends once the clock passes 14.5 s.
            if (now - nibbleTime > nibbleSeconds) {
                nibbling = false;
                Disappear();
                if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_BOBBER_DISAPPEAR);
                state = STATE_NIBBLE_CLEANUP;
            }
            break;
        case STATE_LIFTING_UP_INIT:
            liftStartTime = now;
            // Cleared before the animation plays, so that a stamp from an earlier lift cannot end
            // this one at once.
            liftTime = kNever;
            PlayState(liftUpAnimation, kLiftUpState);
            if (gameManager) gameManager->PlaySound(AUDIO_CLIP_BONUS_BOBBER_LIFT_UP);
            StopNibbleAnimations();
            ResetModelPose();
            // Whether the tap hit is settled here, from the flag set while nibbling, and kept in
            // caught until the score step.
            caught = nibbling;
            if (nibbling) {
                Show(catchDisplay, true);
                fishType = FishForDraw(world().random().Range(0, 101), bassChancePercent,
                                       catfishChancePercent);
                if (static_cast<std::size_t>(fishType) < fishModels.size()) {
                    Show(fishModels[static_cast<std::size_t>(fishType)], true);
                }
            }
            state = STATE_LIFTING_UP_RUN;
            break;
        case STATE_LIFTING_UP_RUN:
            // A lift that never reports its end still ends, so the round never waits for ever.
            if (liftTime == kNever && now - liftStartTime > kLiftTimeoutSeconds) liftTime = now;
            // While liftTime is kNever the difference is hugely negative and the state waits. With
            // no completion message, the 3 s timeout plus this half second ends the lift after
            // about 3.5 s.
            if (now - liftTime > 0.5f) state = STATE_LIFTING_UP_CLEANUP;
            break;
        case STATE_LIFTING_UP_CLEANUP:
            if (liftUpAnimation) liftUpAnimation->Stop();
            state = STATE_SHOW_FISH_SCORE_INIT;
            break;
        case STATE_SHOW_FISH_SCORE_INIT:
            // The stamp is reused to time the 1.5 s for which the score or the miss is shown.
            liftTime = now;
            if (caught) {
                // Paying in this one-frame state means each catch is paid once.
                PayCatch();
            } else {
                Show(missDisplay, true);
            }
            state = STATE_SHOW_FISH_SCORE_RUN;
            break;
        case STATE_SHOW_FISH_SCORE_RUN:
            if (now - liftTime > 1.5f) state = STATE_SHOW_FISH_SCORE_CLEANUP;
            break;
        case STATE_SHOW_FISH_SCORE_CLEANUP:
            if (scorePopup) world().Destroy(scorePopup);
            scorePopup = {};
            Show(catchDisplay, false);
            Show(missDisplay, false);
            for (const auto& extra : catchExtras) Show(extra, false);
            HideAllFish();
            if (liftUpAnimation) liftUpAnimation->Rewind();
            // Idle starts over with a full-length wait, 2 to 8 s by default.
            nibbleTime = now + world().random().Range(minIdleSeconds, maxIdleSeconds);
            state = STATE_IDLE_INIT;
            break;
        default:
            break;
    }
}
