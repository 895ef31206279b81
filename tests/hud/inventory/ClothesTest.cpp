/*
 * Checks that a mask can give the wearer another body and that the own body comes back when the
 * mask goes. The fixture writes four masks and places a scene object named Hero; a test sets the
 * mask on the hero's record with Wear, then calls Dress to apply it and run the frames. A change
 * of body replaces the scene object, so the helpers look the hero up by name at each use and keep
 * no reference to it.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "hud/inventory/BodyClothes.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk {
namespace {

/// A man in the camp's body, and masks that are clothes of other bodies, or of none, or of one that cannot be made.
class ClothesTest : public test::GameTest {
protected:
    ClothesTest()
    {
        // The male and the female body have different names, so the first test can tell which one
        // was picked: the hero must end as BaseMale11_Op.
        WriteContent("Entities/Uniform/DiverSuit.asset.json", R"({"class": "UniformProto", "UniformType": "Mask",
            "ClothesForMale": "Entities/Creature/BaseMale11_Op", "ClothesForFemale": "Entities/Creature/BaseFemale6_Op"})");
        WriteContent("Entities/Uniform/RangerSuit.asset.json", R"({"class": "UniformProto", "UniformType": "Mask",
            "ClothesForMale": "Entities/Creature/BaseMale11_Ranger"})");
        WriteContent("Entities/Uniform/Scarf.asset.json", R"({"class": "UniformProto", "UniformType": "Mask"})");
        for (const char* name : {"DiverSuit", "RangerSuit", "Scarf", "GhostSuit"})
            WriteContent(std::string("Entities/Uniform/") + name + ".template.json",
                         R"({"template": "Entities/Uniform/DustMask"})");
        // Nobody is a body that the fixture does not write; the error expected in the last test
        // names this path.
        WriteContent("Entities/Uniform/GhostSuit.asset.json", R"({"class": "UniformProto", "UniformType": "Mask",
            "ClothesForMale": "Entities/Creature/Nobody"})");

        const Shared<CreatureProto> own = LoadPrototype<CreatureProto>("Entities/Creature/", "BaseMale11");
        const Ref<SceneObject> body = engine::Instantiate(*own->Template());
        body->SetName("Hero");
        // A place away from the origin, so that a new body left at the default position would fail
        // the position check.
        body->GetTransform().SetPosition(Vector3(6, 0, 10));
        const Shared<Character> record = test::MakeCharacter(Character::CharacterCaps::TeamMate);
        record->SetCreatureProto(own);
        // The carried scarf and the key "met" are there to show that the contents of the record
        // outlive the change of body.
        record->GetInventory().Add(LoadPrototype<ItemProto>("Entities/Uniform/", "Scarf")->CreateEntity().As<Item>());
        record->AddKeyValue("met", "yes");
        body->GetComponent<CharacterComponent>()->SetEntity(record);
        RunFrames();
    }

    static Ref<CharacterComponent> Hero()
    {
        const Ref<SceneObject> object = engine::Scene::Find("Hero");
        return object ? object->GetComponent<CharacterComponent>() : nullptr;
    }
    static Character& Record() { return *Hero()->GetCharacter(); }
    static std::string Body() { return Record().creatureProto()->Name(); }

    // Changes just the record; the body follows at the next Dress. An empty name takes the mask
    // off.
    static void Wear(std::string_view mask)
    {
        Record().Mask =
            mask.empty() ? nullptr : LoadPrototype<ItemProto>("Entities/Uniform/", mask)->CreateEntity().As<Uniform>();
    }

    /// Dresses the hero as the mask says, and lets the old object go.
    bool Dress()
    {
        // The answer is taken before the frames run. Those frames let the replaced object go, so
        // that a reference to it reads as empty.
        const bool changed = InvalidateClothesOf(*Hero());
        RunFrames();
        return changed;
    }
};

TEST_F(ClothesTest, ClothesGiveTheirBodyAndTakingThemOffGivesTheOwnBack)
{
    const Ref<SceneObject> before = &Hero()->GetSceneObject();
    Wear("DiverSuit");
    EXPECT_TRUE(Dress());
    EXPECT_FALSE(before) << "the old object is gone";
    EXPECT_EQ(Body(), "BaseMale11_Op");
    // The key holds the name of the own body while another one is worn, and it is gone once the
    // own body is back.
    EXPECT_EQ(Record().GetValue("__CLOTHES"), "BaseMale11");
    EXPECT_EQ(Record().GetValue("met"), "yes");
    EXPECT_EQ(Record().GetInventory().Count(), 1) << "what it carries comes along";
    ASSERT_TRUE(Record().Mask);
    EXPECT_EQ(Record().Mask->Prototype()->Name(), "DiverSuit");
    EXPECT_EQ(Hero()->GetTransform().Position(), Vector3(6, 0, 10));
    EXPECT_FALSE(Dress()) << "the clothes' body is worn already";

    // From one suit straight to the next: the worn body is BaseMale11_Op by now, and the key must
    // still say BaseMale11.
    Wear("RangerSuit");
    EXPECT_TRUE(Dress());
    EXPECT_EQ(Body(), "BaseMale11_Ranger");
    EXPECT_EQ(Record().GetValue("__CLOTHES"), "BaseMale11") << "the way back is to the own body";

    Wear("Scarf");
    EXPECT_TRUE(Dress());
    EXPECT_EQ(Body(), "BaseMale11");
    EXPECT_FALSE(Record().HasKey("__CLOTHES"));
    EXPECT_FALSE(Dress()) << "a mask without clothes changes nothing";
}

TEST_F(ClothesTest, ClothesWhoseBodyCannotBeMadeLeaveTheCharacterAsItWas)
{
    Wear("GhostSuit");
    EXPECT_FALSE(Dress());
    EXPECT_EQ(Body(), "BaseMale11");
    EXPECT_FALSE(Record().HasKey("__CLOTHES"));
    // Taking the errors here leaves the check after the next Dress with just what that call adds.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Entities/Creature/Nobody")));
    EXPECT_FALSE(Dress());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "said once";
}

} // namespace
} // namespace Zelk
