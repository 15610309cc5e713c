#include "gameplay/GameEnums.h"

#include <gtest/gtest.h>

namespace sr {
namespace {

struct EnumCase {
    const char* value;
    int number;    // from the C++ enumerator
    int expected;  // the published number
    const EnumTable& table;
    size_t count;  // how many values the enumeration has
};

#define SR_CASE(E, V, N, COUNT) \
    EnumCase { #E "::" #V, static_cast < int>(E::V), N, EnumTableFor < E>(), COUNT }

const EnumCase kCases[] = {
    SR_CASE(eGAME_STATE, None, 0, 17),
    SR_CASE(eGAME_STATE, GamePlay, 4, 17),
    SR_CASE(eGAME_STATE, BuyHEalth, 8, 17),
    SR_CASE(eGAME_STATE, Tutorial, 16, 17),
    SR_CASE(eMENU_STATE, LevelSelection, 5, 11),
    SR_CASE(eMENU_STATE, CarDetails, 10, 11),
    SR_CASE(eSCENE_STATE, GamePlay, 3, 5),
    SR_CASE(eSCENE_STATE, Loading, 4, 5),
    SR_CASE(ePLAYER_STATE, Crashed, 3, 4),
    SR_CASE(eLEVEL_TYPE, Time_Based, 3, 7),
    SR_CASE(eLEVEL_TYPE, CheckPoint, 6, 7),
    SR_CASE(eTYPES_OF_TARGETS, ParkingSlot, 0, 4),
    SR_CASE(eTYPES_OF_TARGETS, None, 3, 4),
    SR_CASE(eCAMARA_TYPE, ThirdPerson, 1, 7),
    SR_CASE(eCAMARA_TYPE, Reverse, 6, 7),
    SR_CASE(eCONTROL_TYPE, TouchButton, 1, 2),
    SR_CASE(eCAR_MODELS, Car05, 4, 5),
    SR_CASE(ePassengerState, Oncar, 3, 4),
    SR_CASE(Signals, Yellow, 2, 4),
    SR_CASE(Signals, Green, 3, 4),
};
#undef SR_CASE

TEST(GameEnums, NumbersAndNameTablesMatchThePublishedValues) {
    for (const EnumCase& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.number, c.expected);
        // Scene data names values: the table must give the same number both ways.
        std::string name = std::string(c.value).substr(std::string(c.value).find("::") + 2);
        EXPECT_EQ(c.table.ValueOf(name), c.expected);
        EXPECT_EQ(c.table.NameOf(c.expected), name);
        EXPECT_EQ(c.table.entries.size(), c.count);
    }
}

}  // namespace
}  // namespace sr
