/*
 * Checks the mods screen against real files in the mod folder, and the reader that takes a
 * library's title from its bytes. The fixture lays out two proper libraries, a broken one and a
 * text file; the tests open the screen, tap entries between the enabled and available columns, and
 * close it again. The enabled list is kept through GameMods and outlasts the closing of the
 * screen, so a test that needs a stored list must save it before opening.
 */
#include "frontend/mods/GameModHUD.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "foundation/utils/GameMods.h"
#include "frontend/Launch.h"
#include "frontend/mods/ModLibrary.h"
#include "game/services/GameServices.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;

/// The libraries that the build makes for these tests; loading either aborts the process.
std::filesystem::path TestMod(std::string_view name)
{
    // Found next to the running test program through Linux's /proc, so the working directory does
    // not matter. canonical throws if that path cannot be resolved.
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "test-mods" / name;
}

// Item is the inactive template for entries, On and Off are the two columns, and Notice is the
// restart message. The screen starts inactive so that a test can prepare the stored list first.
constexpr std::string_view ModsScreen = R"({"name": "Mods", "active": false, "components": {"GameModHUD": {
    "modItem": "@Item", "activate": "@On", "unactivate": "@Off", "msg": "@Notice"}},
  "children": [
    {"name": "Item", "active": false, "components": {"Button": {}},
     "children": [{"name": "Title", "components": {"Label": {}}}]},
    {"name": "On"}, {"name": "Off"},
    {"name": "Notice", "active": false, "components": {"InfoMessage": {"_desc": "Text:Label"}},
     "children": [{"name": "Text", "components": {"Label": {}}}]}]})";

class GameModHUDTest : public engine::test::EngineTest {
protected:
    GameModHUDTest() : mods(GameServices::GetModFolders().front())
    {
        RegisterGameClasses();
        ResetGame();
        // The file name has no space but the library's title does, so an entry reading "Salt
        // Roads" proves that the title came from the metadata. PlainMod has no title and is listed
        // by its file name.
        Files::Write(mods / "SaltRoads.dll", Files::Read(TestMod("TitledMod.dll")));
        Files::Write(mods / "Deep" / "Plain.dll", Files::Read(TestMod("PlainMod.dll")));
        Files::Write(mods / "Broken.dll", "MZ, but nothing of a library");
        Files::Write(mods / "Readme.txt", "not a mod");
        screen = Build(ModsScreen);
    }
    ~GameModHUDTest() override { ResetGame(); }

    std::string Path(std::string_view name) const { return (mods / name).string(); }

    // Skips entries that are switched off and keeps the order of the children, which is the order
    // that the tests compare.
    static std::vector<std::string> Titles(const Ref<SceneObject>& column)
    {
        std::vector<std::string> titles;
        for (const Ref<SceneObject>& entry : column->Children()) {
            if (entry->ActiveSelf())
                titles.push_back(entry->GetComponentInChildren<engine::Label>()->Text());
        }
        return titles;
    }
    std::vector<std::string> Enabled() const { return Titles(screen->Find("On")); }
    std::vector<std::string> Available() const { return Titles(screen->Find("Off")); }

    void Tap(const std::string& title)
    {
        for (const std::string_view column : {"On", "Off"}) {
            for (const Ref<SceneObject>& entry : screen->Find(column)->Children()) {
                // Returns straight from the click: raising it moves the entry to the other column,
                // so the loops must not go on over children that have just changed.
                if (entry->GetComponentInChildren<engine::Label>()->Text() == title)
                    return entry->GetComponent<engine::Button>()->onClick.Raise();
            }
        }
        // Ends Tap alone; the calling test carries on with the failure recorded.
        FAIL() << "no entry " << title;
    }

    /// Opens and closes the screen, and answers whether the notice of a restart came.
    bool Reopen()
    {
        screen->SetActive(false);
        // Read right after closing, because closing is what brings the notice. It is then hidden
        // by hand, so the next call does not report the same notice again.
        const bool told = screen->Find("Notice")->ActiveSelf();
        screen->Find("Notice")->SetActive(false);
        screen->SetActive(true);
        RunFrames(1);
        return told;
    }

    std::filesystem::path mods;
    Ref<SceneObject> screen;
};

TEST_F(GameModHUDTest, TheFoldersLibrariesAreListedByTheirMetadataAndNeverLoaded)
{
    GameMods stored;
    // Gone.dll is stored but never written to disk. It must still appear in its place among the
    // enabled ones, in red and under its file name.
    stored.Active(Path("SaltRoads.dll"));
    stored.Active(Path("Gone.dll"));
    stored.Save();
    screen->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Enabled(), ElementsAre("Salt Roads", "<color=#FF0000>Gone</color>"))
        << "in the order they were enabled";
    EXPECT_THAT(Available(), ElementsAre("<color=#FF0000>Broken</color>", "Plain")) << "a subfolder's library too";
    const std::vector<std::string> errors = TakeErrors();
    // Two errors, one for each red entry, with the enabled one reported first. Readme.txt causes
    // neither an entry nor an error.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("Failed to load assembly " + Path("Gone.dll") + ". Error: "));
    EXPECT_THAT(errors[1], HasSubstr("Failed to load assembly " + Path("Broken.dll") + ". Error: "));
}

TEST_F(GameModHUDTest, EntriesMoveAcrossTheListIsKeptAndAChangeAsksForARestartOnce)
{
    screen->SetActive(true);
    RunFrames(1);
    TakeErrors(); // The broken library.
    EXPECT_FALSE(Reopen()) << "nothing changed";
    // Every opening reads the folder again and reports the broken library anew, so the errors are
    // taken after each one.
    TakeErrors();

    Tap("Plain");
    // Enabled entries line up in the order they were tapped. Plain goes back afterwards, so the
    // list differs from the stored empty one by Salt Roads alone, which is enough for the notice.
    Tap("Salt Roads");
    EXPECT_THAT(Enabled(), ElementsAre("Plain", "Salt Roads"));
    Tap("Plain");
    EXPECT_THAT(Enabled(), ElementsAre("Salt Roads"));
    EXPECT_TRUE(Reopen());
    TakeErrors();
    EXPECT_THAT(GameMods::Lookup().dlls, ElementsAre(Path("SaltRoads.dll")));
    EXPECT_EQ(screen->Find("Notice/Text")->GetComponent<engine::Label>()->Text(),
              Localization::Localize("mainmenu.mods_restart"));
    // The list stored at the last closing is now the one to compare with, so closing again without
    // a tap is no change.
    EXPECT_FALSE(Reopen()) << "told once";
    TakeErrors();
    EXPECT_THAT(Enabled(), ElementsAre("Salt Roads"));
}

TEST(ModLibraryTest, AnyDamageToALibraryIsRefusedAndNoTitleIsMadeUp)
{
    const std::string bytes = Files::Read(TestMod("TitledMod.dll"));
    // The test stops here if the intact file does not read, since the damaged copies below would
    // then prove nothing.
    ASSERT_EQ(ModLibraryInfo::FromBytes(bytes).title, "Salt Roads");
    EXPECT_EQ(ModLibraryInfo::FromBytes(Files::Read(TestMod("PlainMod.dll"))).title, "");

    // Cut anywhere, or with any byte of the header changed, the file gives its title, none, or a refusal.
    int refused = 0;
    // Lengths go 0, 37, 74 and so on, covering cuts throughout the file without trying each one.
    // An exception of another type than ModLibraryError escapes the catch and fails the test.
    for (std::size_t length = 0; length < bytes.size(); length += 37) {
        try {
            EXPECT_THAT(ModLibraryInfo::FromBytes(std::string_view(bytes).substr(0, length)).title,
                        testing::AnyOf("", "Salt Roads"));
        } catch (const ModLibraryError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    for (std::size_t at = 0; at < 64; ++at) {
        std::string damaged = bytes;
        // Inverting all eight bits guarantees a different byte, whatever was there before.
        damaged[at] = static_cast<char>(~damaged[at]);
        try {
            EXPECT_THAT(ModLibraryInfo::FromBytes(damaged).title, testing::AnyOf("", "Salt Roads")) << at;
        } catch (const ModLibraryError&) {
        }
    }
    // A missing file, a device that never ends and a directory. Read has to refuse the second
    // without trying to reach its end.
    for (const std::string_view notAFile : {"/nowhere/Mod.dll", "/dev/zero", "/tmp"})
        EXPECT_THROW(ModLibraryInfo::Read(notAFile), ModLibraryError) << notAFile;
}

} // namespace
} // namespace Zelk
