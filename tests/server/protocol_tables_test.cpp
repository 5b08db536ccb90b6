#include "server/protocol/protocol_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "server/protocol/protocol_secrets.h"

namespace {

TEST(ProtocolTables, PathsCarryTheVersionBetweenTheirPieces) {
    const auto paths = protocol::BuildRequestPaths();
    ASSERT_EQ(paths.size(), static_cast<std::size_t>(protocol::kNumRequestPaths));
    EXPECT_EQ(paths[protocol::path::kServerStatus], "bc/v0.72/status");
    EXPECT_EQ(paths[protocol::path::kGameSettings], "bc/v0.72/settings");
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
}

TEST(ProtocolTables, NamesAndPrefixesAreDistinct) {
    const auto names = protocol::BuildFormFieldNames();
    ASSERT_EQ(names.size(), static_cast<std::size_t>(protocol::kNumFormFieldNames));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const auto& name : names) EXPECT_FALSE(name.empty());

    const auto prefixes = protocol::BuildServerTypePrefixes();
    EXPECT_EQ(std::set<std::string>(prefixes.begin(), prefixes.end()).size(), prefixes.size());
    EXPECT_NE(protocol::ProductionAddress(), protocol::DevelopmentAddress());
}

// The hidden texts must not stand in the program file as they are revealed at run time.
TEST(ProtocolTables, HiddenTextsAreNotInTheBinary) {
    std::ifstream exe("/proc/self/exe", std::ios::binary);
    ASSERT_TRUE(exe.good());
    const std::string image((std::istreambuf_iterator<char>(exe)),
                            std::istreambuf_iterator<char>());
    const std::string revealed[] = {
        protocol::RevealSigningSalt(nullptr),
        protocol::RevealSigningSaltSuffix(nullptr),
        protocol::RevealReplyKey(nullptr),
        protocol::RevealSessionKeyMiddle(nullptr),
        protocol::ProductionAddress(),
        protocol::DevelopmentAddress(),
        protocol::BuildRequestPaths()[protocol::path::kContestResults].substr(8),
    };
    for (const auto& text : revealed) {
        ASSERT_GE(text.size(), 5u);
        EXPECT_EQ(image.find(text), std::string::npos) << "a hidden text is in the binary";
    }
}

}  // namespace
