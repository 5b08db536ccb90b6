// The update-hearts reply: one status field into the nickname record, its unique id untouched.
#include "server/update_hearts_request.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(UpdateHeartsReply, OneStatusFieldIsReadAndAnythingElseIsMalformed) {
    const struct {
        std::vector<std::string> fields;
        std::optional<std::int32_t> status;
    } cases[] = {
        {{"0"}, 0},         {{"3"}, 3}, {{"x"}, std::nullopt}, {{"0", "ABCD"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        NicknameReply record;
        // The record is seeded so that a malformed reply shows as one left alone: {"x"} gives
        // nullopt and value_or(77) expects the old 77, while {"3"} must overwrite it with 3. {"0",
        // "ABCD"} is refused although its first field is valid.
        record.statusCode = 77;
        record.nicknameUniqueID = "KEEP";
        EXPECT_EQ(FillUpdateHeartsReply(c.fields, record), c.status);
        EXPECT_EQ(record.statusCode, c.status.value_or(77));
        EXPECT_EQ(record.nicknameUniqueID, "KEEP");
    }
}

}  // namespace
