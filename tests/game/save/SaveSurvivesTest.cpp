#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "game/save/SaveGameLogic.h"
#include "game/save/SlotFormat.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Zelk::test {

namespace {

using SaveLoad::SaveGameLogic;

constexpr int SurvivalSlot = 1;

/// A game in the level "Camp" with a slot saved already.
class SaveSurvives : public GameTest {
protected:
    SaveSurvives()
    {
        game = Game::World().Get();
        StandInLevel(*this, "Beginning");
        game->SetPlayerName("Hero 0");
        EXPECT_TRUE(SaveGameLogic::SaveGame(*game, SurvivalSlot, false));
        TakeWarnings();
    }

    std::filesystem::path SlotFile() const
    {
        return std::filesystem::path(SaveGameLogic::GetSaveGamePath(SurvivalSlot)) += ".as";
    }

    /// The player's name in the slot, when the slot is whole.
    std::string SavedName() const
    {
        const std::vector<SlotFormat::Record> records = SlotFormat::Read(SlotFile());
        for (const auto& [path, body] : records) {
            if (path == "save.dat")
                return Json::Parse(body)["player_name"].AsString();
        }
        ADD_FAILURE() << "The slot has no header";
        return "";
    }

    /// Runs `act` in a child process that has only `room` bytes for each file it writes, and answers what it answered.
    static bool InChildWithRoom(rlim_t room, const std::function<bool()>& act)
    {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{room, room};
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(act() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status) == 0;
    }

    /// Every working file as it stands, failing the test for one that is not whole.
    static std::map<std::string, std::string> WholeWorkingFiles()
    {
        std::map<std::string, std::string> files = SlotFormat::Files(SaveGameLogic::WorkingDirectory());
        for (const auto& [file, bytes] : files) {
            if (file.ends_with(".dat"))
                EXPECT_NO_THROW(Json::Parse(bytes)) << file;
            else if (file.ends_with(".fog"))
                EXPECT_EQ(bytes.size(), 4096u) << file;
            else
                EXPECT_EQ(file, "Screenshot.png") << "a file that a write left behind";
        }
        return files;
    }

    Game* game = nullptr;
};

} // namespace

TEST_F(SaveSurvives, AProcessKilledWhileSavingLeavesTheOldSlotOrTheNew)
{
    constexpr int kills = 200;
    // The kills are spread over a few saves' time, however long a save takes on this machine.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, SurvivalSlot, false));
    const auto saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delay(0, std::max(12000, static_cast<int>(4 * saveMicroseconds)));
    int saved = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        const pid_t child = fork();
        if (child == 0) {
            for (int save = 1;; ++save) {
                game->SetPlayerName("Hero " + std::to_string(kill * 100000 + save));
                SaveGameLogic::SaveGame(*game, SurvivalSlot, false);
            }
        }
        usleep(delay(random));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string name = SavedName();
        ASSERT_THAT(name, testing::StartsWith("Hero ")) << "after kill " << kill;
        saved += name != "Hero 0" ? 1 : 0;
    }
    // The kills came at many moments, not all before the first save.
    EXPECT_GT(saved, kills / 2);
}

TEST_F(SaveSurvives, AFullDiskLeavesTheOldSlot)
{
    // A picture that does not pack smaller makes the slot larger than any working file.
    std::string picture(std::size_t{200} * 1024, '\0');
    std::mt19937 random(7);
    for (char& byte : picture)
        byte = static_cast<char>(random());
    engine::Files::Write(SaveGameLogic::WorkingDirectory() / "Screenshot.png", picture);
    ASSERT_TRUE(SaveGameLogic::SaveGame(*game, SurvivalSlot, false));
    const std::string before = engine::Files::Read(SlotFile());

    for (const rlim_t room : {rlim_t{64}, rlim_t{100} * 1024}) {
        const bool saved = InChildWithRoom(room, [this] {
            game->SetPlayerName("Lost");
            return SaveGameLogic::SaveGame(*game, SurvivalSlot, true);
        });
        EXPECT_FALSE(saved) << room << " bytes of room";
        EXPECT_EQ(engine::Files::Read(SlotFile()), before) << room << " bytes of room";
        EXPECT_FALSE(
            engine::Files::Exists(std::filesystem::path(SaveGameLogic::GetSaveGamePath(SurvivalSlot)) += ".progress"));
        WholeWorkingFiles();
    }
    EXPECT_EQ(SavedName(), "Hero 0");
}

TEST_F(SaveSurvives, AFullDiskInALevelSwitchKeepsTheLevelFileAndEndsTheSwitch)
{
    const std::map<std::string, std::string> before = WholeWorkingFiles();
    ASSERT_TRUE(before.contains("Beginning.dat"));
    const bool switched = InChildWithRoom(16, [this] {
        game->NextLevel("TrainingCamp", "EnterPoint", false, false);
        RunFrames(LevelSwitchFrames);
        return game->LevelName() == "TrainingCamp" && !game->IsLevelLoading();
    });
    EXPECT_TRUE(switched);
    EXPECT_EQ(WholeWorkingFiles(), before);
}

} // namespace Zelk::test
