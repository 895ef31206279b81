/*
 * Checks that a model sorts the characters of the scene into team mates and others, and follows
 * them as their flags change or their objects are switched off. The test records the model's add
 * and remove events in one string and compares it with the lists after each step.
 */
#include "hud/overlays/TeamMatesModel.h"
#include "hud/overlays/PanelsTest.h"

namespace Zelk::test {

namespace {

class TeamMatesModelTest : public PanelsTest {
protected:
    using Caps = Character::CharacterCaps;

    Ref<CharacterComponent> MakeMember(const std::string& name)
    {
        const Ref<SceneObject> object = engine::Scene::Create(name);
        Ref<CharacterComponent> member = object->AddComponent<CharacterComponent>();
        member->SetEntity(MakeCharacter(Caps::None));
        return member;
    }

    static std::string Names(const std::vector<Ref<CharacterComponent>>& list)
    {
        std::string names;
        for (const Ref<CharacterComponent>& member : list)
            names += (names.empty() ? "" : " ") + member->GetSceneObject().Name();
        return names;
    }
};

TEST_F(TeamMatesModelTest, CharactersMoveBetweenTheListsAsTheyJoinLeaveAndGo)
{
    const Ref<CharacterComponent> ada = MakeMember("Ada");
    const Ref<CharacterComponent> bo = MakeMember("Bo");
    ada->GetCharacter()->Caps.Set(Caps::TeamMate);
    // Ada has the flag before the model exists, so the model has to find members that are already
    // there. That leaves no trace in the events, because the handlers are added afterwards.
    const Ref<TeamMatesModel> model = engine::Scene::Create("Party")->AddComponent<TeamMatesModel>();
    std::string events;
    model->TeamMates.ItemAdded.Add(model, [&](const Ref<CharacterComponent>& c) { events += "+" + c->Name(); });
    model->TeamMates.ItemRemoved.Add(model, [&](const Ref<CharacterComponent>& c) { events += "-" + c->Name(); });
    EXPECT_EQ(Names(model->TeamMates.ToVector()), "Ada");
    EXPECT_EQ(Names(model->ProbableTeamMates()), "Player Bo");

    bo->GetCharacter()->Caps.Set(Caps::TeamMate);
    ada->GetCharacter()->Caps.Set(Caps::None);
    // No frame runs between the changes and this check, so the model has to react at once, in the
    // order of the two calls.
    EXPECT_EQ(events, "+Bo-Ada");
    EXPECT_EQ(Names(model->TeamMates.ToVector()), "Bo");
    EXPECT_EQ(Names(model->ProbableTeamMates()), "Player Ada");

    bo->GetSceneObject().SetActive(false);
    EXPECT_EQ(events, "+Bo-Ada-Bo");
    EXPECT_EQ(model->TeamMates.Count(), 0);
    // Bo was removed when its object was switched off, so clearing its flag must not add a second
    // "-Bo". The "+Ada" that follows shows that the model still listens to the others.
    bo->GetCharacter()->Caps.Set(Caps::None);
    ada->GetCharacter()->Caps.Set(Caps::TeamMate);
    EXPECT_EQ(events, "+Bo-Ada-Bo+Ada") << "one that has gone is no longer followed";
}

} // namespace

} // namespace Zelk::test
