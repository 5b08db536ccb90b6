// The forms of the requests, and signing over a form.
#include "server/protocol/request_layout.h"

#include <numeric>

#include "server/protocol/player_fields.h"
#include "server/protocol/protocol_signing.h"
#include "server/protocol/protocol_tables.h"
#include "server/protocol/reply_text.h"

namespace protocol {

// Signed with the salt because the session key's parts arrive in this request's own reply. The
// retry value is marked escaped here, so ReadForm takes any text for it. Like the other layouts,
// it is built once on the first call and shared by reference afterwards.
const RequestLayout& ServerStatusLayout() {
    static const RequestLayout layout{
        path::kServerStatus,
        {{field::kUserId, true},
         {field::kMajorVersion, false},
         {field::kMinorVersion, false},
         {field::kSubMinorVersion, false},
         {field::kRetry, true},
         {field::kAdvertisingId, true},
         {field::kAdvertisingType, false},
         {field::kPlatform, false},
         {field::kPaid, false},
         {field::kReserved, false}},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
        SignatureEnd::kSigningSalt,
    };
    return layout;
}

// The signature ends with the session key, so that key has to be known before this request is
// signed. Retry is a plain field here, and ReadForm refuses a form where it is not a decimal
// integer.
const RequestLayout& GameSettingsLayout() {
    static const RequestLayout layout{
        path::kGameSettings,
        {{field::kUserId, true},
         {field::kMajorVersion, false},
         {field::kMinorVersion, false},
         {field::kSubMinorVersion, false},
         {field::kRetry, false}},
        {0, 1, 2, 3, 4},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

// The same two fields as the nickname and gift forms; the path alone tells the three requests
// apart.
const RequestLayout& PlayerLoginLayout() {
    static const RequestLayout layout{
        path::kPlayerLogin,
        {{field::kUserId, true}, {field::kNickname, true}},
        {0, 1},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

const RequestLayout& NicknameLayout() {
    // The client form-encodes every value, so the nickname travels as the text it is.
    static const RequestLayout layout{
        path::kNickname,
        {{field::kUserId, true}, {field::kNickname, true}},
        {0, 1},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

const RequestLayout& PlayerLookupLayout() {
    static const RequestLayout layout{
        path::kPlayerLookup,
        {{field::kUserId, true},
         {field::kMajorVersion, false},
         {field::kMinorVersion, false},
         {field::kSubMinorVersion, false},
         {field::kFriendNicknameUniqueId, true}},
        {0, 1, 2, 3, 4},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

const RequestLayout& GiftLayout() {
    static const RequestLayout layout{
        path::kGift,
        {{field::kUserId, true}, {field::kNickname, true}},
        {0, 1},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

// Values pair with fields by position alone, so a field inserted here needs a value at the same
// place in the gathered list, and the signing positions have to grow with it.
const RequestLayout& BattleLayout() {
    // The four small integers go plain; the ids and the clock as decimal text.
    static const RequestLayout layout{
        path::kBattle,
        {{field::kUserId, true},
         {field::kBattleRequestType, false},
         {field::kContestId, true},
         {field::kCurLevel, false},
         {field::kOrbs, false},
         {field::kOrbsToRemove, false},
         {field::kBattleId, true},
         {field::kGameTime, true},
         {field::kFriendUserId, true}},
        {0, 1, 2, 3, 4, 5, 6, 7, 8},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

// The battle id goes under the prior-battle name, not the name the battle form uses for its id, so
// the two entries are not interchangeable.
const RequestLayout& BattleCloserLayout() {
    static const RequestLayout layout{
        path::kBattleCloser,
        {{field::kUserId, true}, {field::kPriorBattleId, true}},
        {0, 1},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

// Borrows its four field specs from the statistics layout, so a name or escape flag changed there
// changes here as well.
const RequestLayout& UpdateHeartsLayout() {
    namespace ps = player_stats;
    static const RequestLayout layout = [] {
        const RequestLayout& stats = PlayerStatsLayout();
        // The signing positions are those in this short form, 0 to 3, not the positions the values
        // have in the statistics upload.
        RequestLayout l{path::kUpdateHearts, {}, {0, 1, 2, 3}, SignatureEnd::kSessionKey};
        for (int position :
             {ps::kUserId, ps::kCastsRemaining, ps::kHeartsLostStartTime, ps::kInfiniteHearts}) {
            l.fields.push_back(stats.fields[static_cast<std::size_t>(position)]);
        }
        return l;
    }();
    return layout;
}

// Builds the form from two tables: kNames gives each position its field name and kEscaped picks
// the positions that carry free text. The array size does not catch a kNames list that is too
// short: missing entries become 0, the user id's name.
const RequestLayout& PlayerStatsLayout() {
    namespace ps = player_stats;
    // The name-table entry of each value, by position.
    static constexpr int kNames[ps::kValueCount] = {
        0,  11, 12, 13, 4,  14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  //  0-15
        25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 68, 66, 67,  // 16-31
        41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 83, 84, 87, 51, 52, 53,  // 32-47
        54, 55, 56, 57, 58, 59, 60, 61, 62, 71, 72, 77, 78, 79, 82, 88,  // 48-63
    };
    // Values that are not plain 32-bit numbers travel as escaped text: the user id, the 64-bit
    // values and the packed biggest fish.
    static constexpr int kEscaped[] = {
        ps::kUserId,
        ps::kBiggestFish,
        ps::kCastsRemaining,
        ps::kFishFrenzyStartTime,
        ps::kHeartsLostStartTime,
        ps::kCurrentTalentUpgradeStartTime,
        ps::kCurrentContestId,
        ps::kPreviousContest0,
        ps::kPreviousContest0 + 1,
        ps::kPreviousContest0 + 2,
        ps::kPreviousContest0 + 3,
        ps::kPreviousContest0 + 4,
        ps::kAdWatchedGemsTime,
        ps::kServerTimeNow,
        ps::kNextGiftAvailableTic,
    };
    static const RequestLayout layout = [] {
        RequestLayout l{path::kPlayerStats, {}, {}, SignatureEnd::kSessionKey};
        // Fields start out plain, and the next loop marks the exceptions, so it has to run second.
        // Position 4, for example, uses name entry 4 and position 5 uses entry 14.
        for (int name : kNames) l.fields.push_back({name, false});
        for (int position : kEscaped) l.fields[position].escaped = true;
        l.signedFields.resize(ps::kValueCount);
        // Signs every value in upload order, 0 up to 63.
        std::iota(l.signedFields.begin(), l.signedFields.end(), 0);
        return l;
    }();
    return layout;
}

// The three leaderboards share this path, so the kind at position 3 is what separates them. The
// bracket is the only plain field, and so the only one ReadForm checks for being an integer.
const RequestLayout& ContestTopPlayersLayout() {
    // The contest id and the kind go as decimal text; the bracket as a plain integer.
    static const RequestLayout layout{
        path::kContestTopPlayers,
        {{field::kUserId, true},
         {field::kBracketId, false},
         {field::kContestId, true},
         {field::kLeaderboardType, true}},
        {0, 1, 2, 3},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

const RequestLayout& ContestResultsLayout() {
    // The contest id goes as decimal text.
    static const RequestLayout layout{
        path::kContestResults,
        {{field::kUserId, true}, {field::kContestId, true}},
        {0, 1},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

const RequestLayout& ContestCloserLayout() {
    static const RequestLayout layout{
        path::kContestCloser,
        {{field::kUserId, true}},
        {0},
        SignatureEnd::kSessionKey,
    };
    return layout;
}

// Values 12 and 3 signed in the order 0, 1 with terminator K give 123K. Sender and receiver have
// to use the same value texts, since 3 and 03 give different results.
std::string SignatureText(const RequestLayout& layout, const std::vector<std::string>& values,
                          std::string_view terminator) {
    std::string text;
    for (int position : layout.signedFields) {
        // A position without a value adds nothing to the text, so a short value list changes the
        // signature rather than failing here.
        if (position >= 0 && static_cast<std::size_t>(position) < values.size()) {
            text += values[position];
        }
    }
    text += terminator;
    return text;
}

std::string Sign(const RequestLayout& layout, const std::vector<std::string>& values,
                 std::string_view terminator) {
    return ServerHash(SignatureText(layout, values, terminator));
}

// Names and values are read with at(), so a list shorter than the layout needs throws
// std::out_of_range instead of giving a partial form; surplus values are ignored.
std::vector<engine::FormField> BuildForm(const RequestLayout& layout,
                                         const std::vector<std::string>& fieldNames,
                                         const std::vector<std::string>& values,
                                         const std::string& signature) {
    std::vector<engine::FormField> form;
    form.reserve(layout.fields.size() + 1);
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        form.push_back({fieldNames.at(layout.fields[i].nameIndex), values.at(i)});
    }
    form.push_back({fieldNames.at(field::kSignature), signature});
    return form;
}

// Looks fields up by name, so the order they arrive in does not matter. The values come out in
// layout order, ready for Sign to compute the signature again. The received signature is only
// returned; comparing it is the caller's part.
std::optional<ReceivedRequest> ReadForm(const RequestLayout& layout,
                                        const std::vector<std::string>& fieldNames,
                                        const FormLookup& lookup) {
    ReceivedRequest received;
    received.values.reserve(layout.fields.size());
    for (const auto& spec : layout.fields) {
        auto value = lookup(fieldNames.at(spec.nameIndex));
        if (!value) return std::nullopt;
        // Blanks and a leading plus, which ParseInt64 would take, are refused here, so a plain
        // field is digits with at most a leading minus.
        if (!spec.escaped && !IsDecimalInteger(*value)) return std::nullopt;
        received.values.push_back(std::move(*value));
    }
    auto signature = lookup(fieldNames.at(field::kSignature));
    if (!signature) return std::nullopt;
    received.signature = std::move(*signature);
    return received;
}

}  // namespace protocol
