/*
 * Runs the secret store against its two keepers: memory, and a secret service reached over a D-Bus
 * session bus. The store finds the bus through DBUS_SESSION_BUS_ADDRESS, so the tests steer it by
 * changing that variable of the whole process, then setting the preferred keeper, then calling
 * Reset. Reset also plays the end of a run: what can be read after it must have come from the
 * keyring. Where the keyring cannot be had, its test is skipped rather than failed.
 */
#include "engine/core/Secrets.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sys/types.h>
#include <sys/wait.h>

namespace engine::test {

namespace {

using testing::IsEmpty;

/// A session bus of the test's own with a keyring daemon on it, unlocked, whose files live in a temporary home. The
/// bus activates nothing, so the player's own keyring is never started or touched.
class PrivateKeyring {
public:
    // Each step needs the one before it: the configuration names the temporary folder, the bus
    // needs the configuration, and the keyring needs the bus. A failed step leaves its reason in
    // _missing instead of throwing, so the test can skip.
    PrivateKeyring()
    {
        if (std::system("command -v dbus-daemon >/dev/null && command -v gnome-keyring-daemon >/dev/null") != 0) {
            _missing = "dbus-daemon or gnome-keyring-daemon is not installed";
            return;
        }
        const std::filesystem::path config = _home.Write("bus.conf", BusConfig());
        std::filesystem::create_directories(_home.Path() / "run");
        // XDG_RUNTIME_DIR must belong to its user alone, with mode 0700.
        std::filesystem::permissions(_home.Path() / "run", std::filesystem::perms::owner_all);
        StartBus(config);
        if (_busPid > 0)
            StartKeyring();
    }

    ~PrivateKeyring()
    {
        if (_busPid > 0)
            kill(_busPid, SIGTERM);
        if (_hadAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", _previousAddress.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }

    /// Why the keyring could not be had, or "".
    const std::string& Missing() const { return _missing; }

    /// Waits until the daemon owns the secret service's name on the bus.
    bool WaitUntilServing() const
    {
        // With pauses of 100 ms, 50 attempts give the daemon at least 5 seconds before the wait
        // gives up.
        constexpr int Attempts = 50;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            // The status of the pipeline is that of grep, so an answer of false, a time-out and a
            // failed dbus-send all count as "not yet".
            const std::string ask =
                "timeout 5 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "
                "org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | "
                "grep -q 'boolean true'";
            if (std::system(ask.c_str()) == 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    // No service directory is listed, which is why the bus has nothing to activate. The policy
    // must allow owning names, or the daemon could not claim org.freedesktop.secrets.
    std::string BusConfig() const
    {
        return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig>\n"
               "  <type>session</type>\n"
               "  <listen>unix:dir=" +
               _home.Path().string() +
               "</listen>\n"
               "  <auth>EXTERNAL</auth>\n"
               "  <policy context=\"default\">\n"
               "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
               "    <allow eavesdrop=\"true\"/>\n"
               "    <allow own=\"*\"/>\n"
               "  </policy>\n"
               "</busconfig>\n";
    }

    // The daemon prints its address and then its process id, one line each, and the reads below
    // depend on that order. Because of --fork the started command exits once the bus is up, so
    // pclose does not wait for the bus itself.
    void StartBus(const std::filesystem::path& config)
    {
        const std::string command =
            "dbus-daemon --config-file=" + config.string() + " --fork --print-address=1 --print-pid=1";
        FILE* bus = popen(command.c_str(), "r");
        char line[512] = {};
        std::string address;
        if (bus && std::fgets(line, sizeof line, bus))
            address = line;
        if (bus && std::fgets(line, sizeof line, bus))
            _busPid = std::atoi(line);
        if (bus)
            pclose(bus);
        // fgets keeps the line's end, which would otherwise become part of the address.
        while (!address.empty() && address.back() == '\n')
            address.pop_back();
        if (address.empty() || _busPid <= 0) {
            _missing = "a private session bus could not be started";
            // Zero marks that there is no bus: the constructor then starts no keyring, and the
            // destructor sends no signal. To kill, 0 or a negative number would mean a group of
            // processes.
            _busPid = 0;
            return;
        }
        if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
            _hadAddress = true;
            // The text is copied before setenv, since the pointer from getenv need not stay valid
            // once the environment changes.
            _previousAddress = previous;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    // StartBus must have set the bus address already, because the daemon and the query that waits
    // for it inherit it from this process.
    void StartKeyring()
    {
        const std::string home = _home.Path().string();
        const std::string command = "env HOME=" + home + " XDG_RUNTIME_DIR=" + home + "/run XDG_DATA_HOME=" + home +
                                    "/data gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1";
        // With --unlock the daemon reads the keyring's password from its standard input, hence a
        // pipe for writing.
        FILE* keyring = popen(command.c_str(), "w");
        if (!keyring) {
            _missing = "the keyring daemon could not be started";
            return;
        }
        std::fputs("test-keyring-password", keyring);
        // Closing the pipe ends the password's input and waits for the command to return. The name
        // may still be unclaimed then, so the wait below is needed as well.
        pclose(keyring);
        if (!WaitUntilServing())
            _missing = "the keyring daemon did not come up on the private bus";
    }

    // Members are destroyed after the destructor's body, so the folder object still exists when
    // the bus is told to stop.
    TemporaryFolder _home;
    pid_t _busPid = 0;
    // Tells a variable that was set but empty from one that was not set at all.
    bool _hadAddress = false;
    std::string _previousAddress;
    std::string _missing;
};

class SecretsTest : public EngineTest {
protected:
    void TearDown() override
    {
        Secrets::Reset();
        // The preference is shared by the whole process, and the first test expects Memory without
        // asking for it.
        Secrets::SetPreferred(Secrets::Keeper::Memory);
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(SecretsTest, KeptInMemoryForTheRunAndForgottenAfterIt)
{
    ASSERT_EQ(Secrets::Current(), Secrets::Keeper::Memory);
    Secrets::Set("token", "t-123");
    EXPECT_EQ(Secrets::Get("token"), "t-123");
    EXPECT_TRUE(Secrets::HasKey("token"));
    Secrets::Set("token", "");
    EXPECT_FALSE(Secrets::HasKey("token"));

    Secrets::Set("token", "t-456");
    // Memory is the only keeper here, so the value must be gone after the reset.
    Secrets::Reset();
    EXPECT_EQ(Secrets::Get("token"), "");
}

// Without a service the values still serve the run; the one warning names the trouble and never a value.
TEST_F(SecretsTest, NoServiceFallsBackToMemory)
{
    const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string kept = previous ? previous : "";
    // Nothing listens at this path inside the test's data folder, so connecting to the service
    // fails.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (DataFolder() / "no-bus").string()).c_str(), 1);
    Secrets::SetPreferred(Secrets::Keeper::Service);
    Secrets::Reset();

    Secrets::Set("password", "Hunter2Hunter2");
    // Current names the keeper really in use, not the preferred one.
    EXPECT_EQ(Secrets::Current(), Secrets::Keeper::Memory);
    EXPECT_EQ(Secrets::Get("password"), "Hunter2Hunter2");
    const std::vector<std::string> warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    // Looking for half of the password also catches a warning that quotes only a part of it.
    EXPECT_THAT(warnings[0], testing::Not(testing::HasSubstr("Hunter2")));

    if (previous)
        setenv("DBUS_SESSION_BUS_ADDRESS", kept.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

// A value outlives the run in the keyring, belongs to its data folder, and "" removes it.
TEST_F(SecretsTest, KeyringKeepsValuesAcrossRunsForTheirDataFolder)
{
    // Made before the Reset below, so that the store connects to the private bus.
    PrivateKeyring keyring;
    if (!keyring.Missing().empty())
        GTEST_SKIP() << "No keyring for this test: " << keyring.Missing();
    Secrets::SetPreferred(Secrets::Keeper::Service);
    Secrets::Reset();

    Secrets::Set("auth_token", "token-of-the-keyring");
    // Had the store fallen back to memory, the next Reset would lose the value, and the check
    // after it would blame the wrong thing.
    ASSERT_EQ(Secrets::Current(), Secrets::Keeper::Service);
    Secrets::Reset();
    EXPECT_EQ(Secrets::Get("auth_token"), "token-of-the-keyring");

    const std::filesystem::path home = Files::PersistentDataPath();
    {
        TemporaryFolder otherProfile;
        Files::SetPersistentDataPath(otherProfile.Path());
        Secrets::Reset();
        EXPECT_EQ(Secrets::Get("auth_token"), "");
        // The path is put back before the block ends, while otherProfile still exists.
        Files::SetPersistentDataPath(home);
    }

    Secrets::Reset();
    Secrets::Set("auth_token", "");
    // Without this reset, the empty answer could come from the running store rather than from the
    // keyring.
    Secrets::Reset();
    EXPECT_EQ(Secrets::Get("auth_token"), "");
    EXPECT_EQ(Secrets::Current(), Secrets::Keeper::Service);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // The local keyring is destroyed when this body ends, which is before TearDown, so the store
    // is reset here while the private bus is still up.
    Secrets::Reset();
}

} // namespace engine::test
