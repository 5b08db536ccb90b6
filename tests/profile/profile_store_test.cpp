/*
 * Sends PlayerProfile's device-kept fields through ProfileStore::Save into a fake settings store
 * and back through Load, under the key prefix of a slot. The fixture holds the fake and the store
 * built over it; a test either saves a profile or plants raw entries, then loads and compares.
 * Calling Reopen between a save and a load plays the part of a restart, so that only committed
 * entries count. Two tables of member pointers drive both the filling and the checking, so a field
 * added there joins the round-trip and new-player checks together.
 */
#include "profile/profile_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "profile/profile_keys.h"
#include "tests/profile/fake_settings_store.h"

namespace {

// Every device-kept field with an in-range value that differs from a new profile's; the
// 64-bit times are beyond 32 bits so that a truncating store would show.
const std::vector<std::pair<int32_t PlayerProfile::*, int32_t>> kSavedInts = {
    {&PlayerProfile::musicOption, 0},
    {&PlayerProfile::batterySaverOption, 0},
    {&PlayerProfile::vibrationOption, 1},
    {&PlayerProfile::rateAppAnswer, -1},
    {&PlayerProfile::notificationsOption, 0},
    {&PlayerProfile::loginCount, 17},
    {&PlayerProfile::battleNoticeShown, 1},
    {&PlayerProfile::currentSpot, 2},
    {&PlayerProfile::soundEffectsOption, 0},
    {&PlayerProfile::levelUpPromptShown, 1},
    {&PlayerProfile::whatsNewSeen, 42},
    {&PlayerProfile::fishSizeChoice, CHOOSE_FISH_TYPE_HIGHEST_LAKE},
    {&PlayerProfile::currentLure, 3},
    {&PlayerProfile::weatherOption, 0},
    {&PlayerProfile::catchesSinceLevelUp, 5},
    {&PlayerProfile::firstPerfectShown, 1},
    {&PlayerProfile::giftGiven, 1},
    {&PlayerProfile::giftWaitSeconds, 7200},
    {&PlayerProfile::soundCrackleFixOption, 1},
    {&PlayerProfile::defaultDspBufferSize, 256},
    {&PlayerProfile::frenzyDay, 200},
    {&PlayerProfile::frenzyCountToday, 2},
};
// A table of its own because a member pointer's type includes the field's type. Cut to 32 bits,
// 5'000'000'001 would come back as 705'032'705. The four values differ from each other, so two
// times swapped between keys also show.
const std::vector<std::pair<int64_t PlayerProfile::*, int64_t>> kSavedInt64s = {
    {&PlayerProfile::ratePromptTime, 5'000'000'001},
    {&PlayerProfile::adsExhaustedTime, 5'000'000'002},
    {&PlayerProfile::lastLoginTime, 5'000'000'003},
    {&PlayerProfile::lastGameSaved, 5'000'000'004},
};
// Differs from the default 1.0 and has no exact binary form, so the checks use EXPECT_FLOAT_EQ
// rather than plain equality.
constexpr float kSavedTouchSensitivity = 1.37f;
constexpr const char* kSavedUserID = "u-12345";

// Sets the saved fields only. firstRun, shownSpot, coins and level stay as the caller left them,
// which lets the tests see what Load does with those.
void FillSavedFields(PlayerProfile& p) {
    for (const auto& [field, value] : kSavedInts) p.*field = value;
    for (const auto& [field, value] : kSavedInt64s) p.*field = value;
    p.touchSensitivity = kSavedTouchSensitivity;
    p.userID = kSavedUserID;
}

// A player who has never saved: every device-kept field as a new profile has it.
void ExpectNewPlayerDeviceFields(const PlayerProfile& p) {
    // Compares against a newly built profile instead of literals, so a changed default needs no
    // edit here. Only the user id is pinned to its text.
    const PlayerProfile fresh;
    EXPECT_EQ(p.userID, "0000");
    // A member pointer has no printable name, so the value from the table goes into the failure
    // message as a hint to which entry failed.
    for (const auto& [field, saved] : kSavedInts) {
        // The load has already moved a new player past the what's-new notices.
        const int32_t expected =
            field == &PlayerProfile::whatsNewSeen ? PlayerProfile::kWhatsNewLatest : fresh.*field;
        EXPECT_EQ(p.*field, expected) << "field saved in the test as " << saved;
    }
    for (const auto& [field, saved] : kSavedInt64s) {
        EXPECT_EQ(p.*field, fresh.*field) << "field saved in the test as " << saved;
    }
    EXPECT_FLOAT_EQ(p.touchSensitivity, fresh.touchSensitivity);
}

// GoogleTest builds a new fixture for each test, so every test starts with its own settings and no
// entries, flags or save counts carry over.
class ProfileStoreTest : public ::testing::Test {
  protected:
    // Must build the key just as the store does, slot prefix first and then the key's name.
    // Otherwise entries planted with Put would go unseen, and tests that expect defaults would
    // pass without testing anything.
    std::string Key(ProfileKey key, ProfileSlot slot = ProfileSlot::kProduction) const {
        return ProfileStore::KeyPrefix(slot) + ProfileKeyName(key);
    }

    // Stores a raw entry under the production prefix, as a damaged or older file would hold it.
    void Put(ProfileKey key, FakeSettingsStore::Value value) { settings.live[Key(key)] = value; }

    // Loads into a new profile, so a value that Load fails to set appears as a default and never
    // as a leftover. Tests about leftovers call store.Load on a used profile instead.
    PlayerProfile LoadFresh(ProfileSlot slot = ProfileSlot::kProduction) const {
        PlayerProfile p;
        store.Load(p, ProfileStore::KeyPrefix(slot));
        return p;
    }

    bool SaveProduction(const PlayerProfile& p) {
        return store.Save(p, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    }

    // Declared before the store because members are built in order of declaration and the store is
    // constructed from it.
    FakeSettingsStore settings;
    ProfileStore store{settings};
};

// The settings hold nothing, not even a user id, and that makes it a first run. The defaults are
// spelled out as literals here, so a change to one in PlayerProfile has to be made knowingly.
TEST_F(ProfileStoreTest, FirstRunGetsTheDefaults) {
    const PlayerProfile p = LoadFresh();
    EXPECT_TRUE(p.firstRun);
    EXPECT_EQ(p.userID, "0000");
    EXPECT_EQ(p.musicOption, 1);
    EXPECT_EQ(p.soundEffectsOption, 1);
    EXPECT_EQ(p.vibrationOption, 2);
    EXPECT_EQ(p.batterySaverOption, 1);
    EXPECT_EQ(p.notificationsOption, 1);
    EXPECT_FLOAT_EQ(p.touchSensitivity, 1.0f);
    EXPECT_EQ(p.soundCrackleFixOption, -1);
    EXPECT_EQ(p.currentLure, -1);
    // A new player has no what's-new notice waiting.
    EXPECT_EQ(p.whatsNewSeen, PlayerProfile::kWhatsNewLatest);
}

TEST_F(ProfileStoreTest, EveryDeviceFieldSurvivesARestart) {
    PlayerProfile saved;
    FillSavedFields(saved);
    // Server-kept fields are not the store's: they come back with the login.
    saved.SetCoins(500);
    saved.SetLevel(9);
    ASSERT_TRUE(SaveProduction(saved));

    settings.Reopen();
    const PlayerProfile loaded = LoadFresh();

    EXPECT_FALSE(loaded.firstRun);
    EXPECT_EQ(loaded.userID, kSavedUserID);
    for (const auto& [field, value] : kSavedInts) EXPECT_EQ(loaded.*field, value);
    for (const auto& [field, value] : kSavedInt64s) EXPECT_EQ(loaded.*field, value);
    EXPECT_FLOAT_EQ(loaded.touchSensitivity, kSavedTouchSensitivity);
    // FillSavedFields never sets shownSpot, so a match means that Load itself sets it from the
    // stored currentSpot, which is 2 here.
    EXPECT_EQ(loaded.shownSpot, loaded.currentSpot);
    // They were 500 and 9 when saved, so zeros prove that neither value travels through the
    // settings.
    EXPECT_EQ(loaded.GetCoins(), 0);
    EXPECT_EQ(loaded.GetLevel(), 0);
}

// However many entries a save writes, they must reach the settings in one commit. With several
// commits, a crash between two of them could leave a mix of old and new fields.
TEST_F(ProfileStoreTest, ASaveIsOneCommit) {
    PlayerProfile p;
    FillSavedFields(p);
    EXPECT_TRUE(SaveProduction(p));
    EXPECT_EQ(settings.saveCount, 1);

    // A refused commit has to come back as false from Save, since the caller has no other sign
    // here that nothing was kept.
    settings.failSaves = true;
    EXPECT_FALSE(SaveProduction(p));
}

TEST_F(ProfileStoreTest, ACrashDuringASaveLeavesTheOldProfileWhole) {
    PlayerProfile old;
    old.userID = "old-id";
    old.loginCount = 3;
    ASSERT_TRUE(SaveProduction(old));

    PlayerProfile changed;
    FillSavedFields(changed);
    // Crash points from the first write to near the last. Each number must stay below the count of
    // writes one save makes, or nothing throws and EXPECT_THROW fails.
    for (int writes : {1, 5, 20, kProfileKeyCount - 2}) {
        settings.crashAfterWrites = writes;
        EXPECT_THROW(SaveProduction(changed), std::runtime_error);
        // Disarm the crash first, then reopen to drop the half-written entries. Each round thus
        // starts again from the committed old profile.
        settings.crashAfterWrites = -1;
        settings.Reopen();

        const PlayerProfile loaded = LoadFresh();
        EXPECT_EQ(loaded.userID, "old-id") << "crash after " << writes << " writes";
        EXPECT_EQ(loaded.loginCount, 3);
        // The interrupted save had 0 and 2 for these two fields, so one entry of it leaking
        // through would show.
        EXPECT_EQ(loaded.musicOption, 1);
        EXPECT_EQ(loaded.frenzyCountToday, 0);
    }
}

TEST_F(ProfileStoreTest, EachServerKindHasItsOwnProfile) {
    PlayerProfile p;
    FillSavedFields(p);
    ASSERT_TRUE(SaveProduction(p));

    // Only production was saved, so the other slots must look untouched, first-run mark included.
    // The last check shows that loading them did not disturb production either.
    for (ProfileSlot other : {ProfileSlot::kDevelopment, ProfileSlot::kLocal}) {
        const PlayerProfile elsewhere = LoadFresh(other);
        EXPECT_TRUE(elsewhere.firstRun);
        ExpectNewPlayerDeviceFields(elsewhere);
    }
    EXPECT_EQ(LoadFresh(ProfileSlot::kProduction).userID, kSavedUserID);
}

TEST_F(ProfileStoreTest, SwitchingServerKindStartsFromAFreshLocalProfile) {
    PlayerProfile p;
    FillSavedFields(p);
    ASSERT_TRUE(SaveProduction(p));

    PlayerProfile live;
    store.Load(live, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    ASSERT_FALSE(live.firstRun);
    // Loads into the same object on purpose. The development slot has no entries, so Load must put
    // back the defaults itself; skipping absent entries would leave production's user id and
    // options in place.
    store.Load(live, ProfileStore::KeyPrefix(ProfileSlot::kDevelopment));

    EXPECT_TRUE(live.firstRun);
    ExpectNewPlayerDeviceFields(live);

    // And back again: the first-run mark does not stick to a found profile.
    store.Load(live, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    EXPECT_FALSE(live.firstRun);
    EXPECT_EQ(live.userID, kSavedUserID);
}

// The old key held on or off, while the new one holds a level from 0 to 2. An old 1 becomes 2, an
// old 0 stays 0, and an old 5 is no valid answer and gives the default 2. With both keys stored,
// old 0 and new 1 load as 1.
TEST_F(ProfileStoreTest, OldVibrationOptionIsUpgraded) {
    const struct {
        const char* name;
        // An empty optional means that the entry is not stored at all, which is a different case
        // from a stored 0.
        std::optional<int32_t> oldKey, newKey;
        int32_t loaded;
    } cases[] = {
        {"old on", 1, std::nullopt, 2},
        {"old off", 0, std::nullopt, 0},
        {"old corrupt", 5, std::nullopt, 2},
        {"neither saved", std::nullopt, std::nullopt, 2},
        {"new wins", 0, 1, 1},
    };
    for (const auto& c : cases) {
        settings.live.clear();
        // The user id entry makes this a found profile rather than a first run, so the load goes
        // on to read the other entries.
        Put(ProfileKey::kUserID, std::string("id"));
        if (c.oldKey) Put(ProfileKey::kOldVibrationOption, *c.oldKey);
        if (c.newKey) Put(ProfileKey::kVibrationOption, *c.newKey);
        EXPECT_EQ(LoadFresh().vibrationOption, c.loaded) << c.name;
    }
}

// The crackle-fix entry tells whether a save is new enough to hold the other three. Without it,
// the stored 512, 100 and 2 are ignored and all three fields load as 0.
TEST_F(ProfileStoreTest, CrackleFixKeyGuardsTheThreeKeysAddedWithIt) {
    Put(ProfileKey::kUserID, std::string("id"));
    Put(ProfileKey::kDefaultDspBufferSize, 512);
    Put(ProfileKey::kFrenzyDay, 100);
    Put(ProfileKey::kFrenzyCountToday, 2);
    PlayerProfile p = LoadFresh();
    EXPECT_EQ(p.defaultDspBufferSize, 0);
    EXPECT_EQ(p.frenzyDay, 0);
    EXPECT_EQ(p.frenzyCountToday, 0);

    settings.live.clear();
    Put(ProfileKey::kUserID, std::string("id"));
    Put(ProfileKey::kSoundCrackleFixOption, 0);
    // The opposite case: the guard entry is there but the frenzy entries are not. The leftover 55
    // and 4 must become 0 and not survive the load.
    p.frenzyDay = 55;
    p.frenzyCountToday = 4;
    store.Load(p, ProfileStore::KeyPrefix(ProfileSlot::kProduction));
    EXPECT_EQ(p.soundCrackleFixOption, 0);
    EXPECT_EQ(p.frenzyDay, 0);
    EXPECT_EQ(p.frenzyCountToday, 0);
}

TEST_F(ProfileStoreTest, EntriesMissingFromAnOlderSaveKeepNewProfileValues) {
    // Only the user id: music, rating and everything else stay as a new player has them.
    Put(ProfileKey::kUserID, std::string("veteran"));
    const PlayerProfile p = LoadFresh();
    EXPECT_FALSE(p.firstRun);
    EXPECT_EQ(p.userID, "veteran");
    EXPECT_EQ(p.musicOption, 1);
    EXPECT_EQ(p.rateAppAnswer, 0);
    EXPECT_EQ(p.ratePromptTime, 0);
    EXPECT_EQ(p.vibrationOption, 2);
}

// A value out of range or of the wrong type gives the field's default and is not clamped: spot 7
// loads as 0, not as the last spot 2. Types must match exactly, so a 64-bit 4 under the login
// count is refused although it would fit.
TEST_F(ProfileStoreTest, CorruptStoredValuesLoadAsDefaults) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        ProfileKey key;
        FakeSettingsStore::Value stored;
        int32_t PlayerProfile::*intField;
        int32_t expected;
    } intCases[] = {
        {"spot past the last", ProfileKey::kCurrentSpot, 7, &PlayerProfile::currentSpot, 0},
        {"negative spot", ProfileKey::kCurrentSpot, -1, &PlayerProfile::currentSpot, 0},
        {"last spot", ProfileKey::kCurrentSpot, 2, &PlayerProfile::currentSpot, 2},
        {"spot of wrong type", ProfileKey::kCurrentSpot, std::string("2"),
         &PlayerProfile::currentSpot, 0},
        {"lure below none", ProfileKey::kCurrentLure, -5, &PlayerProfile::currentLure, -1},
        {"vibration level 9", ProfileKey::kVibrationOption, 9, &PlayerProfile::vibrationOption, 2},
        {"music stored as text", ProfileKey::kMusicOption, std::string("on"),
         &PlayerProfile::musicOption, 1},
        {"music 7", ProfileKey::kMusicOption, 7, &PlayerProfile::musicOption, 1},
        {"rate answer 3", ProfileKey::kRateAppAnswer, 3, &PlayerProfile::rateAppAnswer, 0},
        {"fish size choice 7", ProfileKey::kFishSizeChoice, 7, &PlayerProfile::fishSizeChoice,
         CHOOSE_FISH_TYPE_CURRENT_LAKE},
        {"negative gift wait", ProfileKey::kGiftWaitSeconds, -100, &PlayerProfile::giftWaitSeconds,
         0},
        {"negative login count", ProfileKey::kLoginCount, -1, &PlayerProfile::loginCount, 0},
        {"crackle fix 5", ProfileKey::kSoundCrackleFixOption, 5,
         &PlayerProfile::soundCrackleFixOption, -1},
        {"loginCount stored as 64 bits", ProfileKey::kLoginCount, int64_t{4},
         &PlayerProfile::loginCount, 0},
    };
    for (const auto& c : intCases) {
        settings.live.clear();
        Put(ProfileKey::kUserID, std::string("id"));
        Put(c.key, c.stored);
        const PlayerProfile p = LoadFresh();
        EXPECT_EQ(p.*c.intField, c.expected) << c.name;
        // shownSpot must follow the corrected spot; copying the raw 7 would leave it pointing past
        // the last one.
        EXPECT_EQ(p.shownSpot, p.currentSpot) << c.name;
    }

    const struct {
        const char* name;
        ProfileKey key;
        int32_t stored;
        int32_t PlayerProfile::*field;
    } groupCases[] = {
        {"negative frenzy count", ProfileKey::kFrenzyCountToday, -4,
         &PlayerProfile::frenzyCountToday},
        {"negative buffer size", ProfileKey::kDefaultDspBufferSize, -256,
         &PlayerProfile::defaultDspBufferSize},
    };
    for (const auto& c : groupCases) {
        settings.live.clear();
        Put(ProfileKey::kUserID, std::string("id"));
        // These fields are read only when the crackle-fix entry exists. Without it they would be 0
        // anyway, and the range check would go untested.
        Put(ProfileKey::kSoundCrackleFixOption, 1);
        Put(c.key, c.stored);
        EXPECT_EQ(LoadFresh().*c.field, 0) << c.name;
    }

    // Sensitivity must be finite and above zero. NaN fails every ordered comparison, so a check
    // written as "reject if not above zero" by comparing with <= would let it through.
    for (float stored : {nan, inf, -inf, -2.0f, 0.0f}) {
        settings.live.clear();
        Put(ProfileKey::kUserID, std::string("id"));
        Put(ProfileKey::kTouchSensitivity, stored);
        EXPECT_FLOAT_EQ(LoadFresh().touchSensitivity, 1.0f) << stored;
    }
}

// Whether the user id entry exists decides firstRun, not whether its value is usable. The id falls
// back to "0000", yet the profile counts as found and the login count 8 is still read.
TEST_F(ProfileStoreTest, UnreadableUserIDFallsBackToTheDefault) {
    for (const FakeSettingsStore::Value& stored :
         {FakeSettingsStore::Value(std::string()), FakeSettingsStore::Value(int32_t{42})}) {
        settings.live.clear();
        Put(ProfileKey::kUserID, stored);
        Put(ProfileKey::kLoginCount, 8);
        const PlayerProfile p = LoadFresh();
        EXPECT_EQ(p.userID, "0000");
        EXPECT_FALSE(p.firstRun);
        EXPECT_EQ(p.loginCount, 8);
    }
}

// Only the negative marker is moved to the latest notice. A stored 0 is a real value and stays 0,
// unlike a missing entry on a first run, which also loads as the latest.
TEST_F(ProfileStoreTest, WhatsNewMarkerAfterLoad) {
    const struct {
        int32_t stored;
        int32_t loaded;
    } cases[] = {
        // Saved after a reset game.
        {-1, PlayerProfile::kWhatsNewLatest},
        // Still has the newest notice to see.
        {40, 40},
        {0, 0},
        {PlayerProfile::kWhatsNewLatest, PlayerProfile::kWhatsNewLatest},
    };
    for (const auto& c : cases) {
        settings.live.clear();
        Put(ProfileKey::kUserID, std::string("id"));
        Put(ProfileKey::kWhatsNewSeen, c.stored);
        EXPECT_EQ(LoadFresh().whatsNewSeen, c.loaded) << c.stored;
    }
}

TEST_F(ProfileStoreTest, ResetGameThenSaveOverwritesTheStoredOptions) {
    PlayerProfile p;
    FillSavedFields(p);
    ASSERT_TRUE(SaveProduction(p));

    p.ResetProfile();
    // Save has to write default values too. If it skipped them, the earlier musicOption 0 would
    // remain stored and return at the next load.
    ASSERT_TRUE(SaveProduction(p));
    settings.Reopen();
    const PlayerProfile loaded = LoadFresh();
    // The id is "0000" again, but its entry exists, so this is not a first run.
    EXPECT_FALSE(loaded.firstRun);
    EXPECT_EQ(loaded.userID, "0000");
    EXPECT_EQ(loaded.musicOption, 1);
    EXPECT_EQ(loaded.notificationsOption, 1);
    EXPECT_EQ(loaded.loginCount, 0);
    // Untouched by the reset, so still saved.
    EXPECT_EQ(loaded.currentSpot, 2);
    EXPECT_EQ(loaded.frenzyDay, 200);
}

// Collects prefix plus name for each slot and key. Two equal results collapse in the set and make
// it smaller than three times kProfileKeyCount, which also catches a prefix and name that run
// together into another pair's key.
TEST(ProfileKeys, EveryKeyOfEverySlotIsDistinct) {
    std::set<std::string> keys;
    const ProfileSlot slots[] = {ProfileSlot::kProduction, ProfileSlot::kDevelopment,
                                 ProfileSlot::kLocal};
    for (ProfileSlot slot : slots) {
        const std::string prefix = ProfileStore::KeyPrefix(slot);
        EXPECT_FALSE(prefix.empty());
        for (int k = 0; k < kProfileKeyCount; ++k) {
            // The cast relies on the ProfileKey values running from 0 to kProfileKeyCount - 1
            // without gaps.
            const std::string& name = ProfileKeyName(static_cast<ProfileKey>(k));
            EXPECT_FALSE(name.empty()) << k;
            keys.insert(prefix + name);
        }
    }
    EXPECT_EQ(keys.size(), std::size(slots) * kProfileKeyCount);
}

}  // namespace
