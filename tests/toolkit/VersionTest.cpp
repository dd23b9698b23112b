/*
 * Pins the program's version numbers and its product and company names, so a change to any fails
 * here.
 */
#include "toolkit/Version.h"

#include <gtest/gtest.h>

TEST(Version, isTheProgramsZeroSixEighty)
{
    EXPECT_EQ(toolkit::kProgramVersion.major, 0);
    EXPECT_EQ(toolkit::kProgramVersion.minor, 6);
    EXPECT_EQ(toolkit::kProgramVersion.revision, 80);
    EXPECT_STREQ(toolkit::kProductName, "Brassola");
    EXPECT_STREQ(toolkit::kCompanyName, "Korvane");
}
