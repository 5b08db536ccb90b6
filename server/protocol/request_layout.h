// What a request sends: its path, its form fields in order and which of them it signs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http_client.h"

namespace protocol {

struct FormFieldSpec {
    int nameIndex;  // entry of the form field name table
    // An escaped field may carry any text (the form encoding carries it); a field that is not
    // escaped carries a decimal integer.
    bool escaped;
};

// The server-status signature ends with the signing salt; every other with the session key.
enum class SignatureEnd { kSigningSalt, kSessionKey };

// One request kind's form. A request has one value per field, in field order; the signature
// goes last, under the signature field name.
struct RequestLayout {
    int pathIndex;
    std::vector<FormFieldSpec> fields;
    std::vector<int> signedFields;  // positions in `fields`, in signing order
    SignatureEnd end;
    int userIdField = 0;  // position in `fields` of the player's user id
};

const RequestLayout& ServerStatusLayout();
const RequestLayout& GameSettingsLayout();
// The login: the user id and the nickname.
const RequestLayout& PlayerLoginLayout();
// The statistics upload: the 64 values of player_fields.h, each under its own field name.
const RequestLayout& PlayerStatsLayout();
// The nickname the player chose, for the player's user id.
const RequestLayout& NicknameLayout();
// Another player looked up by the unique id of their nickname, with the app's version.
const RequestLayout& PlayerLookupLayout();
// Whether a gift waits for the player: the user id and the nickname.
const RequestLayout& GiftLayout();
// The casts the player holds now: the user id, the casts left, the hearts-lost start time and
// the unlimited-casts mark, under the names the statistics upload sends them by.
const RequestLayout& UpdateHeartsLayout();
// The contest top players: the user id, the bracket id, the contest id and the leaderboard
// kind (contest_fields.h), one path for the three leaderboards.
const RequestLayout& ContestTopPlayersLayout();
// The battle create and battle info: the values of battle_fields.h, all signed in order.
const RequestLayout& BattleLayout();
// The battle closer: the user id and the finished battle's id.
const RequestLayout& BattleCloserLayout();
// The results of one finished tournament: the user id and the contest id.
const RequestLayout& ContestResultsLayout();
// The notice that closes the player's finished tournaments: the user id alone.
const RequestLayout& ContestCloserLayout();

// The signed values joined without separators, then the terminator (salt or session key).
std::string SignatureText(const RequestLayout& layout, const std::vector<std::string>& values,
                          std::string_view terminator);
// ServerHash of the signature text.
std::string Sign(const RequestLayout& layout, const std::vector<std::string>& values,
                 std::string_view terminator);

// The form to post: every field under its name, then the signature.
std::vector<engine::FormField> BuildForm(const RequestLayout& layout,
                                         const std::vector<std::string>& fieldNames,
                                         const std::vector<std::string>& values,
                                         const std::string& signature);

// The server's side: reads a received form back into the request's values, in field order,
// and its signature. Nullopt when a field is missing or a plain field is not an integer.
struct ReceivedRequest {
    std::vector<std::string> values;
    std::string signature;
};
using FormLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<ReceivedRequest> ReadForm(const RequestLayout& layout,
                                        const std::vector<std::string>& fieldNames,
                                        const FormLookup& lookup);

}  // namespace protocol
