#include "platform/core/Excerpt.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ExcerptTest, LongTextIsCutToWholeCharacters) {
    EXPECT_EQ(excerpt("short"), "short");
    EXPECT_EQ(excerpt(std::string(80, 'a')), std::string(80, 'a'));
    EXPECT_EQ(excerpt(std::string(81, 'a')), std::string(80, 'a') + "...");
    // "ř" is two bytes: one that would be cut in half is left out whole.
    EXPECT_EQ(excerpt(std::string(79, 'a') + "řřř"), std::string(79, 'a') + "...");
    EXPECT_EQ(excerpt("abcdef", 3), "abc...");
}

}  // namespace
}  // namespace platform
