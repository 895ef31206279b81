/*
 * Checks what the account configuration keeps, where it keeps it and how it translates slots,
 * status codes and server addresses. Ordinary values go through Preferences, while the password
 * and the token are looked for in the data folder and must be absent there. The storage tests
 * write through one path and read back through another, with Preferences::Reset or
 * Preferences::Save in between.
 */
#include "frontend/cloud/CloudAccountConfig.h"

#include "engine/core/Build.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Secrets.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace Zelk {
namespace {

using engine::Preferences;

using CloudAccountConfigTest = engine::test::EngineTest;

TEST_F(CloudAccountConfigTest, AFirstStartWritesTheDefaultsToTheFile)
{
    const CloudAccountConfig config;
    // The keys are still there after the reset, so constructing the config was enough to store the
    // defaults; no setter was called.
    Preferences::Reset();
    EXPECT_TRUE(Preferences::HasKey("email"));
    // The fallbacks "none" and -1 differ from the defaults, so an empty text and a 0 can only be
    // stored values.
    EXPECT_EQ(Preferences::GetString("email", "none"), "");
    EXPECT_EQ(Preferences::GetInt("eula_version", -1), 0);
    EXPECT_EQ(Preferences::GetInt("eula_need_accept"), 1);
    EXPECT_EQ(config.Password(), "");
    EXPECT_EQ(config.AuthToken(), "");
}

TEST_F(CloudAccountConfigTest, StoredValuesSurviveANewConfig)
{
    {
        // The block destroys this config before the second one is made, so the values must come
        // from storage and not from the object.
        CloudAccountConfig config;
        config.SetEmail("ann@example.org");
        config.SetEulaVersion(4);
        config.SetEulaNeedAccept(0);
        config.SetPassword("Secret12");
    }
    Preferences::Reset();
    const CloudAccountConfig again;
    EXPECT_EQ(again.Email(), "ann@example.org");
    EXPECT_EQ(again.EulaVersion(), 4);
    EXPECT_EQ(again.EulaNeedAccept(), 0);
    EXPECT_EQ(again.Password(), "Secret12");
}

// The password and the token belong to the secret store alone: no file of the data folder may hold them.
TEST_F(CloudAccountConfigTest, NeitherPasswordNorTokenReachesAFile)
{
    CloudAccountConfig config;
    config.SetEmail("ann@example.org");
    config.SetPassword("PassWord4Zelk");
    config.SetAuthToken("token-7f3a9");
    Preferences::Save();

    // Reading both values back shows that the setters kept them. Without this, the file search
    // below would also pass for setters that do nothing.
    EXPECT_EQ(config.Password(), "PassWord4Zelk");
    EXPECT_EQ(config.AuthToken(), "token-7f3a9");
    for (const std::filesystem::path& file : engine::Files::ListRecursively(DataFolder())) {
        const std::string bytes = engine::Files::Read(file);
        EXPECT_EQ(bytes.find("PassWord4Zelk"), std::string::npos) << file;
        EXPECT_EQ(bytes.find("token-7f3a9"), std::string::npos) << file;
    }
}

TEST_F(CloudAccountConfigTest, SlotTablesAndStatusTexts)
{
    const CloudAccountConfig config;
    // Slot numbers count down from -3 while the names count up from 0, so -4 belongs to
    // cloud_slot_1 because -3 - (-4) = 1.
    for (const auto& [number, name] : {std::pair{-3, "cloud_slot_0"}, {-4, "cloud_slot_1"}, {-5, "cloud_slot_2"}}) {
        EXPECT_EQ(config.SaveCloudSlot(number), name);
        EXPECT_EQ(config.SaveSlot(name), number);
        EXPECT_TRUE(config.IsValidSlot(number));
    }
    // -2 and -6 lie just outside the range of -5 to -3. 0 must be invalid as well, since SaveSlot
    // returns it for an unknown name.
    for (const int number : {-2, -6, 0, 3}) {
        EXPECT_EQ(config.SaveCloudSlot(number), "") << number;
        EXPECT_FALSE(config.IsValidSlot(number)) << number;
    }
    EXPECT_EQ(config.SaveSlot("cloud_slot_3"), 0);
    // The lookup is case-sensitive: a capital C is enough to make the name unknown.
    EXPECT_EQ(config.SaveSlot("Cloud_slot_0"), 0);
    EXPECT_EQ(config.GetSlotIds(), (std::vector{-3, -4, -5}));
    const auto pending = config.GetCloudSlotsToUpdateTemplate();
    // The size is asserted first because the next line reads index 2.
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[2], (std::pair<std::string, bool>{"cloud_slot_2", false}));

    EXPECT_EQ(config.GetLocalizationKeyFromStatusCode(CloudStatusCode::SaveIsEmpty), "cloud.save.not_found");
    EXPECT_EQ(config.GetLocalizationKeyFromStatusCode(CloudStatusCode::SaveNotFound), "cloud.save.not_found");
    EXPECT_EQ(config.GetLocalizationKeyFromStatusCode(CloudStatusCode::NeedReSyncSave), "cloud.msg.error");
    EXPECT_EQ(config.GetLocalizationKeyFromStatusCode(CloudStatusCode::ConnectionTimeoutError),
              "cloud.msg.connection_timeout");
}

TEST_F(CloudAccountConfigTest, ServerAddressesComeFromTheEnvironment)
{
    // Set before the config is made, and with a closing slash that the config has to drop, so that
    // a path can be joined to the address with a slash of its own.
    setenv("ZELK_CLOUD_URL", "https://saves.example.org/", 1);
    // Removes a value that the surrounding environment may hold, which would otherwise show up as
    // the test server's address.
    unsetenv("ZELK_CLOUD_TEST_URL");
    const CloudAccountConfig config;
    EXPECT_EQ(config.CloudUrlProd(), "https://saves.example.org");
    EXPECT_EQ(config.CloudUrlQa(), "");
    // A development build starts on the test server, a release on the real one.
    EXPECT_EQ(config.DefaultCloudUrl(), engine::IsDevelopmentBuild() ? "" : "https://saves.example.org");
    unsetenv("ZELK_CLOUD_URL");
}

} // namespace
} // namespace Zelk
