#include "server/profile_slot.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfileSlot, EachServerKindHasItsSavedProfile) {
    using enum ServerType;
    EXPECT_EQ(ProfileSlotFor(SERVER_TYPE_PRODUCTION_SERVER), ProfileSlot::kProduction);
    EXPECT_EQ(ProfileSlotFor(SERVER_TYPE_DEV_SERVER), ProfileSlot::kDevelopment);
    EXPECT_EQ(ProfileSlotFor(SERVER_TYPE_LOCALHOST), ProfileSlot::kLocal);
    EXPECT_EQ(ProfileSlotFor(SERVER_TYPE_LOCAL_IP_ADDRESS), ProfileSlot::kLocal);
    EXPECT_EQ(ProfileSlotFor(static_cast<ServerType>(42)), ProfileSlot::kProduction);
}

}  // namespace
