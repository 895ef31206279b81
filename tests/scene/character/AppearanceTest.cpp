/*
 * Checks how a character's looks and equipment turn into models, materials and animation sets on
 * the game's bodies. A test typically builds a person, changes fields on the Character and then
 * calls the matching Init or Invalidate method, because changing the data alone does not redraw
 * anything. Results are read from the children of the skeleton's link bones, from renderer
 * materials or from the animator's controller. Clothing appears within the call, whereas weapons
 * and their controllers are given a few frames. The last test dresses two people completely and
 * draws them.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/resources/ResourceManager.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/WeaponLink.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {
namespace {

using Hair = Character::Hair;
using Beard = Character::Beard;
using Skin = Character::Skin;

/// A person of one of the game's bodies, dressed in nothing yet.
class AppearanceTest : public GameTest {
protected:
    // The body name selects both the scene template and the creature prototype, which share a
    // folder. The new character replaces the one in `character`, so a test with several people
    // must finish with one before making the next. Nothing is put on yet: the test calls
    // InitAppearance or an Invalidate method itself.
    Ref<CharacterComponent> MakePerson(std::string_view body = "BaseMale11")
    {
        const Ref<SceneObject> object = Build(fmt::format(R"({{"template": "Entities/Creature/{}"}})", body));
        if (!object)
            return nullptr;
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        character = MakeCharacter();
        // Set before SetEntity, so the component already finds the creature's prototype when it
        // receives the character.
        character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", body));
        person->SetEntity(character);
        return person;
    }

    template<class T>
    static Shared<T> Make(std::string_view folder, std::string_view name)
    {
        // Follows the same route as the game: the prototype creates the entity, which is then
        // cast. T has to fit the class that the prototype creates.
        return LoadPrototype<EntityProto>(folder, name)->CreateEntity().template As<T>();
    }

    // Takes a pointer to a skeleton field, so one helper serves every link. The skeleton and that
    // link must both be set, since neither is checked.
    static SceneObject& Bone(CharacterComponent& person, Ref<Transform> CharacterSkeleton::*link)
    {
        return ((*person.GetSkeleton()).*link)->GetSceneObject();
    }

    static std::vector<std::string> ChildNames(const SceneObject& bone)
    {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : bone.Children())
            names.push_back(child->Name());
        return names;
    }

    static std::string BodyMaterial(const CharacterComponent& person)
    {
        // Reads the first skinned renderer found below the person. Tests use it before anything is
        // worn, when that renderer is the body's own.
        const auto body = person.GetSceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
        return body ? body->SharedMaterial()->Name() : "";
    }

    Shared<Character> character;
};

// The range check compares enumerators, so it relies on the styles of each body standing together
// in the enum, from `least` to `most`.
struct HairDraw {
    std::string_view body;
    Hair least;
    Hair most;
    bool hasBeard;
};

void PrintTo(const HairDraw& draw, std::ostream* out)
{
    *out << draw.body;
}

class HairDrawTest : public AppearanceTest, public testing::WithParamInterface<HairDraw> {};

TEST_P(HairDrawTest, UnsetLooksAreDrawnForTheBodyAndKept)
{
    // Several seeds are tried because a single draw might land in range by luck.
    for (int seed = 0; seed < 12; ++seed) {
        Random::Seed(seed);
        const Ref<CharacterComponent> person = MakePerson(GetParam().body);
        ASSERT_TRUE(person);
        // The new character's looks are still unset here, so this first call draws them and the
        // second one further down must keep them.
        person->InitAppearance();

        EXPECT_GE(character->GetHair(), GetParam().least);
        EXPECT_LE(character->GetHair(), GetParam().most);
        EXPECT_NE(character->GetHairColor(), Character::HairColor::Random);
        EXPECT_NE(character->GetSkin(), Skin::Random);
        // Bodies without a beard's bone never draw one.
        EXPECT_EQ(character->GetBeard() != Beard::Random, GetParam().hasBeard);
        const SceneObject& hair = Bone(*person, &CharacterSkeleton::HairLink);
        // Hairless has no model, so its bone stays empty; every other style hangs exactly one
        // child there.
        EXPECT_EQ(hair.ChildCount(), character->GetHair() == Hair::Hairless ? 0 : 1);

        const Hair drawn = character->GetHair();
        const Skin skin = character->GetSkin();
        person->InitAppearance();
        EXPECT_EQ(character->GetHair(), drawn);
        EXPECT_EQ(character->GetSkin(), skin);
        EXPECT_EQ(hair.ChildCount(), drawn == Hair::Hairless ? 0 : 1) << "the hair is replaced, not added";
        // Removes the person at once, so the next seed starts with a scene free of the last one.
        engine::DestroyImmediate(&person->GetSceneObject());
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, HairDrawTest,
                         testing::Values(HairDraw{"BaseMale11", Hair::Hairless, Hair::Tail, true},
                                         HairDraw{"BaseFemale6", Hair::Girl_Wavy, Hair::Girl_PartedBangs, false}));

TEST_F(AppearanceTest, HairAndBeardTakeTheHairColour)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->SetHair(Hair::Facon);
    character->SetBeard(Beard::Mustache);
    character->SetHairColor(Character::HairColor::Foxy);
    person->InitAppearance();

    // Hair and beard hang on different bones but must share one tint, so the same checks run over
    // both links.
    for (const auto link : {&CharacterSkeleton::HairLink, &CharacterSkeleton::BeardLink}) {
        const SceneObject& bone = Bone(*person, link);
        ASSERT_EQ(bone.ChildCount(), 1);
        const auto renderer = bone.Child(0).GetComponentInChildren<engine::Renderer>();
        ASSERT_TRUE(renderer);
        const Color tint = renderer->SharedMaterial()->MainColor();
        // Foxy is the colour d06b4b, so red is 208 / 255, about 0.816. The tolerance of 0.01
        // allows a difference of about two and a half steps out of 255.
        EXPECT_NEAR(tint.r, 0xd0 / 255.0f, 0.01f);
        EXPECT_NEAR(tint.g, 0x6b / 255.0f, 0.01f);
        EXPECT_NEAR(tint.b, 0x4b / 255.0f, 0.01f);
    }
    // The model carries the name of the enumerator, which shows that the chosen style was loaded
    // and not just any hair.
    EXPECT_THAT(ChildNames(Bone(*person, &CharacterSkeleton::HairLink)), testing::ElementsAre("Facon"));
}

// An empty `before` leaves the material that the template came with; otherwise the body is put
// into that material first. `after` is the material name expected once the skin is applied.
struct SkinCase {
    Skin skin;
    std::string_view before;
    std::string_view after;
};

class SkinMaterialTest : public AppearanceTest, public testing::WithParamInterface<SkinCase> {};

TEST_P(SkinMaterialTest, TheBodyTakesTheMaterialOfItsSkin)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    const auto body = person->GetSceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    // Putting the body into a numbered material first shows that the result does not merely repeat
    // the template's default.
    if (!GetParam().before.empty()) {
        const Shared<engine::Material> start = ResourceManager::Load<engine::Material>(
            fmt::format("Models/Skins/{}", GetParam().before), ResourceManager::EXT_MATERIAL);
        ASSERT_TRUE(start);
        body->SetSharedMaterial(start);
    }
    character->SetSkin(GetParam().skin);
    person->InitAppearance();
    EXPECT_EQ(BodyMaterial(*person), GetParam().after);
}

// The material number is one below the stored value: the table of saved skins has Skin_2 as 3, and
// here the value 10 gives "Male 9".
INSTANTIATE_TEST_SUITE_P(
    Skins, SkinMaterialTest,
    testing::Values(SkinCase{Skin::Skin_1, "", "Male 1"}, SkinCase{Skin::Skin_5, "", "Male 5"},
                    // A skin beyond the named ones, as the draw gives them.
                    SkinCase{static_cast<Skin>(10), "", "Male 9"},
                    // No skin brings back the plain material of a body that wears a numbered one.
                    SkinCase{Skin::NoSkin, "Male 3", "Male"},
                    // A skin whose material is missing leaves the body as it was, or plain when it wore one.
                    SkinCase{Skin::Unique2, "", "Male"}, SkinCase{Skin::Unique2, "Male 4", "Male"}));

// For a refused text, `value` is not compared; the skin must then be 0 and one error must be
// reported.
struct SavedSkin {
    std::string_view text;
    int value;
    bool refused;
};

class SavedSkinTest : public AppearanceTest, public testing::WithParamInterface<SavedSkin> {};

TEST_P(SavedSkinTest, SkinsWithoutANameSurviveASave)
{
    const Shared<Character> saved = MakeCharacter();
    saved->Deserialize(Json::Parse(fmt::format(R"({{"skin": "{}"}})", GetParam().text)));

    const int expected = GetParam().refused ? 0 : GetParam().value;
    EXPECT_EQ(engine::ToInt(saved->GetSkin()), expected);
    EXPECT_EQ(TakeErrors().size(), GetParam().refused ? 1u : 0u);
    if (!GetParam().refused) {
        // Saving must write the same text that was read: a named skin by its name and an unnamed
        // one by its number.
        EXPECT_EQ(Entity::Save(saved)["skin"].AsString(), GetParam().text);
    }
}

// The limit lies between 10, which is accepted, and 11, which is refused. Negative values such as
// Unique4 are saved by name, and an unknown name is refused like a number out of range.
INSTANTIATE_TEST_SUITE_P(Values, SavedSkinTest,
                         testing::Values(SavedSkin{"Skin_2", 3, false}, SavedSkin{"Unique4", -4, false},
                                         SavedSkin{"7", 7, false}, SavedSkin{"10", 10, false},
                                         SavedSkin{"11", 11, true}, SavedSkin{"Pale", 0, true}));

// Items have a lower limit than characters: 4 is kept, while 5 is refused with one error and the
// earlier 4 stays in place.
TEST_F(AppearanceTest, AnItemsDrawnSkinBeyondTheNamedOnesIsKept)
{
    const Shared<Uniform> hat = Make<Uniform>("Entities/Uniform/", "SunHat");
    hat->Deserialize(Json::Parse(R"({"skin": "4"})"));
    EXPECT_EQ(engine::ToInt(hat->skin), 4);
    Json record;
    hat->Serialize(record);
    EXPECT_EQ(record["skin"].AsString(), "4");
    hat->Deserialize(Json::Parse(R"({"skin": "5"})"));
    EXPECT_EQ(engine::ToInt(hat->skin), 4);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// The cap governs the hair and the mask governs the beard. Each is put on and the cap taken off
// again in turn, to show that one does not disturb what the other hides.
TEST_F(AppearanceTest, HeadgearHidesHairAndBeardWhileWorn)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    SceneObject& hair = Bone(*person, &CharacterSkeleton::HairLink);
    SceneObject& beard = Bone(*person, &CharacterSkeleton::BeardLink);

    character->Cap = Make<Uniform>("Entities/Uniform/", "SunHat");
    person->InvalidateCap();
    // The hair is switched off, not removed, so it can come back without being drawn anew when the
    // cap goes.
    EXPECT_FALSE(hair.ActiveSelf());
    EXPECT_TRUE(beard.ActiveSelf());
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::CapLink).ChildCount(), 1);

    character->Mask = Make<Uniform>("Entities/Uniform/", "DustMask");
    person->InvalidateMask();
    EXPECT_FALSE(beard.ActiveSelf());
    EXPECT_NE(character->Mask->skin, SkinItem::Skin::Random) << "the mask's look is settled when it is shown";

    // Clearing the slot is not enough; the call after it removes the model and shows the hair
    // again.
    character->Cap = nullptr;
    person->InvalidateCap();
    EXPECT_TRUE(hair.ActiveSelf());
    EXPECT_FALSE(beard.ActiveSelf());
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::CapLink).ChildCount(), 0);
}

// The expected name is that of the model's own material, with a number added where the look has a
// material of its own.
struct CapLook {
    SkinItem::Skin skin;
    std::string_view material;
};

class CapLookTest : public AppearanceTest, public testing::WithParamInterface<CapLook> {};

TEST_P(CapLookTest, ACapWearsTheMaterialOfItsLook)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->Cap = Make<Uniform>("Entities/Uniform/", "NightGoggles");
    // Set before the cap is shown, since the material is chosen while the model is being put on.
    character->Cap->skin = GetParam().skin;
    person->InvalidateCap();

    const SceneObject& bone = Bone(*person, &CharacterSkeleton::CapLink);
    ASSERT_EQ(bone.ChildCount(), 1);
    const auto renderer = bone.Child(0).GetComponentInChildren<engine::Renderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), GetParam().material);
}

// Looks follow the same offset as skins: the value 4 gives the material numbered 3.
INSTANTIATE_TEST_SUITE_P(Looks, CapLookTest,
                         testing::Values(CapLook{SkinItem::Skin::NoSkin, "BargeCap"},
                                         CapLook{SkinItem::Skin::Skin_1, "BargeCap 1"},
                                         CapLook{SkinItem::Skin::Skin_2, "BargeCap 2"},
                                         CapLook{static_cast<SkinItem::Skin>(4), "BargeCap 3"},
                                         // A look without a material of its own keeps the model's.
                                         CapLook{SkinItem::Skin::Unique1, "BargeCap"}));

// The rod is a plain Item and not a Weapon, yet it must appear in the hand and bring the Melee
// animations with it.
TEST_F(AppearanceTest, AFishingRodIsHeldLikeAClub)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->MainItem[0] = Make<Item>("Entities/Item/", "FishingRod");
    person->InvalidateWeapon(false);
    // The hand's model and the controller are checked only after some frames, which leaves time
    // for them to load.
    RunFrames(2);
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::WeaponLink).ChildCount(), 1);
    EXPECT_EQ(person->GetAnimator()->Controller()->Name(), "Melee");
}

TEST_F(AppearanceTest, AWornModelIsStrippedOfWhatOnlyALooseItemNeeds)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // Doubling the body makes the correction visible: the armour needs a local scale of 1 / 2 =
    // 0.5 to keep its own size under a body scaled by 2.
    person->GetTransform().SetLocalScale(Vector3(2));
    character->Armor = Make<Uniform>("Entities/Uniform/", "SaltLeather");
    person->InvalidateArmor();

    const SceneObject& bone = Bone(*person, &CharacterSkeleton::ArmorLink);
    ASSERT_EQ(bone.ChildCount(), 1);
    const SceneObject& armour = bone.Child(0);
    // The component that ties a loose object to its entity must be gone, or the worn copy would
    // still count as an item lying in the world.
    EXPECT_FALSE(armour.GetComponent<EntityComponent>());
    EXPECT_TRUE(armour.ActiveInHierarchy());
    EXPECT_EQ(armour.GetTransform().LocalPosition(), Vector3(0));
    EXPECT_FLOAT_EQ(armour.GetTransform().LocalScale().x, 0.5f) << "the body's own scale is taken out";
}

struct GenderCase {
    std::string_view body;
    std::string_view kept;
};

class GenderPartsTest : public AppearanceTest, public testing::WithParamInterface<GenderCase> {};

// The coat's model holds separate parts for men and women. The exact match on child names requires
// the other gender's part to be removed, not just hidden.
TEST_P(GenderPartsTest, OnlyThePartsCutForTheWearerStay)
{
    const Ref<CharacterComponent> person = MakePerson(GetParam().body);
    ASSERT_TRUE(person);
    character->Armor = Make<Uniform>("Entities/Uniform/", "PlateCoat");
    person->InvalidateArmor();

    const SceneObject& bone = Bone(*person, &CharacterSkeleton::ArmorLink);
    ASSERT_EQ(bone.ChildCount(), 1);
    const SceneObject& coat = bone.Child(0);
    EXPECT_THAT(ChildNames(coat), testing::ElementsAre(GetParam().kept));
    EXPECT_TRUE(coat.Child(0).ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Bodies, GenderPartsTest,
                         testing::Values(GenderCase{"BaseMale11", "ForMale"}, GenderCase{"BaseFemale6", "ForFemale"}));

TEST_F(AppearanceTest, AModelCutWholeForTheOtherGenderIsNotWorn)
{
    // The asset and the template share one name, so the prototype and its model are found
    // together. GenderLink sits on the root here, which makes the whole model female and not just
    // a part of it.
    WriteContent("Entities/Uniform/Bodice.asset.json", R"({"class": "UniformProto", "UniformType": "Armor"})");
    WriteContent("Entities/Uniform/Bodice.template.json", R"({"components": {"ItemComponent": {},
        "GenderLink": {"gender": "Female"}}, "children": [{"template": "Models/Clothing/PlateVest"}]})");
    // The same clothes go on both bodies: the man is expected to have 0 armour models and the
    // woman 1.
    for (const auto& [body, worn] : {std::pair("BaseMale11", 0), std::pair("BaseFemale6", 1)}) {
        const Ref<CharacterComponent> person = MakePerson(body);
        ASSERT_TRUE(person);
        character->Armor = Make<Uniform>("Entities/Uniform/", "Bodice");
        character->Mask = Make<Uniform>("Entities/Uniform/", "DustMask");
        // Dresses every slot in one go, so a refused armour must not stop the slots that come
        // later, such as the mask.
        person->InvalidateAllSlots(true);
        EXPECT_EQ(Bone(*person, &CharacterSkeleton::ArmorLink).ChildCount(), worn) << body;
        EXPECT_EQ(Bone(*person, &CharacterSkeleton::MaskLink).ChildCount(), 1) << "the slots after it are dressed";
        engine::DestroyImmediate(&person->GetSceneObject());
    }
    // No object of this name may remain in the scene, even after a model was turned down partway
    // through.
    EXPECT_FALSE(engine::Scene::Find("Unpacking"));
}

// Follows one weapon from being taken in hand to being put down, checking the model, the weapon
// link, the animation set and the callback at both ends.
TEST_F(AppearanceTest, TheWeaponInHandShowsAndItsAnimationsFollow)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    const Shared<Weapon> pistol = Make<Weapon>("Entities/Weapon/", "ScrapPistol");
    character->MainItem[0] = pistol;
    int loaded = 0;
    // The callback captures a local by reference, so the frames that let it run must pass before
    // the test returns.
    person->InvalidateWeapon(false, [&loaded] { ++loaded; });
    RunFrames(3);

    EXPECT_EQ(loaded, 1);
    const SceneObject& hand = Bone(*person, &CharacterSkeleton::WeaponLink);
    ASSERT_EQ(hand.ChildCount(), 1);
    EXPECT_FALSE(hand.Child(0).GetComponent<EntityComponent>());
    ASSERT_TRUE(person->GetWeaponLink());
    EXPECT_EQ(person->GetAnimator()->Controller()->Name(), "Pistol");

    character->MainItem[0] = nullptr;
    // An empty hand reports completion too: the count rises to 2 even though there is no model to
    // load.
    person->InvalidateWeapon(false, [&loaded] { ++loaded; });
    RunFrames(3);
    EXPECT_EQ(loaded, 2);
    EXPECT_EQ(hand.ChildCount(), 0);
    EXPECT_FALSE(person->GetWeaponLink());
    EXPECT_EQ(person->GetAnimator()->Controller()->Name(), "Unarmed");
}

// An object without a skeleton has no bones to dress. The calls must return quietly, and the
// callback must not run, since no weapon was ever shown.
TEST_F(AppearanceTest, WithoutASkeletonTheWeaponIsNeverReported)
{
    const Ref<SceneObject> object = engine::Scene::Create("Shapeless");
    const Ref<CharacterComponent> shapeless = object->AddComponent<CharacterComponent>();
    shapeless->SetEntity(MakeCharacter());
    bool loaded = false;
    shapeless->InvalidateWeapon(false, [&loaded] { loaded = true; });
    shapeless->InvalidateAllSlots(true);
    shapeless->InitAppearance();
    RunFrames(2);
    EXPECT_FALSE(loaded);
}

// `onBack` decides both expectations: the shield is on exactly one of the two bones.
struct ShieldCase {
    std::string_view weapon;
    CharacterComponent::InvalidateShieldMode mode;
    bool onBack;
};

class ShieldPlaceTest : public AppearanceTest, public testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldPlaceTest, AShieldGoesOnTheBackForTwoHands)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // A shield occupies the Rucksack slot, so the rucksack is refreshed as well, to show that the
    // shield does not appear a second time there.
    character->Rucksack = Make<Uniform>("Entities/Uniform/", "ShellShield");
    character->MainItem[0] = Make<Weapon>("Entities/Weapon/", GetParam().weapon);
    person->InvalidateShield(GetParam().mode);
    person->InvalidateRucksack();

    EXPECT_EQ(Bone(*person, &CharacterSkeleton::ShieldBackLink).ChildCount(), GetParam().onBack ? 1 : 0);
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::ShieldLink).ChildCount(), GetParam().onBack ? 0 : 1);
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::RucksackLink).ChildCount(), 0) << "a shield is no rucksack";
}

using ShieldMode = CharacterComponent::InvalidateShieldMode;

// With Auto the weapon decides: the rifle sends the shield to the back and the pistol leaves it on
// the arm. The other two modes override that choice, and each is paired with the weapon for which
// Auto would do the opposite.
INSTANTIATE_TEST_SUITE_P(Hands, ShieldPlaceTest,
                         testing::Values(ShieldCase{"HuntingRifle", ShieldMode::Auto, true},
                                         ShieldCase{"ScrapPistol", ShieldMode::Auto, false},
                                         ShieldCase{"ScrapPistol", ShieldMode::Pickaback, true},
                                         ShieldCase{"HuntingRifle", ShieldMode::InHand, false}));

TEST_F(AppearanceTest, ARucksackHangsOnTheBackAndGoesWhenTakenOff)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    character->Rucksack = Make<Uniform>("Entities/Uniform/", "Satchel");
    // Goes through the general refresh and not a call for the one slot, so this also covers the
    // rucksack's part in it.
    person->InvalidateAllSlots(false);
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::RucksackLink).ChildCount(), 1);
    character->Rucksack = nullptr;
    person->InvalidateAllSlots(false);
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::RucksackLink).ChildCount(), 0);
}

// With no weapon to draw there is nothing to wait for, so the index changes within the call. Two
// calls go from 0 to 1 and back to 0.
TEST_F(AppearanceTest, HandsSwapAtOnceWithoutAWeaponToDraw)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    person->SwitchWeapon();
    EXPECT_EQ(character->MainItemIndex, 1);
    person->SwitchWeapon();
    EXPECT_EQ(character->MainItemIndex, 0);
}

TEST_F(AppearanceTest, OnlyARealWeaponIsPutAway)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // Nothing is in the slot yet, so whatever stands in for bare hands must not end up in the
    // inventory.
    person->RemoveWeapon();
    EXPECT_TRUE(character->GetInventory().IsEmpty()) << "bare hands stay";

    const Shared<Weapon> knife = Make<Weapon>("Entities/Weapon/", "ReedKnife");
    character->MainItem[0] = knife;
    person->InvalidateWeapon(false);
    ASSERT_EQ(Bone(*person, &CharacterSkeleton::WeaponLink).ChildCount(), 1);
    person->RemoveWeapon();
    EXPECT_FALSE(character->MainItem[0]);
    // Looks for the very same knife, since an equal copy in the inventory would mean that the
    // original was lost.
    EXPECT_TRUE(character->GetInventory().ContainsByRef(knife));
    EXPECT_EQ(Bone(*person, &CharacterSkeleton::WeaponLink).ChildCount(), 0);
}

TEST_F(AppearanceTest, ABodysOwnWeaponIsNeverPutAway)
{
    // The bite is a true weapon prototype without a model, listed as the creature's unarmed attack
    // for both hands. Being a weapon is therefore not enough for RemoveWeapon to put it away.
    WriteContent("Entities/Weapon/Bite.asset.json",
                 R"({"class": "WeaponProto", "weaponType": "UnarmedWeapon", "HasModel": false})");
    WriteContent(
        "Entities/Creature/Biter.asset.json",
        R"({"class": "CreatureProto", "Unarmed1": ["Entities/Weapon/Bite"], "Unarmed2": ["Entities/Weapon/Bite"]})");
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // Replaces the prototype that MakePerson gave the character. The visible body stays the male
    // one, which does not matter because only the inventory is checked.
    character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", "Biter"));
    person->RemoveWeapon();
    EXPECT_TRUE(character->GetInventory().IsEmpty());
}

TEST_F(AppearanceTest, AMissingBoneIsReportedAndSkipped)
{
    // The skeleton exists but none of its links is set, unlike the test without any skeleton. Each
    // slot that needs a bone has to be passed over, with a warning that names the link.
    const Ref<SceneObject> object = Build(R"({"name": "Stub", "components": {"CharacterComponent": {}},
        "children": [{"name": "Body", "components": {"CharacterSkeleton": {}}}]})");
    ASSERT_TRUE(object);
    const Ref<CharacterComponent> stub = object->GetComponent<CharacterComponent>();
    character = MakeCharacter();
    stub->SetEntity(character);
    character->Cap = Make<Uniform>("Entities/Uniform/", "SunHat");
    character->Armor = Make<Uniform>("Entities/Uniform/", "PlateCoat");
    stub->InvalidateAllSlots(true);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("no CapLink")));
}

// True shows the ReloadOn object and hides the ReloadOff one, and false does the reverse. Both are
// checked each time, so exactly one is visible.
TEST_F(AppearanceTest, AWeaponShowsWhetherItIsLoaded)
{
    const Ref<SceneObject> object = Build(R"({"name": "Gun", "components": {
            "WeaponLink": {"ReloadOn": "Empty", "ReloadOff": "Full"}},
        "children": [{"name": "Empty"}, {"name": "Full"}]})");
    ASSERT_TRUE(object);
    const Ref<WeaponLink> link = object->GetComponent<WeaponLink>();
    link->UpdateVisual(true);
    EXPECT_TRUE(object->Find("Empty")->ActiveSelf());
    EXPECT_FALSE(object->Find("Full")->ActiveSelf());
    link->UpdateVisual(false);
    EXPECT_FALSE(object->Find("Empty")->ActiveSelf());
    EXPECT_TRUE(object->Find("Full")->ActiveSelf());
}

TEST_F(AppearanceTest, SeveralMuzzlesFireInTurn)
{
    // The muzzles stand at x = 1, 2 and 3, so the position of a flash tells which of them fired.
    const Ref<SceneObject> object = Build(R"({"name": "Organ", "components": {
            "MultiWeaponLink": {"Flash": "Particles/MuzzleFlash", "FlashSlot": ["A", "B", "C"]}},
        "children": [{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [2, 0, 0]},
                     {"name": "C", "position": [3, 0, 0]}]})");
    ASSERT_TRUE(object);
    RunFrames(1);
    const Ref<MultiWeaponLink> link = object->GetComponent<MultiWeaponLink>();
    std::vector<float> fired;
    for (int shot = 0; shot < 4; ++shot) {
        link->MultiShot();
        // Each flash is a root of the scene and not a child of its muzzle, and the newest root
        // comes last.
        const std::vector<Ref<SceneObject>> roots = engine::Scene::Roots();
        fired.push_back(roots.back()->GetTransform().Position().x);
    }
    // The fourth shot returns to the first muzzle, which shows that the turn wraps around after
    // the last one.
    EXPECT_THAT(fired, testing::ElementsAre(1, 2, 3, 1));
}

/// Two people, dressed and armed, in the light of a camera.
class DressedPeopleTest : public AppearanceTest {
protected:
    // Held as a member, so that drawing is possible from before the people are built until the
    // test ends.
    engine::test::OffScreenDevice device{640, 360};

    // Places a person and turns it by `turn` degrees about the vertical axis. It returns null when
    // the body could not be built, and the caller asserts on that.
    Ref<CharacterComponent> Dress(std::string_view body, const Vector3& at, float turn)
    {
        Ref<CharacterComponent> person = MakePerson(body);
        if (person) {
            person->GetTransform().SetPosition(at);
            person->GetTransform().SetEulerAngles({0, turn, 0});
        }
        return person;
    }
};

TEST_F(DressedPeopleTest, WhatTheyCarryIsDrawnOnThem)
{
    Build(R"({"name": "Stage", "children": [
        {"name": "Camera", "position": [0, 2.4, -5.5], "rotation": [4, 0, 0], "components": {"Camera": {}}},
        {"name": "Sun", "rotation": [42, 35, 0], "components": {"Light": {"type": "Directional", "shadows": "Soft"}}},
        {"name": "Tile", "template": "Scenes/Tests/CampTile"}]})");

    const Ref<CharacterComponent> man = Dress("BaseMale11", {-1.6f, 0, 0}, 200);
    ASSERT_TRUE(man);
    // `character` belongs to the man until the next Dress call, so all his looks and equipment are
    // set and applied before the woman is made.
    character->SetHair(Hair::Businessman);
    character->SetBeard(Beard::ShortBeard);
    character->SetHairColor(Character::HairColor::Brown);
    character->Armor = Make<Uniform>("Entities/Uniform/", "PlateCoat");
    character->Rucksack = Make<Uniform>("Entities/Uniform/", "Satchel");
    character->MainItem[0] = Make<Weapon>("Entities/Weapon/", "HuntingRifle");
    man->InitAppearance();
    man->InvalidateAllSlots(true);

    const Ref<CharacterComponent> woman = Dress("BaseFemale6", {1.6f, 0, 0}, 160);
    ASSERT_TRUE(woman);
    // From here on `character` is the woman's. Her beard is left unset, as her body has no bone
    // for one.
    character->SetHair(Hair::Girl_Bob);
    character->SetHairColor(Character::HairColor::Foxy);
    character->Cap = Make<Uniform>("Entities/Uniform/", "NightGoggles");
    character->Armor = Make<Uniform>("Entities/Uniform/", "SaltLeather");
    character->Rucksack = Make<Uniform>("Entities/Uniform/", "ShellShield");
    character->MainItem[0] = Make<Weapon>("Entities/Weapon/", "ScrapPistol");
    woman->InitAppearance();
    woman->InvalidateAllSlots(true);

    // Lets the weapons and their animation sets arrive, so that the picture and the checks see
    // both people in their armed stance.
    RunFrames(5);
    engine::test::DrawnFrame("DressedPeople");
    for (const Ref<CharacterComponent>& person : {man, woman}) {
        const Transform& hand = Bone(*person, &CharacterSkeleton::WeaponLink).GetTransform();
        ASSERT_TRUE(person->GetWeaponLink());
        const Vector3 grip = person->GetWeaponLink()->GetTransform().Position();
        // The link's own position serves as the grip and has to coincide with the hand bone to
        // within a thousandth of a unit.
        EXPECT_LT(glm::distance(grip, hand.Position()), 1e-3f) << "the weapon is held by its grip";
        EXPECT_GT(hand.Position().y, 1) << "and the hand is where an animated hand is";
    }
    // The pistol needs one hand, so her shield belongs on the arm and not on the back.
    EXPECT_EQ(Bone(*woman, &CharacterSkeleton::ShieldLink).ChildCount(), 1);
}

} // namespace
} // namespace Zelk::test
