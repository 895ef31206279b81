/*
 * Checks the order in which registered bundles, assets with an address and built-in content answer
 * a load. The fixture writes three small texts, and its loading helper gathers whatever the
 * callback receives in one vector, so a test can compare the order of arrival as a single string.
 * ResourceManager is used through static calls and keeps its bundles and loaded assets between
 * them, so the fixture's destructor clears both. Assets with an address reach the callback when
 * RunFrames runs, the others during the call itself. A short last test covers the conversion of
 * project paths.
 */
#include "foundation/resources/ResourceManager.h"

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "foundation/resources/RefUtils.h"
#include "support/EngineTest.h"

namespace Zelk {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Texts = std::vector<Shared<TextAsset>>;

// Ends each text with a semicolon and writes a missing asset as null, so order, count and failures
// show in one comparison: eel followed by an empty pointer gives "eel;null;".
std::string Joined(const Texts& assets)
{
    std::string joined;
    for (const Shared<TextAsset>& asset : assets)
        joined += (asset ? asset->Text() : "null") + ";";
    return joined;
}

class ResourceManagerTest : public test::EngineTest {
protected:
    ResourceManagerTest()
    {
        WriteContent("Tables/Eel.json", "eel");
        WriteContent("Tables/Pike.json", "pike");
        WriteContent("Levels/Pan.json", "pan");
    }

    ~ResourceManagerTest() override
    {
        ResourceManager::Reset();
        ResourceManager::ReleaseAllAddressables(ResourceManager::AddressableKind::Dynamic);
    }

    /// Takes the texts by their paths in lower case.
    static Shared<AssetBundle> AddBundle(const std::map<std::string, std::string>& texts)
    {
        std::map<std::string, std::string> files;
        std::vector<std::pair<std::string, std::string>> manifest;
        // The manifest leads from the project path to the file: levels/pan is listed as
        // assets/resources/levels/pan.json and points to levels/pan.json.
        for (const auto& [path, text] : texts) {
            files[path + ".json"] = text;
            manifest.emplace_back("assets/resources/" + path + ".json", path + ".json");
        }
        auto bundle = MakeShared<AssetBundle>(files, manifest);
        ResourceManager::AddBundle("Extra", bundle);
        return bundle;
    }

    // Returns true when the asset is still to come and false when the callback has already run.
    // Another owner changes whose lifetime guards the callback; the result still lands in this
    // fixture's vector.
    bool LoadAsync(std::string_view path, Object* owner = nullptr)
    {
        const auto keep = [this](const Shared<TextAsset>& asset) { delivered.push_back(asset); };
        return ResourceManager::LoadAsync<TextAsset>(path, ".json", {owner ? owner : this, keep});
    }

    Texts delivered;
};

TEST_F(ResourceManagerTest, TheFirstBundleThatHoldsAnAssetDecides)
{
    const auto first = AddBundle({{"levels/pan", "first"}});
    AddBundle({{"levels/pan", "second"}});
    // Levels/Pan has an address, but the bundle answers before it, so the callback runs within the
    // call and "first" is already stored when the bundle is removed.
    EXPECT_FALSE(LoadAsync("Levels/Pan"));
    ResourceManager::RemoveBundle(first, true);
    delivered.push_back(ResourceManager::Load<TextAsset>("Levels/Pan", ".json"));
    delivered.push_back(ResourceManager::LoadAsync<TextAsset>("Tables/Eel", ".json").Result());
    RunFrames();
    EXPECT_EQ(Joined(delivered), "first;second;eel;");

    EXPECT_FALSE(ResourceManager::Load<Template>("Levels/Pan", ".json"));
    ResourceManager::AddBundle("Broken", Shared<AssetBundle>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a Template"), HasSubstr("rebuild bundle:Broken")));
}

TEST_F(ResourceManagerTest, BundlesReplaceAndExtendAFolder)
{
    AddBundle({{"tables/carp", "carp"}, {"tables/eel", "new eel"}, {"levels/pan", "elsewhere"}});
    // The eel from the bundle takes the place of the built-in one, carp is appended, and the text
    // from the other folder stays out.
    EXPECT_EQ(Joined(ResourceManager::LoadAll<TextAsset>("Tables", ".json")), "new eel;pike;carp;");
}

TEST_F(ResourceManagerTest, OnlyAssetsWithAnAddressComeLater)
{
    EXPECT_TRUE(LoadAsync("Levels/Pan"));
    // A missing asset is also announced as coming later; the failure shows as a null delivery
    // after the frame.
    EXPECT_TRUE(LoadAsync("Levels/Missing"));
    EXPECT_FALSE(LoadAsync("Tables/Eel"));
    EXPECT_EQ(Joined(delivered), "eel;");
    RunFrames();
    EXPECT_EQ(Joined(delivered), "eel;pan;null;");

    EXPECT_EQ(ResourceManager::GetAddressablePath("UI", ".png"), "Assets/UI.png");
    EXPECT_EQ(ResourceManager::GetAddressablePath("Particles/Dust", ".mat"), "Assets/Graphics/Particles/Dust.mat");
    EXPECT_EQ(ResourceManager::GetAddressablePath("/UI/Map", ".png"), "");
}

TEST_F(ResourceManagerTest, AnAssetStaysUntilEveryDeliveryIsReleased)
{
    LoadAsync("Levels/Pan");
    LoadAsync("Levels/Pan");
    RunFrames();
    const Ref<Asset> asset = delivered.at(0);
    // The vector's shared pointers would keep the asset alive by themselves, so they go before the
    // releases are counted. Two loads need two releases.
    delivered.clear();

    ResourceManager::Release(SharedFrom(asset.Get()), true);
    EXPECT_TRUE(asset);
    ResourceManager::Release(SharedFrom(asset.Get()), true);
    EXPECT_FALSE(asset);
}

TEST_F(ResourceManagerTest, ALoadForADeadOwnerIsHeldUntilAllAreReleased)
{
    // The temporary owner dies at the end of this statement, before the frame that would deliver
    // to it.
    LoadAsync("Levels/Pan", std::make_unique<Object>().get());
    RunFrames();
    EXPECT_THAT(delivered, IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("dead object, with resource at Levels/Pan of type TextAsset")));

    const Ref<Asset> asset = ResourceManager::Load("Levels/Pan", ".json");
    ResourceManager::Release(SharedFrom(asset.Get()), false);
    EXPECT_TRUE(asset);
    ResourceManager::ReleaseAllAddressables(ResourceManager::AddressableKind::Dynamic);
    EXPECT_FALSE(asset);
}

TEST_F(ResourceManagerTest, TheSteppedFormListsEverySourceAndFallsBackOnTheBuiltInOne)
{
    // The using declaration makes the inherited StartRoutine public, so the test can start the
    // loads on a component.
    struct Runner : Component {
        using Component::StartRoutine;
    };
    AddBundle({{"levels/pan", "bundled"}});
    const Ref<SceneObject> object = Build("{}");
    const Ref<Runner> runner = object->AddComponent<Runner>();
    // The routines fill these pairs over the following frames, so the pairs must outlive them.
    ResourceManager::Pair<Texts, bool> level;
    ResourceManager::Pair<Texts, bool> table;

    runner->StartRoutine(ResourceManager::LoadAsync<TextAsset>("Levels/Pan", ".json", level));
    runner->StartRoutine(ResourceManager::LoadAsync<TextAsset>("Tables/Eel", ".json", table));
    RunFrames(2);

    EXPECT_EQ(Joined(level.First), "bundled;pan;");
    EXPECT_TRUE(level.Second);
    EXPECT_EQ(Joined(table.First), "eel;");
    EXPECT_FALSE(table.Second);
}

TEST(RefUtilsTest, ConvertsProjectPathsToResourcePaths)
{
    // Only the last extension is cut, so "Rod.v2.asset" keeps its ".v2". A path outside Resources
    // or without an extension gives back the fallback.
    EXPECT_EQ(RefUtils::ConvertAssetPathToResPath("Assets/Resources/Items/Rod.v2.asset", "old"), "Items/Rod.v2");
    EXPECT_EQ(RefUtils::ConvertAssetPathToResPath("Assets/Items/Rod.asset", "old"), "old");
    EXPECT_EQ(RefUtils::ConvertAssetPathToResPath("Assets/Resources/Items/Rod", "old"), "old");
}

} // namespace
} // namespace Zelk
