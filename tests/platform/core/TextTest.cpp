/*
 * Tests that cat joins its arguments into one string in the runtime's text form: booleans as
 * words, nullptr and empty pointers as null, an empty Value as undefined, sprites as [object
 * Sprite], and doubles at full precision.
 */
#include "platform/values/Text.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"

using platform::cat;

TEST(TextTest, ConcatenatesValuesInTheirRuntimeTextForm) {
    std::shared_ptr<platform::Sprite> none;
    auto sprite = std::make_shared<platform::Sprite>();
    EXPECT_EQ(cat("LEVEL changeScene A sceneId:", 7), "LEVEL changeScene A sceneId:7");
    EXPECT_EQ(cat("a", true, " ", 1.065625, " ", nullptr, " ", platform::Value()),
              "atrue 1.065625 null undefined");
    EXPECT_EQ(cat("scene:", none, " ", sprite), "scene:null [object Sprite]");
    EXPECT_EQ(cat(std::string("x"), 0.1 + 0.2), "x0.30000000000000004");
}
