// What lives only while the game runs: server clock, connection, tickets, settings, cast state.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "core/stats_upload_ledger.h"
#include "server/game_settings_reply.h"
#include "server/server_enums.h"

// Created first when the game manager wakes and never saved. Plain data: the game reads and
// writes the fields directly; the getters are the names other parts of the game call.
class SessionRecord {
  public:
    enum class FISH_TYPE : std::int32_t {
        FISH_TYPE_LARGEMOUTH_BASS = 0,
        FISH_TYPE_SPOTTED_BASS = 1,
        FISH_TYPE_SMALLMOUTH_BASS = 2,
        FISH_TYPE_REDEYE_BASS = 3,
        FISH_TYPE_SHOAL_BASS = 4,
        FISH_TYPE_PEACOCK_BASS = 5,
        FISH_TYPE_STRIPED_BASS = 6,
        MAX_NUM_FISH_TYPES = 7,
    };

    enum class BONUS_ROUND_TYPE : std::int32_t {
        TYPE_NONE = 0,
        TYPE_BOBBIN_BOBBER = 1,
        TYPE_TARGET_TIME = 2,
        TYPE_SWATTIN_SKEETERS = 3,
        TYPE_BIG_SPIN = 4,
        TYPE_PRESS_YER_LUCK = 5,
        MAX_NUM_BONUS_ROUND_TYPES = 5,
    };

    enum class CONNECTION_STATUS : std::int32_t {
        STATUS_NOT_CONNECTED = 0,
        STATUS_TRYING_TO_CONNECT = 1,
        STATUS_CONNECTED = 2,
        STATUS_SERVER_CONNECT_FAILED = 3,
        MAX_NUM_CONNECTION_STATUS = 4,
    };

    enum class CONNECTION_STATE : std::int32_t {
        STATE_NOT_CONNECTED = 0,
        STATE_CONNECTING_TO_SERVER = 1,
        STATE_LOGGING_PLAYER_IN = 2,
        STATE_RETRIEVING_GAME_SETTINGS = 3,
        STATE_CONNECTED_WAITING_FOR_SPLASH_SCREEN_TO_END = 4,
        STATE_CONNECTED_AND_LOGGED_IN = 5,
        STATE_BAD_CONNECTION = 6,
    };

    // The enumerators' own spellings, for the trace and the run's summary; "..._UNKNOWN" for a
    // value outside the enumeration.
    static const char* ConnectionStateName(CONNECTION_STATE state);
    static const char* ConnectionStatusName(CONNECTION_STATUS status);

    // From level index 11 on, an ad's casts come from the second casts-per-ad setting.
    static constexpr std::int32_t kLevelForLateCastsPerAd = 11;

    // Server clock, whole seconds of server time.
    std::int64_t loginServerTime = 0;
    std::int64_t serverTimeNow = 0;
    std::int64_t fishFrenzyEndTime = 0;
    std::int64_t contestPeriodOffsetHours = 5;
    std::int64_t tournamentSecondsLeft = 0;

    // Connection, written by the start-up server step.
    CONNECTION_STATUS connectionStatus = CONNECTION_STATUS::STATUS_NOT_CONNECTED;
    CONNECTION_STATE connectionState = CONNECTION_STATE::STATE_NOT_CONNECTED;
    bool settingsReceived = false;
    bool loggedIn = false;
    bool backgroundSequencesStarted = false;
    bool restartPending = false;
    bool reconnectRequested = false;
    bool resetElapsedTime = false;
    bool firstLoggedInFrameDone = false;

    // Ticket ids of outstanding requests; -1 means none.
    std::int32_t serverStatusTicket = -1;
    std::int32_t gameSettingsTicket = -1;
    std::int32_t loginTicket = -1;
    std::int32_t contestResultsTicketID = -1;
    std::int32_t statsUploadTicket = -1;
    std::int32_t battleInfoTicket = -1;
    std::int32_t finalBattleInfoTicket = -1;
    std::int32_t battleCloserTicket = -1;

    // The statistics upload; the periodic save sends it. Pending while a request waits to go
    // or an upload is in flight, a failed one waiting to be tried again included. The four
    // variant flags are the kinds asked for and not yet taken up.
    bool statsUploadPending = false;
    bool uploadContestData = false;
    bool uploadBracket = false;
    bool uploadGift = false;
    bool uploadMissFish = false;
    // 1 once all that was asked for has been accepted; -1 when the last upload failed and
    // nothing newer is on its way; 0 otherwise. A popup that needs the outcome of its own
    // upload keeps the receipt of its request instead.
    std::int32_t statsUploadResult = 0;
    StatsUploadLedger statsUploads;

    // Game settings, copied from the game-settings reply by ApplyGameSettings.
    std::int64_t contestPeriodSeconds = 0;
    std::int32_t castRefillSeconds = 0;
    std::int32_t adCastsReward = 0;
    std::int32_t coinsPerExchange = 0;
    std::int32_t talentFinishMinutesPerOrb = 0;
    std::int32_t orbsPerExchange = 5;
    std::int32_t experiencePerOunce = 0;
    std::int32_t coinsPerOunce = 0;
    std::int32_t orbsPerLevel = 0;
    std::int32_t gemsPerLevelMax = 1;
    std::string serverMessageText;
    std::int32_t adProviderPercent = 0;
    std::int32_t orbsPerAd = 0;
    std::int32_t orbsAdCooldownSeconds = 0;
    std::int32_t fightReelPercent = 0;
    std::int32_t fightLetGoPercent = 0;
    std::int32_t fightBarPercent = 0;
    std::int32_t orbsPer15Casts = 0;
    std::int32_t battleUnlockLevel = 0;
    std::int32_t battleCostOrbs = 3;
    std::int32_t adsPerBlock = 0;
    std::int32_t minutesBetweenAds = 0;  // the pause once a block of hearts videos is used up
    std::int32_t dailyGiftType = 0;
    std::int32_t giftWaitSeconds = 0;
    std::int32_t gearPriceLevel1 = 5;
    std::int32_t gearPriceLevel2 = 15;
    std::int32_t gearPriceLevel3 = 25;
    std::int32_t gearPriceLevel4 = 50;
    std::int32_t gearPriceLevel5 = 150;
    std::int32_t skeeterSwatSetting = 7;
    std::int32_t bobberBonusSettingA = 12;
    std::int32_t bobberBonusSettingB = 7;
    std::int32_t epicChancePercent = 10;

    // The cast in progress.
    glm::vec3 cameraRestPosition{0.0f};
    glm::quat cameraRestRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 cameraCastPosition{0.0f};
    glm::quat cameraCastRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 castVelocity{0.0f};
    bool castInProgress = false;

    BONUS_ROUND_TYPE currentBonusRound = BONUS_ROUND_TYPE::TYPE_NONE;
    std::int32_t postponedBonusRound = 0;  // 1..5 a bonus round, 249 the choice popup
    std::int32_t boostedSpot = 0;
    std::int32_t levelUpPopupSetting = 1;

    // Copies the session's values out of the game settings; the player's level index chooses
    // which casts-per-ad setting applies.
    void ApplyGameSettings(const GameSettingsReply& settings, std::int32_t levelIndex);

    // Asks for a statistics upload. The kind is the first variant flag set, in the order
    // contest data, bracket, gift, missed fish (the others of the same call are dropped), the
    // plain upload when none is. A request while an upload is pending is remembered: once the
    // running upload ends, every kind asked for meanwhile goes, one upload each, in that order.
    StatsUploadReceipt RequestStatsUpload(bool contestData, bool bracket, bool gift, bool missFish);
    StatsUploadReceipt RequestContestDataGiftMissFishUpload() {
        return RequestStatsUpload(true, false, true, true);
    }
    StatsUploadReceipt RequestBracketUpload() {
        return RequestStatsUpload(false, true, false, false);
    }
    StatsUploadReceipt RequestGiftUpload() { return RequestStatsUpload(false, false, true, false); }
    StatsUploadReceipt RequestContestDataUpload() {
        return RequestStatsUpload(true, false, false, false);
    }
    StatsUploadReceipt RequestMissFishUpload() {
        return RequestStatsUpload(false, false, false, true);
    }
    // How the upload that carries `receipt`'s change ended: 0 not yet, 1 accepted, -1 failed
    // (it is tried again by itself, so a later look may read 1).
    std::int32_t StatsUploadResultOf(const StatsUploadReceipt& receipt) const;
    // Whether an upload of `kind` is asked for or in flight.
    bool StatsUploadAskedFor(FishingMessageId kind) const;
    // The kind the next upload goes out as: the first variant asked for, in priority order,
    // else the plain upload.
    FishingMessageId StatsUploadMessageId() const;
    // Whether an upload should be taken up now, `elapsedSeconds` after the last look: something
    // is asked for, none is in flight and no retry wait is running.
    bool StatsUploadDue(float elapsedSeconds);
    // The upload of StatsUploadMessageId() was queued as `ticket`: it carries every request of
    // its kind and every plain request so far.
    void StatsUploadTaken(std::int32_t ticket);
    // The upload in flight ended. A failed one asks for its kind again, to be tried after a
    // growing wait (at once when newer requests came meanwhile).
    void StatsUploadFinished(bool accepted);
    // Ends the wait before a failed upload's next try: it goes at the next look.
    void StatsUploadNow() { statsUploads.retryWaitSeconds = 0.0f; }
    bool StatsUploadWaitingToRetry() const { return statsUploads.retryWaitSeconds > 0.0f; }
    // Nothing can carry the requests any more (no server): each is told it failed, none waits.
    void StatsUploadsAbandoned();

    std::int64_t GetClock() const { return serverTimeNow; }
    std::int64_t GetContestLength() const { return contestPeriodSeconds; }
    std::int64_t GetContestStartHour() const { return contestPeriodOffsetHours; }
    std::int32_t GetCastRefillSeconds() const { return castRefillSeconds; }
    std::int32_t GetCastsPerAd() const { return adCastsReward; }
    std::int32_t GetOrbsPerFifteenCasts() const { return orbsPer15Casts; }
    std::int32_t GetBattleTutorialLevel() const { return battleUnlockLevel; }
    std::int32_t GetBattleEntryOrbs() const { return battleCostOrbs; }
};
