/*
 * Places components of related and unrelated classes in a scene and reads them back from the
 * world's entity holder. A query by class also returns derived classes, and what is listed follows
 * the enabled state of the component and the active state of its object.
 */
#include "foundation/entities/EntityHolder.h"

#include "engine/scene/Scene.h"
#include "foundation/entities/ITargetable.h"
#include "game/Game.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

class Hatch : public EntityComponent {};
class TrapHatch : public Hatch {};
class Marker : public EntityComponent {};

class EntityHolderTest : public GameTest {
protected:
    template<class T>
    Ref<T> Place(const char* name)
    {
        return engine::Scene::Create(name)->AddComponent<T>();
    }

    template<class T>
    std::vector<std::string> NamesOf(const std::vector<Ref<T>>& components)
    {
        std::vector<std::string> names;
        names.reserve(components.size());
        for (const Ref<T>& component : components)
            names.push_back(component->Name());
        return names;
    }

    EntityHolder& Holder() { return Game::World()->Entities(); }
};

TEST_F(EntityHolderTest, EnabledComponentsAreListedOnceByClass)
{
    const Ref<Hatch> first = Place<Hatch>("First");
    Place<TrapHatch>("Trap");
    Place<Marker>("Mark");
    Place<Hatch>("Second");
    RunFrames();
    first->SetEnabled(false);
    first->SetEnabled(true);

    // Disabling and enabling took First out and put it back at the end of its own class, so it now
    // follows Second. Trap was placed before Second but comes last, because the list is grouped by
    // class before it is ordered by arrival.
    EXPECT_THAT(NamesOf(Holder().GetEntities<Hatch>()), testing::ElementsAre("Second", "First", "Trap"));
    EXPECT_THAT(NamesOf(Holder().GetEntities<TrapHatch>()), testing::ElementsAre("Trap"));
    EXPECT_THAT(NamesOf(Holder().GetInterfaces<EntityComponent>()),
                testing::ElementsAre("Second", "First", "Trap", "Mark"));

    first->GetSceneObject().SetActive(false);
    EXPECT_THAT(NamesOf(Holder().GetEntities<Hatch>()), testing::ElementsAre("Second", "Trap"));
    EXPECT_THAT(Holder().GetInterfaces<ITargetable>(), testing::IsEmpty());
}

} // namespace
} // namespace Zelk::test
