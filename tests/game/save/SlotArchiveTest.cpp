/*
 * Holds the game's slot archiver, ZIPHelper, to a byte layout that SlotFormat reads and writes on
 * its own. Packing tests write a folder, compress it, then compare the unpacked bytes with a
 * layout spelled out by hand or parsed by SlotFormat. Unpacking tests go the other way: SlotFormat
 * builds the records, which may be hostile or broken, and ZIPHelper has to unpack, skip or refuse
 * them. Since the two sides share no code here, a mistake made alike in packing and unpacking
 * would still show. Every record is a path length in UTF-16 units, the path, a body size and the
 * body.
 */
#include "engine/core/DataError.h"
#include "engine/core/Files.h"
#include "game/save/SlotFormat.h"
#include "game/save/ZIPHelper.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using SaveLoad::ZIPHelper;
using testing::ElementsAre;
using testing::Pair;

// Lowest byte first, so 8 gives 08 00 00 00 and -5 gives FB FF FF FF. The value goes through an
// unsigned type so that the bits of a negative length are shifted as they stand.
std::string Int32Bytes(std::int32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

} // namespace

TEST(SlotArchive, PacksAFolderInTheDocumentedLayout)
{
    const engine::test::TemporaryFolder folder;
    folder.Write("save.dat", "{}");
    // The slot is a sibling of the packed folder, so the archive cannot pick up its own file. That
    // also puts it outside the temporary folder, hence the removal by hand at the end.
    const std::filesystem::path slot = folder.Path().parent_path() / (folder.Path().filename().string() + ".as");
    ASSERT_TRUE(ZIPHelper::CompressDirectory(folder.Path(), slot));

    // The explicit 16 is needed because the literal holds zero bytes, at which a plain C string
    // would end. The whole comes to 4 + 16 + 4 + 2 = 26 bytes.
    const std::string expected = Int32Bytes(8) + std::string("s\0a\0v\0e\0.\0d\0a\0t\0", 16) + Int32Bytes(2) + "{}";
    EXPECT_EQ(SlotFormat::Gunzip(engine::Files::Read(slot)), expected);
    engine::Files::Remove(slot);
}

TEST(SlotArchive, CountsPathsInUtf16UnitsBothWays)
{
    const engine::test::TemporaryFolder folder;
    // Two bytes of UTF-8 but one unit, and four bytes but two units.
    const std::string name = "\xC3\x96"
                             "de\xF0\x9D\x84\x9E.dat";
    // The name is split into two literals because "d" and "e" are hex digits and would be read as
    // part of the \x96 escape.
    folder.Write(name, "x");
    const std::filesystem::path slot = folder.Path().parent_path() / (folder.Path().filename().string() + ".as");
    ASSERT_TRUE(ZIPHelper::CompressDirectory(folder.Path(), slot));

    // The 12 bytes of UTF-8 become 1 + 2 + 2 + 4 = 9 units, or 18 bytes. The four-byte character
    // turns into the surrogates D834 and DD1E, each stored low byte first.
    const std::string path("\xD6\0d\0e\0\x34\xD8\x1E\xDD.\0d\0a\0t\0", 18);
    EXPECT_EQ(SlotFormat::Gunzip(engine::Files::Read(slot)), Int32Bytes(9) + path + Int32Bytes(1) + "x");
    ZIPHelper::DecompressToDirectory(slot, folder.Path() / "out");
    EXPECT_THAT(SlotFormat::Files(folder.Path() / "out"), ElementsAre(Pair(name, "x")));
    engine::Files::Remove(slot);
}

TEST(SlotArchive, IndependentReaderReadsEveryFileWithTheHeaderFirst)
{
    const engine::test::TemporaryFolder folder;
    folder.Write("Beginning.dat", "[]");
    folder.Write("Beginning.fog", std::string(4096, '\xFF'));
    folder.Write("player.dat", R"([{"class":"Entity"}])");
    folder.Write("save.dat", R"({"level":"Beginning"})");
    folder.Write("Extra/inner.txt", "deeper");
    const engine::test::TemporaryFolder out;
    ASSERT_TRUE(ZIPHelper::CompressDirectory(folder.Path(), out.Path() / "Save_1_v10.as"));

    const std::vector<SlotFormat::Record> records = SlotFormat::Read(out.Path() / "Save_1_v10.as");
    ASSERT_FALSE(records.empty());
    // "Beginning.dat" sorts before "save.dat" and was written earlier, so neither name order nor
    // creation order would put the header in front.
    EXPECT_EQ(records.front().first, "save.dat");
    // The map drops the record order, which has been checked by now, and leaves paths and bytes to
    // compare.
    const std::map<std::string, std::string> unpacked(records.begin(), records.end());
    EXPECT_EQ(unpacked, SlotFormat::Files(folder.Path()));
}

TEST(SlotArchive, UnpacksAHandBuiltSlotAndFindsFilesInAnyCase)
{
    const engine::test::TemporaryFolder folder;
    // The header is not the first record here: unpacking must not depend on the order that packing
    // keeps.
    const std::string records = SlotFormat::Records({{"Screenshot.png", "PNG"}, {"save.dat", "{}"}, {"a/b.dat", "[]"}});
    const std::filesystem::path slot = folder.Write("slot.as", SlotFormat::Gzip(records));

    ZIPHelper::DecompressToDirectory(slot, folder.Path() / "out");
    // The map sorts by byte value, so the capital "S" comes before "a".
    EXPECT_THAT(SlotFormat::Files(folder.Path() / "out"),
                ElementsAre(Pair("Screenshot.png", "PNG"), Pair("a/b.dat", "[]"), Pair("save.dat", "{}")));
    EXPECT_EQ(ZIPHelper::DecompressToFileBytes(slot, "SCREENSHOT.PNG"), "PNG");
    EXPECT_EQ(ZIPHelper::DecompressToFileBytes(slot, "missing.dat"), std::nullopt);
}

TEST(SlotArchive, NeverWritesOutsideItsFolder)
{
    const engine::test::TemporaryFolder folder;
    // The good record stands last, so unpacking has to pass over the bad paths and go on, not stop
    // at the first.
    const std::string records = SlotFormat::Records(
        {{"../escaped.dat", "x"}, {"/tmp/absolute.dat", "x"}, {R"(a\..\..\back.dat)", "x"}, {"kept.dat", "y"}});
    const std::filesystem::path slot = folder.Write("slot.as", SlotFormat::Gzip(records));

    ZIPHelper::DecompressToDirectory(slot, folder.Path() / "out");
    EXPECT_THAT(SlotFormat::Files(folder.Path() / "out"), ElementsAre(Pair("kept.dat", "y")));
    EXPECT_FALSE(engine::Files::Exists(folder.Path() / "escaped.dat"));
    EXPECT_FALSE(engine::Files::Exists(folder.Path().parent_path() / "back.dat"));
}

TEST(SlotArchive, RefusesDamagedArchives)
{
    const std::string whole = SlotFormat::Records({{"save.dat", "{}"}});
    const std::string packed = SlotFormat::Gzip(whole);
    std::string flipped = packed;
    // A gzip stream ends with four bytes of checksum and four of length, so the sixth byte from
    // the end lies in the checksum while the packed data stays intact.
    flipped[flipped.size() - 6] ^= 0x55;
    // The first three cases break the gzip layer. The others are whole gzip streams whose records
    // lie, so they get as far as the record parser. 0x7FFFFFFF units would also overflow a signed
    // 32-bit count once doubled into bytes.
    const std::pair<std::string, std::string> cases[] = {
        {"cut short", packed.substr(0, packed.size() / 2)},
        {"bad checksum", flipped},
        {"not gzip", "plain text"},
        {"negative path length", SlotFormat::Gzip(Int32Bytes(-1))},
        {"huge path length", SlotFormat::Gzip(Int32Bytes(0x7FFFFFFF) + "ab")},
        {"negative size", SlotFormat::Gzip(Int32Bytes(1) + std::string("a\0", 2) + Int32Bytes(-5))},
        {"size past the end", SlotFormat::Gzip(Int32Bytes(1) + std::string("a\0", 2) + Int32Bytes(0x7FFFFFFF) + "x")},
        {"path past the end", SlotFormat::Gzip(Int32Bytes(100) + "ab")},
    };
    for (const auto& [name, bytes] : cases) {
        const engine::test::TemporaryFolder folder;
        const std::filesystem::path slot = folder.Write("slot.as", bytes);
        EXPECT_THROW(ZIPHelper::DecompressToDirectory(slot, folder.Path() / "out"), engine::DataError) << name;
    }
}

TEST(SlotArchive, EndsAtAShortTailOrAnExactBoundary)
{
    const std::string records = SlotFormat::Records({{"save.dat", "{}"}});
    // Three bytes are too few for another path length, so ZIPHelper takes them as the end.
    // SlotFormat::Read is stricter and fails the test over such a tail.
    for (const std::string& tail : {std::string(), std::string("\x01\x02\x03", 3)}) {
        const engine::test::TemporaryFolder folder;
        const std::filesystem::path slot = folder.Write("slot.as", SlotFormat::Gzip(records + tail));
        ZIPHelper::DecompressToDirectory(slot, folder.Path() / "out");
        EXPECT_THAT(SlotFormat::Files(folder.Path() / "out"), ElementsAre(Pair("save.dat", "{}")));
    }
}

} // namespace Zelk::test
