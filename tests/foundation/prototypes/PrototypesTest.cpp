/*
 * Checks how prototypes and resource references find their assets, and what they answer when
 * something is missing. References load on demand, hold the asset until it is released and answer
 * null if there is none. Prototypes add texts from the localization tables, flag tests and a
 * template, which falls back to the one for their kind. The tests write the content files they
 * need and then read back the errors that were logged.
 */
#include "foundation/prototypes/Prototypes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/text/Localization.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrototypesTest : public GameTest {};

TEST_F(PrototypesTest, ReferenceLoadsOnceUntilReleased)
{
    WriteContent("Notes/Tide.json", "high");
    const TextResourceRef reference("Notes/Tide");
    Ref<engine::TextAsset> loaded = reference.Get();
    ASSERT_TRUE(loaded);
    // Compares addresses: the second request gives the same asset, not another load of it.
    EXPECT_EQ(reference.Get().Get(), loaded.Get());

    reference.Release();
    // A second release has nothing left to let go and must do no harm.
    reference.Release();
    // The handle held here becomes empty on release, so holding one does not keep the asset alive.
    EXPECT_FALSE(loaded);
    loaded = reference.Get();
    EXPECT_TRUE(loaded);
}

// A missing asset is named once, however often it is asked for, and is looked for again each time.
TEST_F(PrototypesTest, EmptyOrMissingReferenceAnswersNull)
{
    const TextResourceRef empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_FALSE(empty.Get());
    int calls = 0;
    empty.GetAsync(ResourceManager::OnLoaded<engine::TextAsset>(
        [&calls](const Shared<engine::TextAsset>& asset) { calls += asset ? 10 : 1; }));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    const TextResourceRef missing("Notes/Nothing");
    EXPECT_FALSE(missing.Get());
    EXPECT_FALSE(missing.Get());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load resource at Notes/Nothing of type TextAsset")));
    WriteContent("Notes/Nothing.json", "found at last");
    // The earlier failures are not remembered, so the file written just now is found.
    EXPECT_TRUE(missing.Get());
}

TEST_F(PrototypesTest, TextsComeFromTheKeyStem)
{
    WriteContent("Localization/strings_pl.json", R"({"door": {"old": {"short": "Old door", "fail": "Stuck"}}})");
    WriteContent("Localization/text_pl.json", "{}");
    WriteContent("Localization/text_override_pl.json", "{}");
    WriteContent("Entities/Door/Old.asset.json", R"({"class": "DoorProto", "m_Localization": "door.old"})");
    Localization::Setup("pl", true);
    const Shared<DoorProto> door = LoadPrototype<DoorProto>("Entities/Door/", "Old");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->Caption(), "Old door");
    // Label reads the same text as the caption here.
    EXPECT_EQ(door->Label(), "Old door");
    EXPECT_EQ(door->Fail(), "Stuck");
    // The table has no "full" entry under this stem, so the complete key is returned in place of a
    // text.
    EXPECT_EQ(door->Description(), "door.old.full");
    EXPECT_EQ(door->TemplatePath(), "Entities/Door/Old");
}

TEST_F(PrototypesTest, FlagsAreTestedForEveryGivenBit)
{
    CreatureProto creature;
    // An empty set of flags asks for nothing, so the answer is yes even for a creature without
    // abilities.
    EXPECT_TRUE(creature.HasAbility({}));
    creature.Abilities = CreatureProto::CreatureAbility::KnockingDoor | CreatureProto::CreatureAbility::DragonSkin;
    EXPECT_TRUE(creature.HasAbility(CreatureProto::CreatureAbility::DragonSkin));
    // One of the two bits is set, which is not enough: all the given bits must be present.
    EXPECT_FALSE(creature.HasAbility(CreatureProto::CreatureAbility::DragonSkin |
                                     CreatureProto::CreatureAbility::RangedBeforeCloseCombat));

    using Restriction = CharacterProto::AcceptingRestrictionMask;
    const CharacterProto role;
    // A role that was given no data already carries both of these restrictions.
    EXPECT_TRUE(role.HasAcceptingRestriction(Restriction::NoDrug | Restriction::NoAlco));
    EXPECT_FALSE(role.HasAcceptingRestriction(Restriction::NoCiggy));
    EXPECT_EQ(role.TemplatePath(), "");
    EXPECT_FALSE(const_cast<CharacterProto&>(role).Template());
}

// A level that places a chest whose template is missing still shows a chest, which carries the missing one's record.
TEST_F(PrototypesTest, MissingTemplateIsTheFallbackOfItsKind)
{
    // Writes the prototype's record alone, with no template beside it.
    WriteContent("Entities/Chest/Strongbox.asset.json", R"({"class": "ChestProto"})");
    const Shared<ChestProto> chest = LoadPrototype<ChestProto>("Entities/Chest/", "Strongbox");
    ASSERT_TRUE(chest);
    const Shared<engine::Template> shown = chest->Template();
    ASSERT_TRUE(shown);
    // The fallback template itself is returned, not a copy of it.
    EXPECT_EQ(shown, (engine::Assets::Load<engine::Template>("Entities/Chest/Fallback")));
    EXPECT_TRUE(shown->Root().GetComponent<EntityComponent>());
    // Asked again only to show that the missing template is reported once.
    chest->Template();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Entities/Chest/Strongbox")));
}

} // namespace
} // namespace Zelk::test
