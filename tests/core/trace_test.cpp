/*
 * Checks that trace events reach a stream only between setting the sink and clearing it.
 */
#include "core/trace.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(Trace, WritesOneLinePerEventOnlyWhileASinkIsSet) {
    std::ostringstream out;
    Trace("ignored", {{"a", "1"}});
    EXPECT_FALSE(TraceEnabled());
    SetTraceSink(&out);
    Trace("connection", {{"state", "5"}, {"status", "2"}});
    Trace("profile saved");
    // Clearing the sink also keeps later events from a stream that ends with this test.
    SetTraceSink(nullptr);
    Trace("after", {});
    EXPECT_EQ(out.str(), "connection state=5 status=2\nprofile saved\n");
}

}  // namespace
