/*
 * Checks the message box built for an error text: its fixed title, and when a full stop is added
 * to the text.
 */
#include "web/binding/error_box.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorBoxTest, IsTitledAfterTheModuleAsTheDesktopsAfterTheProgram) {
    EXPECT_EQ(web::ErrorBoxFor("x").Title, "cista-mzda");
}

TEST(ErrorBoxTest, EndsTheMessageWithAFullStopUnlessItEndsInOneOrBelow) {
    EXPECT_EQ(web::ErrorBoxFor("Floating point overflow").Text, "Floating point overflow.");
    EXPECT_EQ(web::ErrorBoxFor("'' is not a valid floating point value").Text,
              "'' is not a valid floating point value.");
    // Text that already ends in a full stop or an apostrophe, or that is empty, is left as it is.
    EXPECT_EQ(web::ErrorBoxFor("Done.").Text, "Done.");
    EXPECT_EQ(web::ErrorBoxFor("Quoted'").Text, "Quoted'");
    EXPECT_EQ(web::ErrorBoxFor("").Text, "");
}

}  // namespace
