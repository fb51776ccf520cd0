// The missions seam: where a drive into a mission starts, and the rules step that every mission
// without rules of its own passes through untouched.
#include "game/missions/MissionRules.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

TEST(MissionRulesTest, ADriveStartsAtItsMissionsRowOrAtTheFirstMissionsWithoutOne) {
    struct Case {
        int Mission, Row;
    };
    for (const Case& c : {Case{1, 1}, Case{11, 11}, Case{20, 20}, Case{28, 28}, Case{0, 1},
                          Case{29, 1}, Case{30, 1}, Case{-1, 1}}) {
        SCOPED_TRACE(c.Mission);
        const TMissionSetup setup = StartingSetupOf(c.Mission);
        const TMissionSetup expected = *MissionSetupOf(c.Row);
        EXPECT_EQ(setup.Mission, expected.Mission);
        EXPECT_EQ(setup.StartX, expected.StartX);
        EXPECT_EQ(setup.StartY, expected.StartY);
        EXPECT_EQ(setup.StartHeading, expected.StartHeading);
        EXPECT_EQ(setup.Hour, expected.Hour);
    }
}

} // namespace
} // namespace kestrany
