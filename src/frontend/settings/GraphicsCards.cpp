/*
 * Looks a graphics processor's name up in fixed tables, one per quality level, and gives the level
 * of the first table with a match. One array binds the tables to their levels and the lookup walks
 * it row by row, so the order of rows decides between levels, while the order of names inside a
 * table changes nothing. Everything is constant data, and no state is kept between calls.
 */
#include "frontend/settings/GraphicsCards.h"

#include "engine/core/Text.h"

#include <array>
#include <span>

namespace Zelk {

namespace {

// The span owns nothing, so it must view arrays that last as long as the program, as the constexpr
// tables below do.
struct CardsOfLevel {
    GameQualityLevel level;
    std::span<const std::string_view> names;
};

constexpr std::string_view FastestCards[] = {
    "Mali-T628 MP6",
    "Mali-T760 MP4",
    "SGX554MP4",
    "Mali-T628 MP4",
    "Adreno (TM) 509",
    "Adreno (TM) 508",
    "Adreno (TM) 506",
    "Adreno (TM) 505",
    "Adreno (TM) 504",
    "Mali-T860 MP2",
    "Mali-T830 MP3",
    "Mali-T604 MP4",
    "GeForce Tegra 4",
    "PowerVR G6200",
    "Adreno (TM) 405",
    "Mali-T830 MP2",
    "GE8322 / IMG8322",
    "SGX543MP4",
    "Mali-T624",
    "Adreno (TM) 320",
    "Mali-T760 MP2",
    "Mali-T720 MP4",
    "Mali-450 MP4",
    "Mali-T830 MP1",
    "SGX543MP3",
    "SGX543MP2",
    "SGX545",
    "SGX544MP2",
    "Mali-T720 MP2",
    "SGX544",
    "Adreno (TM) 308",
    "Adreno (TM) 306",
    "Adreno (TM) 305",
    "Adreno (TM) 304",
    "Mali-T720",
    "GC7000UL",
    "Adreno (TM) 302",
    "Adreno (TM) 225",
    "GC4000",
    "Mali-400 MP4",
    "VideoCore-IV",
    "Adreno (TM) 220",
    "Vivante GC1000+ Dual-Core",
    "Mali-400 MP2",
    "Mali-400 MP",
    "SGX540",
    "Adreno (TM) 205",
    "Adreno (TM) 203",
    "GC800",
    "SGX535",
    "SGX531",
    "SGX530",
    "Adreno (TM) 200",
    "Mali-200",
};

constexpr std::string_view FastCards[] = {
    "Adreno (TM) 620", "Adreno (TM) 418", "Adreno (TM) 618", "Adreno (TM) 616", "Mali-G51 MP4",
    "Adreno (TM) 612", "Adreno (TM) 610", "Adreno (TM) 512", "Adreno (TM) 510", "Adreno (TM) 330",
    "PowerVR G6430",   "PowerVR GX6250",  "PowerVR G6400",
};

constexpr std::string_view SimpleCards[] = {
    "A9X / PowerVR GT7xxx", "A9 / PowerVR GT7600", "Mali-T880 MP12", "Mali-G76 MP4",   "Mali-T760 MP8",
    "Adreno (TM) 430",      "Mali-G71 MP2",        "Mali-G72 MP3",   "Mali-T880 MP4",  "Mali-G52 MP6",
    "Mali-G52 MP2",         "Mali-G52 MP2",        "Mali-T760 MP6",  "Mali-T880 MP2",  "PowerVR GX6450",
    "Adreno (TM) 420",      "PowerVR GE8320",      "PowerVR GE8300", "PowerVR GE8100",
};

constexpr std::string_view GoodCards[] = {
    "A11 Bionic GPU",      "A10X Fusion GPU", "Tegra X1 Maxwell GPU", "Adreno (TM) 650", "A10 Fusion GPU",
    "Mali-G77 MP11",       "Mali-G76 MP16",   "Adreno (TM) 640",      "Mali-G76 MP12",   "Mali-G76 MP10",
    "Adreno (TM) 540",     "Mali-G57 MP6",    "Mali-G72 MP18",        "Mali-G71 MP20",   "Mali-G72 MP12",
    "Mali-G71 MP8",        "PowerVR GM9446",  "Adreno (TM) 530",      "PowerVR GXA6850", "GeForce ULP K1",
    "Tegra K1 Kepler GPU",
};

// The last name stands under Good as well, which is searched first.
constexpr std::string_view BeautifulCards[] = {
    "A12Z Bionic GPU", "A12X Bionic GPU", "A13 Bionic GPU", "A12 Bionic GPU", "Adreno (TM) 650",
};

// Fantastic has no row, so the lookup never answers with it. The rows must stay in rising order:
// "Mali-G72" is part of "Mali-G72 MP3" under Simple and of "Mali-G72 MP18" under Good, and it gets
// Simple because that row is reached first.
constexpr std::array<CardsOfLevel, 5> Cards{{
    {GameQualityLevel::Fastest, FastestCards},
    {GameQualityLevel::Fast, FastCards},
    {GameQualityLevel::Simple, SimpleCards},
    {GameQualityLevel::Good, GoodCards},
    {GameQualityLevel::Beautiful, BeautifulCards},
}};

} // namespace

std::optional<GameQualityLevel> QualityForGraphicsCard(std::string_view name)
{
    const std::string wanted = engine::Text::ToLower(name);
    for (const CardsOfLevel& level : Cards) {
        for (const std::string_view card : level.names) {
            // The known name is the text searched, and the given name is the part looked for.
            // "Adreno (TM) 64" is found in "Adreno (TM) 640" and gives Good, while a name with
            // extra text after "640" finds nothing. An empty name is found in any text, so it
            // gives Fastest at the first entry.
            if (engine::Text::ToLower(card).find(wanted) != std::string::npos)
                return level.level;
        }
    }
    // An unknown card gets no default level; the caller has to choose one.
    return std::nullopt;
}

} // namespace Zelk
