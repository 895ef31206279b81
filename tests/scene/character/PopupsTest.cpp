#include "engine/core/Random.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterTest.h"

namespace Zelk::test {

namespace {

class PopupsTest : public CharacterTest {};

TEST_F(PopupsTest, RemarksFloatOverTheHeadAndOnlyThoseWhoMaySpeakDrawAChance)
{
    const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player);
    const Ref<CharacterComponent> other = MakePerson(Character::CharacterCaps::None, {5, 0, 5});
    RunFrames(1);
    // Human bodies, given once the characters have started: only people make remarks.
    for (const Ref<CharacterComponent>& person : {player, other}) {
        const Shared<CreatureProto> human = MakeShared<CreatureProto>();
        human->creatureType = CreatureProto::CreatureType::Human;
        person->GetCharacter()->SetCreatureProto(human);
    }
    EXPECT_EQ(other->GetWhoopPosition(), (Vector3{0.3f, 6, 0}));

    // The player never speaks: hitting it leaves the random sequence as it was.
    Random::Seed(11);
    player->ShowHitWhoop(*other, CharacterComponent::Aim::Head, true);
    player->ShowDodgeWhoop(*other);
    player->ShowFrendlyFireWhoop(*other);
    const int afterPlayer = Random::Range(0, 1 << 30);
    Random::Seed(11);
    EXPECT_EQ(afterPlayer, Random::Range(0, 1 << 30));

    // Anyone else draws the chance first and, only when it speaks, the variant.
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        other->ShowDodgeWhoop(*player);
        const int afterDodge = Random::Range(0, 1 << 30);
        Random::Seed(seed);
        if (Random::Range(0, 100) <= 10)
            Random::Range(0, 5);
        EXPECT_EQ(afterDodge, Random::Range(0, 1 << 30)) << "seed " << seed;
    }
}

} // namespace

} // namespace Zelk::test
