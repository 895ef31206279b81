/*
 * Saves the running game into numbered slots, loads slots back and inspects the files on disk at
 * each step. A save packs the files of the working directory into one gzipped slot file; a load
 * puts the slot's files in their place and then switches to the level named in the header.
 * SlotFormat builds and reads slots on the test's side, which allows damaged and hand-made ones.
 * Several cases cut in while a level is loading, so the number of frames run between the calls
 * matters.
 */
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scene.h"
#include "foundation/events/GlobalEvents.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/save/SlotFormat.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;
using testing::Contains;
using testing::HasSubstr;

class SaveStore : public GameTest {
protected:
    /// The game stands in a level named "Camp", as it would after a level switch.
    SaveStore()
    {
        game = Game::World().Get();
        // A save writes files named after the current level, so the game has to stand in one
        // first.
        StandInLevel(*this, "Beginning");
    }

    std::filesystem::path SlotFile(int slot) const
    {
        // The suffix is appended to the name, giving "Save_5_v10.as" for slot 5. The same path
        // without it is where an old slot folder lies.
        return std::filesystem::path(SaveGameLogic::GetSaveGamePath(slot)) += ".as";
    }

    // Maps file names to their bytes, so one comparison covers added, missing and changed files.
    std::map<std::string, std::string> WorkingFiles() const
    {
        return SlotFormat::Files(SaveGameLogic::WorkingDirectory());
    }

    Game* game = nullptr;
};

} // namespace

TEST_F(SaveStore, NamesSlotFilesByNumber)
{
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(5), "Save_5_v10");
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(-1), "Save_-1_v10");
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(-2), "Save_-2_v10");
    // Slots -3 to -5 are cloud slots, numbered as -3 minus the slot: -5 gives 2. Other negative
    // slots, such as -6, are named like ordinary ones.
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(-3), "cloud_slot_0");
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(-5), "cloud_slot_2");
    EXPECT_EQ(SaveGameLogic::GetSaveFileName(-6), "Save_-6_v10");
    EXPECT_EQ(SaveGameLogic::GetSaveGamePath(0), DataFolder() / "Save_0_v10");
}

TEST_F(SaveStore, SavesTheWorkingFilesIntoASlotThatAReaderOfTheFormatReads)
{
    game->SetPlayerName("Ilse");
    game->GetNotebook().AddNote("met_the_ferryman");
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 5, true));

    EXPECT_TRUE(SaveGameLogic::SaveExist(5));
    // A finished save leaves no .progress file beside the slot.
    EXPECT_FALSE(engine::Files::Exists(DataFolder() / "Save_5_v10.progress"));
    const std::vector<SlotFormat::Record> records = SlotFormat::Read(SlotFile(5));
    // As a map, the records can be compared with the working files whatever their order in the
    // slot.
    const std::map<std::string, std::string> packed(records.begin(), records.end());
    EXPECT_EQ(packed, WorkingFiles());
    const std::string level = game->LevelName();
    for (const std::string& file : {std::string("save.dat"), std::string("player.dat"), level + ".dat", level + ".fog"})
        EXPECT_TRUE(packed.contains(file)) << file;
    const Json header = Json::Parse(packed.at("save.dat"));
    EXPECT_EQ(header["player_name"].AsString(), "Ilse");
    EXPECT_EQ(header["notebook"][0].AsString(), "MET_THE_FERRYMAN");
    // The fog file has a fixed size, the same 4096 bytes that the hand-built slot below uses.
    EXPECT_EQ(packed.at(level + ".fog").size(), 4096u);
    TakeWarnings();
}

TEST_F(SaveStore, LoadsAHandBuiltSlotInPlaceOfTheWorkingFiles)
{
    // Belongs to no slot, so it shows whether a load clears the working files or only writes over
    // them.
    engine::Files::Write(SaveGameLogic::WorkingDirectory() / "Stale.dat", "[]");
    const std::string records = SlotFormat::Records({{"save.dat", R"({"level":"Beginning","player_name":"Oda"})"},
                                                     {"player.dat", "[]"},
                                                     {"Beginning.dat", "[]"},
                                                     {"Beginning.fog", std::string(4096, '\0')}});
    engine::Files::Write(SlotFile(3), SlotFormat::Gzip(records));

    ASSERT_TRUE(LoadGameLogic::LoadGame(*game, 3));
    const std::map<std::string, std::string> files = WorkingFiles();
    // Exactly the four files of the slot: Stale.dat is gone.
    EXPECT_EQ(files.size(), 4u);
    EXPECT_EQ(files.at("save.dat"), R"({"level":"Beginning","player_name":"Oda"})");
    // The staging directory does not outlive the load.
    EXPECT_FALSE(engine::Files::DirectoryExists(LoadGameLogic::StagingDirectory()));

    // No frames have run since the load, so the header is read here directly to check its
    // contents.
    LoadGameLogic::LoadHeader(*game, SaveGameLogic::WorkingDirectory() / "save.dat");
    EXPECT_EQ(game->PlayerName(), "Oda");
    TakeWarnings();
}

TEST_F(SaveStore, ADamagedSlotLeavesTheRunningGameAsItWas)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 1, false));
    const std::map<std::string, std::string> before = WorkingFiles();
    // A sound slot that is cut below. Losing 20 bytes takes away the whole gzip trailer of 8 bytes
    // and the end of the packed data before it.
    const std::string whole = SlotFormat::Gzip(SlotFormat::Records({{"save.dat", R"({"level":"Beginning"})"},
                                                                    {"player.dat", "[]"},
                                                                    {"Beginning.dat", std::string(5000, ' ') + "[]"}}));
    // Each slot breaks one rule of a loadable game, from the packing through the names of its
    // files to the records inside them. The level "Save" would share the file save.dat with the
    // header.
    const std::pair<std::string, std::string> slots[] = {
        {"cut short", whole.substr(0, whole.size() - 20)},
        {"not gzip", R"({"level":"Beginning"})"},
        {"no header", SlotFormat::Gzip(SlotFormat::Records({{"player.dat", "[]"}}))},
        {"no player file", SlotFormat::Gzip(SlotFormat::Records({{"save.dat", R"({"level":"Beginning"})"}}))},
        {"a level name that climbs",
         SlotFormat::Gzip(SlotFormat::Records({{"save.dat", R"({"level":"../x"})"}, {"player.dat", "[]"}}))},
        {"the level named save",
         SlotFormat::Gzip(SlotFormat::Records({{"save.dat", R"({"level":"Save"})"}, {"player.dat", "[]"}}))},
        {"a header that is no JSON",
         SlotFormat::Gzip(SlotFormat::Records({{"save.dat", "{level"}, {"player.dat", "[]"}}))},
        {"a player of a class the game does not know",
         SlotFormat::Gzip(SlotFormat::Records(
             {{"save.dat", R"({"level":"Beginning"})"}, {"player.dat", R"([{"class":"Dragon","name":"Player"}])"}}))},
        {"a level file that is no list",
         SlotFormat::Gzip(
             SlotFormat::Records({{"save.dat", R"({"level":"A"})"}, {"player.dat", "[]"}, {"A.dat", "{}"}}))},
    };
    for (const auto& [name, bytes] : slots) {
        engine::Files::Write(SlotFile(2), bytes);
        EXPECT_FALSE(LoadGameLogic::LoadGame(*game, 2)) << name;
        // The slot has to be checked before the working files are touched, since a failed load
        // must leave them byte for byte the same.
        EXPECT_EQ(WorkingFiles(), before) << name;
        // Taking the errors in each round ties the message to this slot and not to an earlier one.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("cannot be loaded"))) << name;
        EXPECT_FALSE(engine::Files::DirectoryExists(LoadGameLogic::StagingDirectory())) << name;
    }
    // A slot that does not exist is refused as well, again without touching the working files.
    EXPECT_FALSE(LoadGameLogic::LoadGame(*game, 77));
    EXPECT_EQ(WorkingFiles(), before);

    // An empty name prepares for a game without a slot: it succeeds and empties the working
    // directory.
    EXPECT_TRUE(LoadGameLogic::PrepareLoadGame(""));
    EXPECT_TRUE(WorkingFiles().empty());
    TakeWarnings();
}

TEST_F(SaveStore, ReadsAnOldSlotFolderAndReplacesItOnlyOnceTheNewSlotIsWritten)
{
    // The old form of a slot is a folder at the slot's path, holding the files unpacked.
    const std::filesystem::path folder = SaveGameLogic::GetSaveGamePath(4);
    engine::Files::Write(folder / "save.dat", R"({"level":"Beginning","player_name":"Ada","difficult":"4"})");
    engine::Files::Write(folder / "player.dat", "[]");

    // SaveExist looks for the slot file only, although the summary and the load below accept the
    // folder.
    EXPECT_FALSE(SaveGameLogic::SaveExist(4));
    const SaveGameLogic::SaveGameMeta meta = SaveGameLogic::GetSaveGameMetaInfo(4);
    EXPECT_EQ(meta.locationId, "Beginning");
    EXPECT_EQ(meta.difficult, 4);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*game, 4));
    EXPECT_EQ(WorkingFiles().at("player.dat"), "[]");
    // Loading keeps the folder, which is the only copy of the game until a new slot is written.
    EXPECT_TRUE(engine::Files::DirectoryExists(folder));
    // The player's name is checked once the level switch has run.
    RunFrames(LevelSwitchFrames);
    EXPECT_EQ(game->PlayerName(), "Ada");

    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 4, false));
    EXPECT_TRUE(SaveGameLogic::SaveExist(4));
    // The folder goes only now that the slot file exists in its place.
    EXPECT_FALSE(engine::Files::DirectoryExists(folder));

    engine::Files::Write(SaveGameLogic::GetSaveGamePath(14) / "autosave.dat.bak", "{}");
    EXPECT_FALSE(LoadGameLogic::LoadGame(*game, 14)) << "a folder without a header is no slot";
    TakeWarnings();
}

TEST_F(SaveStore, RemovesSlotFilesAndOldSlotFolders)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 6, false));
    engine::Files::Write(SaveGameLogic::GetSaveGamePath(7) / "save.dat", "{}");
    // The count covers slot files only, so the old folder of slot 7 is left out.
    EXPECT_EQ(SaveGameLogic::GetSavesCount(), 1);

    SaveGameLogic::RemoveSave(6);
    // RemoveSave clears either form, the file of slot 6 and the folder of slot 7.
    SaveGameLogic::RemoveSave(7);
    EXPECT_FALSE(engine::Files::Exists(SlotFile(6)));
    EXPECT_FALSE(engine::Files::DirectoryExists(SaveGameLogic::GetSaveGamePath(7)));
    engine::DateTime written;
    EXPECT_FALSE(SaveGameLogic::GetSaveMetaSlotWriteTime(6, written));
    TakeWarnings();
}

TEST_F(SaveStore, ReplacesAReadOnlySlot)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 8, false));
    // With write permission gone, the second save has to replace the file and cannot count on
    // opening the old one for writing.
    std::filesystem::permissions(SlotFile(8), std::filesystem::perms::owner_read);
    game->SetPlayerName("Second");
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 8, false));
    EXPECT_EQ(SaveGameLogic::GetSaveGameMetaInfo(8).playerName, "Second");
    TakeWarnings();
}

TEST_F(SaveStore, SummarisesAHeader)
{
    // Pairs a header with the checks on its summary, running from a full header over one with gaps
    // to one without a level.
    const std::pair<std::string, std::function<void(const SaveGameLogic::SaveGameMeta&)>> headers[] = {
        {R"({"level":"Beginning","worldTime":"86400000","player_name":"Ilse","player_ava":"3",
             "stats":{"xp":"120","level":"2","strength":"6","luck":"4","perks":["Tough","ChildProdigy"]},
             "teamMates":["Bruno","Kit"]})",
         [](const SaveGameLogic::SaveGameMeta& meta) {
             EXPECT_EQ(meta.locationId, "Beginning");
             EXPECT_EQ(meta.time, 86400000);
             EXPECT_EQ(meta.playerName, "Ilse");
             EXPECT_EQ(meta.ava, 3);
             // The header has no "difficult", and the summary then gives 1. A written "0", as in
             // the next header, stays 0.
             EXPECT_EQ(meta.difficult, 1);
             EXPECT_EQ(meta.exp, 120);
             EXPECT_EQ(meta.level, 2);
             EXPECT_EQ(meta.strength, 6);
             EXPECT_EQ(meta.luck, 4);
             // Set because the list of perks contains "ChildProdigy".
             EXPECT_TRUE(meta.childprodigy);
             EXPECT_EQ(meta.teamMates, (std::vector<std::string>{"Bruno", "Kit"}));
         }},
        {R"({"level":"A","worldTime":"soon","difficult":"0"})",
         [](const SaveGameLogic::SaveGameMeta& meta) {
             // Text that is no number is read as 0.
             EXPECT_EQ(meta.time, 0);
             EXPECT_EQ(meta.difficult, 0);
             EXPECT_FALSE(meta.childprodigy);
             // A missing list of team mates is told apart from an empty one.
             EXPECT_EQ(meta.teamMates, std::nullopt);
         }},
        {R"({"player_name":"Nobody"})", [](const SaveGameLogic::SaveGameMeta& meta) { EXPECT_TRUE(meta.IsEmpty()); }},
    };
    for (const auto& [header, check] : headers) {
        // The slot holds nothing but its header. That is enough for a summary, although a load
        // would refuse it for lacking player.dat.
        engine::Files::Write(SlotFile(9), SlotFormat::Gzip(SlotFormat::Records({{"save.dat", header}})));
        // Names the header in failure messages, since the checks run inside lambdas and do not
        // print it themselves.
        SCOPED_TRACE(header);
        check(SaveGameLogic::GetSaveGameMetaInfo(9));
    }
    EXPECT_TRUE(SaveGameLogic::GetSaveGameMetaInfo(10).IsEmpty());
}

TEST_F(SaveStore, SummarisesASlotWhoseHeaderComesAfterItsLevels)
{
    // Fills 300 KiB with bytes that hardly compress. The zeros it starts with would shrink to
    // almost nothing, and the header would then lie near the start of the slot file.
    std::string noise(std::size_t{300} * 1024, '\0');
    std::uint32_t state = 1;
    for (char& byte : noise) {
        // Unsigned arithmetic wraps by definition, so the fixed start value gives the same bytes
        // in each run.
        state = state * 1664525 + 1013904223;
        // Keeps the top 8 of the 32 bits.
        byte = static_cast<char>(state >> 24);
    }
    const std::string records =
        SlotFormat::Records({{"Aaa.dat", noise}, {"save.dat", R"({"level":"Aaa","player_name":"Late"})"}});
    engine::Files::Write(SlotFile(13), SlotFormat::Gzip(records));
    EXPECT_EQ(SaveGameLogic::GetSaveGameMetaInfo(13).playerName, "Late");
}

TEST_F(SaveStore, ASaveAskedForWhileALevelLoadsIsWrittenOnceItIsPlaced)
{
    game->NextLevel("TrainingCamp", "EnterPoint", false, false);
    // One frame is enough to begin the switch but not to finish it.
    RunFrames(1);
    ASSERT_TRUE(game->IsLevelLoading());
    // False means here that the save is put off, not that it failed; it is written once the level
    // is placed.
    EXPECT_FALSE(SaveGameLogic::SaveGame(*game, 15, false));
    EXPECT_FALSE(SaveGameLogic::SaveGame(*game, 16, false));
    // Asking again for slot 15 must not push out the waiting save for slot 16.
    EXPECT_FALSE(SaveGameLogic::SaveGame(*game, 15, false));
    EXPECT_FALSE(SaveGameLogic::SaveExist(15));

    RunFrames(LevelSwitchFrames);
    ASSERT_FALSE(game->IsLevelLoading());
    for (const int slot : {15, 16}) {
        EXPECT_TRUE(SaveGameLogic::SaveExist(slot)) << slot;
        // The slots hold the level that was loading, not the one the game was leaving.
        EXPECT_EQ(SaveGameLogic::GetSaveGameMetaInfo(slot).locationId, "TrainingCamp") << slot;
    }
    TakeWarnings();
}

TEST_F(SaveStore, ASaveWaitingForALevelIsForgottenWhenAnotherGameTakesItsPlace)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 3, false));
    const std::string slotBefore = engine::Files::Read(SlotFile(3));
    // The two ways in which another game takes over: a fresh start and a load. The ASSERT in the
    // second leaves only the lambda, not the test.
    const std::function<void()> replacements[] = {
        [] { LoadGameLogic::PrepareLoadGame(""); },
        [this] { ASSERT_TRUE(LoadGameLogic::LoadGame(*game, 3)); },
    };
    for (const std::function<void()>& replace : replacements) {
        // Picks whichever level the game is not in, because the rounds can leave it in different
        // ones.
        game->NextLevel(game->LevelName() == "Beginning" ? "TrainingCamp" : "Beginning", "EnterPoint", false, false);
        RunFrames(1);
        ASSERT_TRUE(game->IsLevelLoading());
        EXPECT_FALSE(SaveGameLogic::SaveGame(*game, 17, false));
        replace();
        // Runs twice the usual number of frames, so that a save still waiting would have had time
        // to be written.
        RunFrames(2 * LevelSwitchFrames);
        EXPECT_FALSE(SaveGameLogic::SaveExist(17));
    }
    // The waiting save must not end up in the slot that was loaded either.
    EXPECT_EQ(engine::Files::Read(SlotFile(3)), slotBefore);
    TakeWarnings();
}

// Cut in before the level asset arrives, and between it and the entity list.
TEST_F(SaveStore, ALoadAbandonsTheLevelThatIsStillLoading)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 4, false));
    std::vector<std::string> arrivals;
    // Records each level that reports its arrival, which would reveal the abandoned one if it
    // still finished.
    GlobalEvents::AddListener<GlobalEvents::LevelLoaded>(
        this, [&arrivals](const GlobalEvents::LevelLoaded& loaded) { arrivals.push_back(loaded.levelName); });
    for (const int framesBeforeTheLoad : {1, 2}) {
        // Drops the arrivals of the round before, including its loaded level.
        arrivals.clear();
        game->NextLevel("TrainingCamp", "EnterPoint", false, false);
        RunFrames(framesBeforeTheLoad);
        ASSERT_TRUE(game->IsLevelLoading()) << framesBeforeTheLoad;
        ASSERT_TRUE(LoadGameLogic::LoadGame(*game, 4));
        RunFrames(2 * LevelSwitchFrames);

        // Only the level of the loaded slot arrives; TrainingCamp never reports.
        EXPECT_THAT(arrivals, testing::ElementsAre("Beginning")) << framesBeforeTheLoad;
        EXPECT_FALSE(game->IsLevelLoading()) << framesBeforeTheLoad;
        const std::vector<Ref<engine::SceneObject>> roots = engine::Scene::Roots();
        // A second root named "Level" would mean that parts of the abandoned level stayed in the
        // scene.
        EXPECT_EQ(
            std::ranges::count_if(roots, [](const Ref<engine::SceneObject>& root) { return root->Name() == "Level"; }),
            1)
            << framesBeforeTheLoad;
        // The abandoned level must leave no file behind, or the next save would pack it.
        EXPECT_FALSE(engine::Files::Exists(SaveGameLogic::WorkingDirectory() / "TrainingCamp.dat"))
            << framesBeforeTheLoad;
    }
    TakeWarnings();
}

TEST_F(SaveStore, ALevelThatWasNotReadWholeIsPackedAsItsFileStands)
{
    // Leaves Beginning first, so that its file can be damaged and is read again on the way back.
    game->NextLevel("TrainingCamp", "EnterPoint", false, false);
    RunFrames(LevelSwitchFrames);
    const std::string damaged = R"([{"class":"Dragon","name":"Smaug"}])";
    engine::Files::Write(SaveGameLogic::WorkingDirectory() / "Beginning.dat", damaged);
    game->NextLevel("Beginning", "EnterPoint", false, false);
    RunFrames(LevelSwitchFrames);
    ASSERT_EQ(game->LevelName(), "Beginning");
    // The unknown class stops the file from being read whole, yet the game still enters the level.
    ASSERT_FALSE(game->IsLevelIntact());

    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 18, false));
    const std::vector<SlotFormat::Record> records = SlotFormat::Read(SlotFile(18));
    const std::map<std::string, std::string> packed(records.begin(), records.end());
    // The file is packed byte for byte. Writing it from the scene would lose the record that could
    // not be read.
    EXPECT_EQ(packed.at("Beginning.dat"), damaged);
    EXPECT_TRUE(packed.contains("TrainingCamp.dat"));
    TakeErrors();
    TakeWarnings();
}

TEST_F(SaveStore, AReportedBugNeverWritesOverALoadedGame)
{
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 19, false));
    const std::vector<SlotFormat::Record> records = SlotFormat::Read(SlotFile(19));
    const std::map<std::string, std::string> saved(records.begin(), records.end());
    ASSERT_TRUE(LoadGameLogic::LoadGame(*game, 19));
    // Called straight after the load with no frame in between, so the loaded game's level is not
    // yet placed.
    game->ReportBug();
    // Writing the state of this moment would replace the files just loaded with those of a
    // half-loaded game.
    EXPECT_EQ(WorkingFiles(), saved) << "a loaded game that waits for its level";
    TakeWarnings();
}

// Starts from the plain fixture, because SaveStore already enters a level in its constructor.
class BeforeTheFirstLevel : public GameTest {};

TEST_F(BeforeTheFirstLevel, AReportedBugWritesNoLevelFiles)
{
    ASSERT_EQ(Game::World()->LevelName(), "");
    Game::World()->ReportBug();
    std::vector<std::string> files;
    for (const auto& [file, bytes] : SlotFormat::Files(SaveGameLogic::WorkingDirectory()))
        files.push_back(file);
    // With an empty level name, no ".dat" or ".fog" file may appear. The map sorts its keys, so
    // player.dat comes before save.dat.
    EXPECT_THAT(files, testing::ElementsAre("player.dat", "save.dat"));
}

TEST_F(SaveStore, PacksAScreenshotAFifthOfTheScreenEachWay)
{
    // The device and the camera must both exist before the save, which draws the screenshot from
    // them.
    const engine::test::OffScreenDevice device(400, 300);
    Build(R"({"name": "Camera", "tag": "MainCamera",
              "components": {"Camera": {"clearFlags": "SolidColor", "backgroundColor": "PanelDark"}}})");
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, 12, false));

    const std::optional<std::string> png = SaveGameLogic::GetFileFromSave("Screenshot.png", SlotFile(12));
    ASSERT_TRUE(png);
    const std::optional<engine::Picture> picture = engine::Picture::Decode(*png);
    ASSERT_TRUE(picture);
    // A fifth of 400 by 300 is 80 by 60.
    EXPECT_EQ(picture->width, 80);
    EXPECT_EQ(picture->height, 60);
    TakeWarnings();
}

} // namespace Zelk::test
