#include "server/protocol/request_layout.h"

#include <gtest/gtest.h>

#include <map>

#include "server/protocol/protocol_tables.h"

namespace {

using namespace protocol;

const std::vector<std::string> kStatusValues = {"player-1", "0", "72", "0", "0",
                                                "ad&id",    "1", "99", "0", "0"};

std::map<std::string, std::string> AsMap(const std::vector<engine::FormField>& form) {
    std::map<std::string, std::string> map;
    for (const auto& f : form) map[f.name] = f.value;
    return map;
}

TEST(RequestLayout, FormFollowsTheLayoutAndEndsWithTheSignature) {
    const auto names = BuildFormFieldNames();
    const auto form = BuildForm(ServerStatusLayout(), names, kStatusValues, "sig-value");
    ASSERT_EQ(form.size(), 11u);
    const int expectedNames[] = {
        field::kUserId, field::kMajorVersion,  field::kMinorVersion,    field::kSubMinorVersion,
        field::kRetry,  field::kAdvertisingId, field::kAdvertisingType, field::kPlatform,
        field::kPaid,   field::kReserved,      field::kSignature};
    for (std::size_t i = 0; i < form.size(); ++i) {
        EXPECT_EQ(form[i].name, names[expectedNames[i]]) << i;
    }
    EXPECT_EQ(form[5].value, "ad&id");  // raw: the HTTP client encodes it once
    EXPECT_EQ(form.back().value, "sig-value");
}

TEST(RequestLayout, ServerReadsTheFormBack) {
    const auto names = BuildFormFieldNames();
    auto received = AsMap(BuildForm(ServerStatusLayout(), names, kStatusValues, "s"));
    const auto lookup = [&](const std::string& name) -> std::optional<std::string> {
        const auto it = received.find(name);
        if (it == received.end()) return std::nullopt;
        return it->second;
    };

    auto read = ReadForm(ServerStatusLayout(), names, lookup);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->values, kStatusValues);
    EXPECT_EQ(read->signature, "s");

    received[names[field::kPlatform]] = "99; drop";
    EXPECT_FALSE(ReadForm(ServerStatusLayout(), names, lookup).has_value())
        << "a plain field must hold an integer";
    received.erase(names[field::kSignature]);
    EXPECT_FALSE(ReadForm(ServerStatusLayout(), names, lookup).has_value());
}

}  // namespace
