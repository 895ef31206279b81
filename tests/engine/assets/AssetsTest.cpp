/*
 * Writes small JSON assets into a temporary content folder and checks how Assets finds, shares,
 * refuses and releases them. The fixture registers two asset classes and three files that refer to
 * each other, so a single load pulls in others. Later tests cover paths that point outside the
 * content root, damaged files, delayed loads, and bundles whose assets refer to loose content.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Type.h"
#include "support/EngineTest.h"

#include <cstdlib>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Cargo : Asset {
    int weight = 0;
    int price = 0;
    Shared<Cargo> tradedFor;

    static void Describe(Type<Cargo>& type)
    {
        type.Field("weight", &Cargo::weight).Field("price", &Cargo::price).Field("tradedFor", &Cargo::tradedFor);
    }
};

struct FineCargo : Cargo {};

class AssetsTest : public test::EngineTest {
protected:
    AssetsTest()
    {
        // The classes must be registered before the first load, because the files name them by
        // text in "class".
        Types::Register<Cargo, FineCargo>();
        // Salt and Tea name each other, so loading either one has to cope with a circle of
        // references.
        WriteContent("Cargo/Salt.asset.json",
                     R"({"class": "Cargo", "weight": 5, "price": 1, "tradedFor": "Cargo/Tea"})");
        WriteContent("Cargo/Tea.asset.json",
                     R"({"class": "FineCargo", "base": "Cargo/Sack", "price": 9, "tradedFor": "Cargo/Salt"})");
        WriteContent("Cargo/Sack.asset.json", R"({"class": "Cargo", "weight": 2})");
    }
};

TEST_F(AssetsTest, OnePathGivesOneObjectWhileAnyoneHoldsIt)
{
    const Shared<Cargo> salt = Assets::Load<Cargo>("Cargo/Salt");
    // Following the circle from Salt to Tea and back must end at the very same object, not at a
    // second copy.
    EXPECT_EQ(salt->tradedFor->tradedFor, salt);
    // Tea sets no weight itself; the 2 comes from Cargo/Sack, which it names as its base.
    EXPECT_EQ(salt->tradedFor->weight, 2);
    EXPECT_EQ(Assets::Load<FineCargo>("Cargo/Tea"), salt->tradedFor);
    // Salt exists but is a plain Cargo, so asking for the derived class gives null.
    EXPECT_FALSE(Assets::Load<FineCargo>("Cargo/Salt"));
    EXPECT_EQ(Assets::LoadAll<Cargo>("Cargo").size(), 3u);

    // A Ref does not keep its asset alive, so the sack may be released while salt, held by a
    // Shared, must stay.
    const Ref<Cargo> sack = Assets::Load<Cargo>("Cargo/Sack");
    Assets::ReleaseUnused();
    EXPECT_FALSE(sack);
    EXPECT_EQ(Assets::Load<Cargo>("Cargo/Salt"), salt);
}

TEST_F(AssetsTest, ANameNeverLeavesTheRoot)
{
    WriteContent("Note.json", "{}");
    Files::Write(DataFolder() / "Secret.json", "{}");
    EXPECT_TRUE(Assets::Load<TextAsset>("Note"));
    // The first two paths name a file that exists outside the root. The last would resolve to
    // Note, which is inside, but is refused for its ".." step all the same.
    for (const std::string& path :
         {(DataFolder() / "Secret").string(), "../" + (DataFolder().filename() / "Secret").string(),
          std::string("Cargo/../Note")})
        EXPECT_FALSE(Assets::Load<TextAsset>(path)) << path;
    EXPECT_TRUE(Assets::LoadAll<TextAsset>(DataFolder().string()).empty());
}

TEST_F(AssetsTest, ADamagedFileIsReportedOnceAndALaterLoadArrivesNextFrame)
{
    // The JSON breaks off after "weight", so the file is found but cannot be parsed.
    WriteContent("Cargo/Wet.asset.json", R"({"class": "Cargo", "weight": )");
    const auto wet = Assets::LoadLater<Cargo>("Cargo/Wet");
    const auto sack = Assets::LoadLater<Cargo>("Cargo/Sack");
    EXPECT_FALSE(sack.IsDone());
    RunFrames(1);
    EXPECT_EQ(sack.Result()->Name(), "Sack");
    EXPECT_FALSE(wet.Result());
    EXPECT_FALSE(Assets::Load<Cargo>("Cargo/Wet"));
    // Cargo/Wet was requested twice, by LoadLater and by Load, yet only one error is expected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cargo/Wet.asset.json")));
}

TEST_F(AssetsTest, ABundleIsATarArchive)
{
    const test::TemporaryFolder folder;
    folder.Write("in/bundle.json", R"({"assets/resources/cargo/rum.asset": "Cargo/Rum.asset.json"})");
    folder.Write("in/Cargo/Rum.asset.json", R"({"class": "Cargo", "tradedFor": "Cargo/Sack"})");
    const std::filesystem::path archive = folder.Path() / "rum.tar";
    // This runs the system's tar command. Because "." is packed from inside the folder, the entry
    // names begin with "./", while bundle.json names its files without that prefix.
    ASSERT_EQ(
        std::system(
            ("tar --format=ustar -cf " + archive.string() + " -C " + (folder.Path() / "in").string() + " .").c_str()),
        0);

    const Shared<AssetBundle> bundle = AssetBundle::Open(archive);
    const Shared<Cargo> rum = bundle->Load("assets/resources/cargo/rum.asset").As<Cargo>();
    // Unloading the bundle must not take away an asset that is still held; rum and its link to the
    // loose Sack are read afterwards.
    bundle->Unload();
    EXPECT_EQ(rum->Name(), "Rum");
    EXPECT_EQ(rum->tradedFor->weight, 2);

    EXPECT_FALSE(AssetBundle::Open(folder.Write("junk.tar", std::string(2000, 'x'))));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("junk.tar")));
}

} // namespace
