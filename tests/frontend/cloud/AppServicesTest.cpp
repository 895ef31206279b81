/*
 * Checks how the services object brings up the account client and the two wrappers around the
 * social kit and the app services, and what the wrappers send. The kits are read through static
 * calls, so a test acts on a service and then looks at the kit's counters or at the list of
 * analytics events. Links are handed to the social kit before Init, because Init is where they are
 * reported.
 */
#include "engine/app/AppServices.h"
#include "engine/scene/Scene.h"
#include "frontend/Launch.h"
#include "frontend/cloud/AppServicesService.h"
#include "frontend/cloud/CloudAccountManager.h"
#include "frontend/cloud/SocialService.h"
#include "game/services/GameServices.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using engine::AnalyticsKit;
using engine::SocialKit;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class AppServicesTest : public engine::test::EngineTest {
protected:
    AppServicesTest() { RegisterGameClasses(); }

    // Flattens the parameters of the link events into one list of name and value pairs, in the
    // order they were sent. Other events, such as login, are left out, so a test can compare the
    // whole list.
    static std::vector<std::pair<std::string, std::string>> SocialEvents()
    {
        std::vector<std::pair<std::string, std::string>> events;
        for (const AnalyticsKit::Event& event : AnalyticsKit::Events())
            if (event.name == Services::SocialService::LinkEvent)
                for (const auto& parameter : event.parameters)
                    events.push_back(parameter);
        return events;
    }
};

// The services object starts the account client, then the two wrappers; with nothing stored, nothing is sent.
TEST_F(AppServicesTest, TheServicesObjectStartsTheClientAndBothWrappers)
{
    const Ref<GameServices> services = GameServices::Create();
    ASSERT_TRUE(services->GetCloudAccountManager());
    EXPECT_EQ(CloudAccountManager::Instance(), services->GetCloudAccountManager());
    EXPECT_FALSE(CloudAccountManager::IsLogged());
    EXPECT_TRUE(SocialKit::IsInitialized());
    EXPECT_EQ(SocialKit::Activations(), 1);
    // An ASSERT ends the test here on a null service, before the next line calls through it.
    ASSERT_TRUE(services->GetAppServicesService());
    EXPECT_TRUE(services->GetAppServicesService()->IsReady());
    EXPECT_THAT(SocialEvents(), IsEmpty()) << "No link opened the game";
    // The login event shows that analytics did record something, so the empty list above means no
    // link event and not a silent kit.
    EXPECT_EQ(AnalyticsKit::Events().back().name, "login");
}

TEST_F(AppServicesTest, OnlyALinkWithAnAddressIsReported)
{
    const Ref<Services::SocialService> social =
        engine::Scene::Create("Services")->AddComponent<Services::SocialService>();
    // Only the address is empty. The other two fields are filled, so they alone must not cause a
    // report.
    SocialKit::SetLaunchLink({"", "mail", "https://zelk.example.org/camp"});
    social->Init();
    EXPECT_THAT(SocialEvents(), IsEmpty());

    SocialKit::SetLaunchLink({"https://zelk.example.org/open", "mail", "https://zelk.example.org/camp"});
    social->Init();
    // The first Init counts too: it activated the app although it reported no link.
    EXPECT_EQ(SocialKit::Activations(), 2) << "an initialised kit activates the app again";
    EXPECT_THAT(SocialEvents(), ElementsAre(Pair("url", "https://zelk.example.org/open"), Pair("ref", "mail"),
                                            Pair("targetUrl", "https://zelk.example.org/camp")));
}

TEST_F(AppServicesTest, TheAppServicesBecomeReadyAndSayWhoAsked)
{
    const Ref<Services::AppServicesService> app =
        engine::Scene::Create("Services")->AddComponent<Services::AppServicesService>();
    // Starts empty, so a callback that was not called differs from one called with false. No frame
    // runs before the check, so the answer has to come within Init.
    std::optional<bool> heard;
    app->Init(engine::Action<bool>([&heard](bool ready) { heard = ready; }));
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(app->IsReady());

    const Ref<Services::SocialService> social =
        engine::Scene::Create("Social")->AddComponent<Services::SocialService>();
    social->Login();
    EXPECT_THAT(TakeInfos(), testing::Contains("User cancelled login"));
}

} // namespace
} // namespace Zelk
