#include "server/protocol/reply_text.h"

#include <gtest/gtest.h>

#include <functional>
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

TEST(ReplyText, IdListsTravelInOneField) {
    using Ids = std::vector<std::int64_t>;
    EXPECT_EQ(JoinIdList({}), " ");
    EXPECT_EQ(JoinIdList({7, -1, 9000000000}), "7,-1,9000000000");
    const struct {
        const char* text;
        std::optional<Ids> ids;
    } cases[] = {
        {" ", Ids{}},
        {"", Ids{}},
        {"7,-1,9000000000", Ids{7, -1, 9000000000}},
        {"1,2,3,4,5,6,7", Ids{1, 2, 3, 4, 5}},  // the rest dropped
        {"1,,2", std::nullopt},
        {"1,x", std::nullopt},
        {"1,", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseIdList(c.text, 5), c.ids) << c.text;
}

TEST(ReplyText, AFieldReaderThatMissesOnceIsBad) {
    const Fields fields = {"4", "x", " ", "-9000000000"};
    FieldReader good(fields);
    EXPECT_EQ(good.Int(0), 4);
    EXPECT_EQ(good.Text(2), "");
    EXPECT_EQ(good.RawText(2), " ");
    EXPECT_EQ(good.Int64(3), -9000000000);
    EXPECT_TRUE(good.ok());
    for (const auto& read : std::vector<std::function<void(FieldReader&)>>{
             [](FieldReader& r) { r.Int(1); }, [](FieldReader& r) { r.Int(3); },
             [](FieldReader& r) { r.Int64(4); }, [](FieldReader& r) { r.Text(-1); }}) {
        FieldReader reader(fields);
        read(reader);
        EXPECT_FALSE(reader.ok());
    }
}

}  // namespace
