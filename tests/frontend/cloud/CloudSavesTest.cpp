#include "engine/core/Digest.h"
#include "engine/core/Files.h"
#include "engine/net/HttpService.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "game/save/SaveGameLogic.h"
#include "support/CloudClientTest.h"
#include "support/CloudTestServer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace Zelk::test {
namespace {

using engine::HttpService;
using testing::ElementsAre;

const std::string Player = "bo@example.org";
const std::string PlayerPassword = "Lantern9";

std::filesystem::path SlotFile(int slot)
{
    std::filesystem::path file = SaveLoad::SaveGameLogic::GetSaveGamePath(slot);
    file += ".as";
    return file;
}

std::int64_t SecondsOf(std::filesystem::file_time_type time)
{
    using namespace std::chrono;
    return duration_cast<seconds>(file_clock::to_sys(time).time_since_epoch()).count();
}

/// A local copy of a cloud slot, written at the given second.
void WriteSlot(int slot, const std::string& bytes, std::int64_t stamp)
{
    using namespace std::chrono;
    engine::Files::Write(SlotFile(slot), bytes);
    std::filesystem::last_write_time(SlotFile(slot),
                                     time_point_cast<std::filesystem::file_time_type::duration>(
                                         file_clock::from_sys(system_clock::time_point(seconds(stamp)))));
}

std::vector<std::string> Commands(const CloudTestServer& server)
{
    std::vector<std::string> commands;
    for (const CloudTestServer::Request& request : server.Requests())
        commands.push_back(request.path.substr(request.path.rfind('/') + 1) + " " +
                           request.Header("slot").value_or(""));
    return commands;
}

class CloudSavesTest : public CloudClientTest {
protected:
    CloudSavesTest()
    {
        RegisterGameClasses();
        HttpService::SetTrustedAuthorities(CloudTestServer::AuthorityFile());
        HttpService::CapTimeouts(1.5f);
    }

    /// A signed-in client of an account whose server holds `saves`, after the sign-in's synchronisation.
    CloudAccountManager& SignedIn(CloudTestServer& server,
                                  std::initializer_list<std::pair<std::string, CloudTestServer::Save>> saves = {})
    {
        server.AddAccount(Player, PlayerPassword);
        for (const auto& [slot, save] : saves)
            server.PutSave(Player, slot, save);
        CloudAccountManager& client = StartClient(server.Address());
        EXPECT_EQ(Await([&](auto done) { client.Login(Player, PlayerPassword, done); }), CloudStatusCode::Ok);
        return client;
    }
};

// A new device: what the server holds comes down with the server's time, the sign-in reports once it is all here,
// and the next synchronisation finds nothing to move.
TEST_F(CloudSavesTest, ASignInOnANewDeviceBringsEverySlotDown)
{
    CloudTestServer server;
    CloudAccountManager& client =
        SignedIn(server, {{"cloud_slot_0", {"first", 1'700'000'000}}, {"cloud_slot_2", {"third", 1'700'000'100}}});

    EXPECT_TRUE(client.Synced());
    EXPECT_TRUE(client.IsAllSavesSync());
    EXPECT_EQ(engine::Files::Read(SlotFile(-3)), "first");
    EXPECT_EQ(engine::Files::Read(SlotFile(-5)), "third");
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-4)));
    EXPECT_EQ(SecondsOf(std::filesystem::last_write_time(SlotFile(-3))), 1'700'000'000);
    EXPECT_EQ(SecondsOf(std::filesystem::last_write_time(SlotFile(-5))), 1'700'000'100);

    const std::size_t sent = server.Requests().size();
    EXPECT_EQ(Await([&](auto done) { client.SyncAllSaves(done); }), CloudStatusCode::Ok);
    RunFrames(5);
    const std::vector<std::string> commands = Commands(server);
    EXPECT_THAT(std::vector(commands.begin() + static_cast<std::ptrdiff_t>(sent), commands.end()),
                ElementsAre("get_saves_timestamp "));
}

// Each slot against the server's copy: a newer local file goes up with its own write time, an older one is
// replaced (and, as it never went up, kept as a manual save), a file the server held and has let go stays where it
// is and goes nowhere.
TEST_F(CloudSavesTest, ASynchronisationMovesEachSlotTheWayOfItsNewerCopy)
{
    CloudTestServer server;
    CloudAccountManager& client =
        SignedIn(server, {{"cloud_slot_0", {"server0", 1'700'000'000}}, {"cloud_slot_1", {"server1", 1'700'000'000}}});
    WriteSlot(-3, "mine0", 1'700'000'500);
    WriteSlot(-4, "mine1", 1'600'000'000);
    WriteSlot(-5, "mine2", 1'700'000'000);
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-5, done); }), CloudStatusCode::Ok);
    server.DropSave(Player, "cloud_slot_2");

    EXPECT_EQ(Await([&](auto done) { client.SyncAllSaves(done); }), CloudStatusCode::Ok);
    for (int frame = 0; frame < 200 && server.FindSave(Player, "cloud_slot_0")->bytes != "mine0"; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const std::optional<CloudTestServer::Save> uploaded = server.FindSave(Player, "cloud_slot_0");
    EXPECT_EQ(uploaded->bytes, "mine0");
    EXPECT_EQ(uploaded->timestamp, 1'700'000'500);
    EXPECT_EQ(engine::Files::Read(SlotFile(-4)), "server1");
    EXPECT_EQ(engine::Files::Read(SlotFile(1)), "mine1");
    EXPECT_EQ(engine::Files::Read(SlotFile(-5)), "mine2");
    EXPECT_FALSE(server.FindSave(Player, "cloud_slot_2"));
    EXPECT_EQ(CloudAccountManager::CompareSaveTimestamp(-5, "soon"), 1) << "a stamp that is no number";
    EXPECT_EQ(CloudAccountManager::CompareSaveTimestamp(-5, "1700000000"), 0);
}

// A download that cannot be trusted keeps the old file, says so, and still counts as settled; so does a removal
// answered for another slot.
TEST_F(CloudSavesTest, AnUntrustworthyDownloadKeepsTheLocalFile)
{
    struct Case {
        CloudTestServer::Fault fault;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {CloudTestServer::Fault::WrongChecksum, "server0"},
        {CloudTestServer::Fault::WrongSlot, "server0"},
        {CloudTestServer::Fault::None, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.fault));
        CloudTestServer server(test.fault);
        CloudAccountManager& client = SignedIn(server, {{"cloud_slot_0", {test.kept, 1'700'000'000}}});
        EXPECT_TRUE(client.Synced()) << "the failed download was settled";

        WriteSlot(-3, "mine", 1'600'000'000);
        EXPECT_EQ(Await([&](auto done) { client.GetSaveData(-3, done); }), CloudStatusCode::Error);
        EXPECT_EQ(engine::Files::Read(SlotFile(-3)), "mine");
        EXPECT_FALSE(engine::Files::Exists(SlotFile(-4)));
        EXPECT_EQ(server.FindSave(Player, "cloud_slot_0")->bytes, test.kept);
        if (test.fault == CloudTestServer::Fault::WrongSlot) {
            EXPECT_EQ(Await([](auto done) { CloudAccountManager::DeleteSaveData(-3, done); }), CloudStatusCode::Error);
            EXPECT_EQ(engine::Files::Read(SlotFile(-3)), "mine");
        }
    }
}

// A download that is never answered, or is refused, settles its slot all the same and the synchronisation ends;
// the slot that the server holds is still not offered as free.
TEST_F(CloudSavesTest, ASynchronisationEndsWhateverItsDownloadsMeet)
{
    for (const CloudTestServer::Fault fault :
         {CloudTestServer::Fault::SilentDownload, CloudTestServer::Fault::BusyDownload}) {
        SCOPED_TRACE(static_cast<int>(fault));
        CloudTestServer server(fault);
        CloudAccountManager& client = SignedIn(server, {{"cloud_slot_0", {"server0", 1'700'000'000}}});
        EXPECT_TRUE(client.Synced());
        EXPECT_TRUE(client.IsAllSavesSync());
        EXPECT_FALSE(engine::Files::Exists(SlotFile(-3)));
        int free = 0;
        EXPECT_TRUE(CloudAccountManager::GetEmptySlot(free));
        EXPECT_EQ(free, -4);
    }
}

// When the local file turns out the newer at download time it is sent up in place of the download, and the
// synchronisation still ends.
TEST_F(CloudSavesTest, ADownloadOfAnOlderCopySendsTheLocalOneUp)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server, {{"cloud_slot_1", {"server1", 1'700'000'000}}});
    WriteSlot(-4, "mine", 1'700'000'900);

    EXPECT_EQ(Await([&](auto done) { client.GetSaveData(-4, done); }), CloudStatusCode::Ok);
    EXPECT_EQ(server.FindSave(Player, "cloud_slot_1")->bytes, "mine");
    EXPECT_EQ(server.FindSave(Player, "cloud_slot_1")->timestamp, 1'700'000'900);
    EXPECT_EQ(engine::Files::Read(SlotFile(-4)), "mine");
}

TEST_F(CloudSavesTest, UploadsAndRemovalsTouchOnlyTheirSlot)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server);
    WriteSlot(-3, "zero", 1'700'000'000);
    WriteSlot(-4, "one", 1'700'000'000);

    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-5, done); }),
              CloudStatusCode::SaveNotSavedToCloud)
        << "no file";
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-2, done); }),
              CloudStatusCode::SaveNotSavedToCloud);
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::DeleteSaveData(-2, done); }), CloudStatusCode::SaveNotFound);
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-3, done); }), CloudStatusCode::Ok);
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-4, done); }), CloudStatusCode::Ok);

    const std::size_t sent = server.Requests().size();
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::DeleteSaveData(-3, done); }), CloudStatusCode::Ok);
    RunFrames(5);
    EXPECT_EQ(server.Requests().size(), sent + 1) << "a confirmed removal sends nothing more";
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-3)));
    EXPECT_FALSE(server.FindSave(Player, "cloud_slot_0"));
    EXPECT_EQ(engine::Files::Read(SlotFile(-4)), "one");
    EXPECT_TRUE(server.FindSave(Player, "cloud_slot_1"));

    EXPECT_EQ(Await([](auto done) { CloudAccountManager::DeleteSaveData(-3, done); }),
              CloudStatusCode::SaveNotDeletedFromCloud);
    EXPECT_TRUE(client.IsAllSavesSync());
}

// An on-demand check runs one synchronisation at a time and calls back only on success.
TEST_F(CloudSavesTest, OnlyOneCheckRunsAtATime)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server, {{"cloud_slot_0", {"server0", 1'700'000'000}}});
    int heard = 0;
    const std::size_t sent = server.Requests().size();
    client.CheckUpdates(engine::Action<>([&heard] { ++heard; }));
    client.CheckUpdates(engine::Action<>([&heard] { heard += 10; }));
    for (int frame = 0; frame < 300 && heard == 0; ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(server.Requests().size(), sent + 1);

    server.ForceStatus("1");
    client.CheckUpdates(engine::Action<>([&heard] { ++heard; }));
    RunFrames(1);
    EXPECT_EQ(Await([&](auto done) { client.SyncAllSaves(done); }), CloudStatusCode::Error);
    RunFrames(5);
    EXPECT_EQ(heard, 1) << "a failed check calls nobody";
}

// A save made into a cloud slot that never reached the server is not taken for one kept there, and the next
// synchronisation sends it again.
TEST_F(CloudSavesTest, AFailedUploadIsNotTakenForACloudSave)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server);
    WriteSlot(-3, "only", 1'700'000'000);
    EXPECT_FALSE(CloudAccountManager::IsSaveInCloud(-3)) << "not sent yet";

    client.SetApi(API("", API::Version));
    EXPECT_EQ(Await([](auto done) { CloudAccountManager::SetSaveData(-3, done); }),
              CloudStatusCode::NetworkServicesError);
    EXPECT_FALSE(CloudAccountManager::IsSaveInCloud(-3));
    EXPECT_TRUE(CloudAccountManager::IsSaveInCloud(-4));

    client.SetApi(API(server.Address(), API::Version));
    EXPECT_EQ(Await([&](auto done) { client.SyncAllSaves(done); }), CloudStatusCode::Ok);
    for (int frame = 0; frame < 300 && !CloudAccountManager::IsSaveInCloud(-3); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(CloudAccountManager::IsSaveInCloud(-3));
    ASSERT_TRUE(server.FindSave(Player, "cloud_slot_0"));
    EXPECT_EQ(server.FindSave(Player, "cloud_slot_0")->bytes, "only");
    EXPECT_EQ(engine::Files::Read(SlotFile(-3)), "only");
}

// Signing out clears the cloud slots; a save in them that never reached the server is the player's only copy and
// becomes a manual save in the first free slot.
TEST_F(CloudSavesTest, SigningOutKeepsASaveThatNeverWentUp)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server, {{"cloud_slot_0", {"server0", 1'700'000'000}}});
    WriteSlot(-4, "unsent", 1'700'000'000);
    WriteSlot(1, "manual", 1'600'000'000);
    EXPECT_TRUE(CloudAccountManager::IsSaveInCloud(-3));
    EXPECT_FALSE(CloudAccountManager::IsSaveInCloud(-4));

    EXPECT_EQ(Await([&](auto done) { client.Logout(done); }), CloudStatusCode::Ok);
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-3)));
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-4)));
    EXPECT_EQ(engine::Files::Read(SlotFile(1)), "manual");
    EXPECT_EQ(engine::Files::Read(SlotFile(2)), "unsent");
}

// Signing out forgets the account's copies, but a save that never reached the server would be lost with them: it
// stays on this computer, in the first free slot of the player's own.
TEST_F(CloudSavesTest, SigningOutKeepsASaveThatNeverReachedTheServer)
{
    CloudTestServer server;
    CloudAccountManager& client = SignedIn(server);
    engine::Files::Write(SlotFile(1), "my own");
    WriteSlot(-4, "kept there", 1'700'000'000);
    ASSERT_EQ(Await([&](auto done) { client.UploadSave(-4, done); }), CloudStatusCode::Ok);
    WriteSlot(-3, "never sent", 1'700'000'100);
    server.ForceStatus("14");
    ASSERT_EQ(Await([&](auto done) { client.UploadSave(-3, done); }), CloudStatusCode::SaveNotSavedToCloud);

    EXPECT_TRUE(Await([&](auto done) { client.Logout(done); }));
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-3)));
    EXPECT_FALSE(engine::Files::Exists(SlotFile(-4)));
    EXPECT_EQ(engine::Files::Read(SlotFile(1)), "my own");
    EXPECT_EQ(engine::Files::Read(SlotFile(2)), "never sent");
    EXPECT_TRUE(CloudAccountManager::IsSaveInCloud(-3)) << "the next account starts with nothing unsent";
}

} // namespace
} // namespace Zelk::test
