/*
 * Raises game events with handlers attached and checks who is called and what the caller gets
 * back. Events that ask a question combine the answers of their handlers, a level change drops
 * most subscriptions, and a handler may remove itself while its event is being raised. The last
 * test uses a real world with a player in it, because the end of a battle also changes the
 * experience pool and the player's results.
 */
#include "foundation/events/GameEvents.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Object.h"
#include "engine/scene/Scene.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/results/CharacterResults.h"
#include "rules/results/ExperienceDataHolder.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk {
namespace {

using Who = GameEvents::Who;
using What = GameEvents::What;

// Has one handler that answers a question and one that merely counts; both add to the same
// counter.
class Hearer : public engine::Object {
public:
    bool answer = false;
    int calls = 0;

    bool Answer(Who, What)
    {
        ++calls;
        return answer;
    }
    void Count() { ++calls; }
};

TEST(GameEventsTest, QuestionAsksEveryHandlerAndAnyYesWins)
{
    GameEvents events;
    // With no handler to say yes, a question is answered no.
    EXPECT_FALSE(events.OnTrySteal(nullptr, nullptr));
    EXPECT_FALSE(events.OnCharacterCommunicationCommand(GameEvents::CommunicationEventType::Connect, nullptr, nullptr));

    Hearer no;
    Hearer yes;
    yes.answer = true;
    Hearer alsoNo;
    // The yes stands in the middle, so a raise that stopped at the first yes would leave the last
    // listener uncalled and the sum at 2.
    for (Hearer* listener : {&no, &yes, &alsoNo})
        events.onTryStealEvent.Add(listener, &Hearer::Answer);
    EXPECT_TRUE(events.OnTrySteal(nullptr, nullptr));
    EXPECT_EQ(no.calls + yes.calls + alsoNo.calls, 3);
}

TEST(GameEventsTest, LevelChangeKeepsOnlyThreeEvents)
{
    GameEvents events;
    Hearer kept;
    Hearer dropped;
    events.onInvetoryOpen.Add(&kept, &Hearer::Count);
    events.onChangeDaytime.Add(&kept, &Hearer::Count);
    // The counter is raised before the comparison, so this handler answers yes; a yes after the
    // reset therefore proves that it is still attached.
    events.onCharacterCommunicationCommandEvent.Add(
        &kept, [&kept](GameEvents::CommunicationEventType, Who, Who) { return ++kept.calls > 0; });
    events.onMinuteTimeEvent.Add(&dropped, &Hearer::Count);
    events.onStun.Add(&dropped, &Hearer::Count);
    events.onTryStealEvent.Add(&dropped, &Hearer::Answer);

    events.ResetEvents();
    events.OnInvetoryOpen();
    events.DoChangeDaytime();
    EXPECT_TRUE(events.OnCharacterCommunicationCommand(GameEvents::CommunicationEventType::Talk, nullptr, nullptr));
    events.OnMinuteTime();
    events.OnStun();
    EXPECT_FALSE(events.OnTrySteal(nullptr, nullptr));
    // One call from each of the three events that survive the reset.
    EXPECT_EQ(kept.calls, 3);
    EXPECT_EQ(dropped.calls, 0);
}

class Leaver : public engine::Object {
public:
    explicit Leaver(GameEvents& events) : _events(events) {}

    int calls = 0;

    void Leave()
    {
        ++calls;
        // Removes the very handler that is running, while the event still has others to call.
        _events.onMinuteTimeEvent.Remove(this, &Leaver::Leave);
    }

private:
    GameEvents& _events;
};

TEST(GameEventsTest, HandlerThatLeavesDuringARaiseFinishesThatRaise)
{
    GameEvents events;
    Leaver leaver(events);
    Hearer after;
    events.onMinuteTimeEvent.Add(&leaver, &Leaver::Leave);
    events.onMinuteTimeEvent.Add(&after, &Hearer::Count);
    events.OnMinuteTime();
    // The first raise calls both handlers even though the leaver drops out in the middle of it;
    // the second finds only the other one. That makes 1 call and 2.
    events.OnMinuteTime();
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(after.calls, 2);
}

class BattleEndTest : public test::GameTest {};

// The end of a battle shares out its pool of experience and counts the battle in the player's results.
TEST_F(BattleEndTest, EndOfABattleIsCountedForThePlayer)
{
    const Shared<Character> player = test::MakeCharacter(Character::CharacterCaps::Player);
    const Ref<CharacterComponent> hero = engine::Scene::Create("Hero")->AddComponent<CharacterComponent>();
    hero->SetEntity(player);
    // The player must be set before the next line, which reaches it through the world.
    Game::World()->SetPlayer(hero->GetSceneObject().AddComponent<PlayerControl>());
    Game::World()->Player()->SetCharacterComponent(hero);
    Game::World()->experienceDataHolder().Init(40);

    GameEvents& events = Game::World()->gameEvents();
    events.OnBattleEnd();
    // The second battle has no newly filled pool, yet it is counted too.
    events.OnBattleEnd();
    EXPECT_EQ(player->results().GetData(CharacterResults::Data::Battles), 2);
    EXPECT_EQ(Game::World()->experienceDataHolder().GetBattleExp(), 0);
    EXPECT_GT(player->ProtoStats().ExperiencePointsObservable.Value(), 0);
}

} // namespace
} // namespace Zelk
