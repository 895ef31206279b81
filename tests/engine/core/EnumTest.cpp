/*
 * Checks that enums declared through the naming macros can be listed, printed and parsed by name.
 * One plain enum covers given, implied and duplicate values, and one nested flag enum covers
 * combined ones.
 */
#include "engine/core/Enum.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Values without a number count on from the one before: Deeper is 17, Bed shares that 17, and
// Below is 18.
NAMED_ENUM(Depth, Unknown = -1, Shore, Deep = 0x10, Deeper, Bed = Deeper, Below);

struct Barge {
    NESTED_NAMED_ENUM(Gear, None, Oars = 1 << 0, Sail = 1 << 1, Rigged = Oars | Sail, Pump = 1 << 4);
    NESTED_FLAG_ENUM(Gear);
};

using Gear = Barge::Gear;

TEST(EnumTest, NamesFollowTheDeclaredValues)
{
    using enum Depth;
    EXPECT_THAT(EnumValues<Depth>(), testing::ElementsAre(Unknown, Shore, Deep, Deeper, Bed, Below));
    EXPECT_EQ(fmt::format("{} {} {}", Unknown, Below, Depth(5)), "Unknown Below 5");
    EXPECT_EQ(ParseEnum<Depth>("Bed"), Deeper);
    EXPECT_EQ(ParseEnum<Depth>("-1"), Unknown);
    EXPECT_EQ(ParseEnum<Depth>("deep", true), Deep);
    // A number is accepted only if it is a declared value, so "-1" above parses and "5" does not;
    // lists are for flag enums.
    for (const char* text : {"", "deep", "5", "Shore, Deep"})
        EXPECT_EQ(ParseEnum<Depth>(text), std::nullopt) << text;
}

TEST(EnumTest, FlagsArePrintedAndReadAsLists)
{
    EXPECT_EQ(EnumName(Gear::Pump | Gear::Oars), "Oars, Pump");
    // The combined name Rigged stands in for Oars and Sail when both bits are set.
    EXPECT_EQ(EnumName(Gear::Pump | Gear::Rigged), "Rigged, Pump");
    EXPECT_EQ(ParseEnum<Gear>("Sail,  Pump"), Gear::Sail | Gear::Pump);
    // 65 is Oars plus the bit 64, which has no name; printing and reading back must not lose that
    // bit.
    EXPECT_EQ(ParseEnum<Gear>(EnumName(Gear(65))), Gear(65));
    EXPECT_EQ(ParseEnum<Gear>("Sail, Keel"), std::nullopt);
    // Every bit of the second argument must be set, and Sail alone lacks Oars.
    EXPECT_FALSE(HasFlags(Gear::Sail, Gear::Rigged));
}

} // namespace
} // namespace engine
