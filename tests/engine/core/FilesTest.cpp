/*
 * Checks file replacement, the path rules, and preferences that are saved and read again, all
 * within a temporary folder. The fixture makes that folder the persistent data path and collects
 * each logged message. Calling Preferences::Reset drops the values in memory, so the next access
 * reads the file.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture is also an Object so that it can own the log handler added in its constructor.
class FilesTest : public testing::Test, public Object {
protected:
    FilesTest()
    {
        // The path is set before the reset, so preferences are next read from the temporary
        // folder.
        Files::SetPersistentDataPath(folder.Path());
        Preferences::Reset();
        Log::MessageReceived().Add(this, [this](const LogMessage& message) { logged.push_back(message.text); });
    }

    ~FilesTest() override
    {
        // The path and the preferences are shared by the whole process, so they are put back for
        // the tests that follow.
        Files::SetPersistentDataPath({});
        Preferences::Reset();
    }

    test::TemporaryFolder folder;
    std::vector<std::string> logged;
};

TEST_F(FilesTest, AFailedReplaceKeepsTheOldFileAndLeavesNothingBehind)
{
    const Files::Path file = folder.Path() / "saves/slot";
    Files::Replace(file, "old");
    // Replace goes through a neighbouring ".tmp" file. Linking that name to /dev/full, where each
    // write fails as on a full disk, makes it fail before the old file is touched.
    std::filesystem::create_symlink("/dev/full", folder.Path() / "saves/slot.tmp");

    EXPECT_THAT([&] { Files::Replace(file, "new"); }, testing::ThrowsMessage<FileError>(HasSubstr("slot")));
    EXPECT_EQ(Files::Read(file), "old");

    // This can only succeed if the failed attempt also removed the link.
    Files::Replace(file, "new");
    EXPECT_EQ(Files::Read(file), "new");
    EXPECT_THAT(Files::ListRecursively(folder.Path()), ElementsAre(file));
}

TEST_F(FilesTest, NamesThatLeaveTheirFolderAreNotSafe)
{
    // Two dots inside a name are allowed; only a whole ".." step is refused.
    EXPECT_TRUE(Files::IsSafeRelativePath("Levels/Salt..Pan.dat"));
    for (const char* path : {"", "/etc/passwd", "../x", "a/../../x", "a//b", "a\\..\\b", "."})
        EXPECT_FALSE(Files::IsSafeRelativePath(path)) << path;
    // The explicit length of 4 keeps the zero byte in the name, which would otherwise end the text
    // at "..".
    EXPECT_FALSE(Files::IsSafeName(std::string_view("..\0x", 4)));
}

TEST_F(FilesTest, PreferencesComeBackWithTheirTypes)
{
    Preferences::SetInt("VSync", 1);
    // One third has no short decimal form, so the exact comparison below shows that no digits are
    // lost in the file.
    Preferences::SetFloat("Volume", 1 / 3.0f);
    Preferences::SetString("Name", "");
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    Preferences::Save();
    Preferences::Reset();

    EXPECT_EQ(Preferences::GetInt("VSync"), 1);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 1 / 3.0f);
    // A stored empty text counts as present, so the default is not used.
    EXPECT_EQ(Preferences::GetString("Name", "default"), "");
    // A value saved as another type is not converted; the default is returned.
    EXPECT_EQ(Preferences::GetString("VSync", "default"), "default");
    EXPECT_FALSE(Preferences::HasKey("Gone"));
}

TEST_F(FilesTest, DamagedPreferencesAreSetAsideAndNeverOverwritten)
{
    // The first text is cut off and is not JSON. The second is valid JSON, but its integer holds a
    // word.
    for (const char* damaged : {"{\"VSync\"", R"({"VSync": {"int": "on"}})"}) {
        folder.Write("preferences.json", damaged);
        Preferences::Reset();
        EXPECT_EQ(Preferences::GetInt("VSync", 2), 2);
        Preferences::SetInt("VSync", 0);
        Preferences::Save();
    }

    EXPECT_THAT(logged, ElementsAre(HasSubstr("preferences.json: line 1"), HasSubstr("\"VSync\"")));
    // Each damaged file is kept under a name of its own, so the second does not replace the first.
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.json.damaged"), "{\"VSync\"");
    EXPECT_THAT(Files::Read(folder.Path() / "preferences.json.damaged2"), HasSubstr("\"on\""));
}

} // namespace
} // namespace engine
