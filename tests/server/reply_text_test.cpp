#include "server/protocol/reply_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace protocol;
using Fields = std::vector<std::string>;

TEST(ReplyText, SplitDropsEmptyPieces) {
    const struct {
        std::string text;
        Fields fields;
    } cases[] = {
        {"", {}},
        {"\t\t", {}},
        {"0", {"0"}},
        {"0\t12\t0", {"0", "12", "0"}},
        {"0\t\t12", {"0", "12"}},
        {"\t0\t12\t", {"0", "12"}},
        {"a b\t \tc", {"a b", " ", "c"}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitReply(c.text), c.fields) << c.text;
}

TEST(ReplyText, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32("-7"), -7);
    EXPECT_EQ(ParseInt32("+3"), 3);
    EXPECT_EQ(ParseInt32(" 5\r\n"), 5);
    EXPECT_EQ(ParseInt32("2147483647"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ParseInt64("9000000000"), 9000000000LL);
    for (const char* bad : {"", " ", "-", "+", "12a", "1.5", "0x10", "2147483648", "1 2"}) {
        EXPECT_FALSE(ParseInt32(bad).has_value()) << bad;
    }
    EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
}

TEST(ReplyText, DecimalIntegerFormValues) {
    for (const char* good : {"0", "72", "-1", "99"}) EXPECT_TRUE(IsDecimalInteger(good)) << good;
    for (const char* bad : {"", "-", "+1", " 1", "1x", "12345678901234567890"}) {
        EXPECT_FALSE(IsDecimalInteger(bad)) << bad;
    }
}

TEST(ReplyText, BuiltRepliesSplitBackFieldForField) {
    ReplyBuilder reply;
    reply.Add(0).Add(-12).Add("").Add("two\twords\n").Add("plain");
    EXPECT_EQ(reply.FieldCount(), 5);
    EXPECT_EQ(SplitReply(reply.Text()), (Fields{"0", "-12", " ", "two words ", "plain"}));
}

}  // namespace
