/*
 * Checks small helpers that share little with each other: an object pool, a state machine,
 * rectangle and index functions, the saved list of mods, and components that create, watch or
 * replace scene objects. The pool and the state machine run without the engine and are watched
 * through numbered objects and recorded calls. The scene tests write templates as content,
 * instantiate them and then run frames, because starting and destruction take effect there.
 * Listeners have to be attached before the step that they should hear.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Geometry.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/Extensions.h"
#include "foundation/utils/GameMods.h"
#include "foundation/utils/InstantiateTemplate.h"
#include "foundation/utils/ObjectPool.h"
#include "foundation/utils/SceneObjectHelpers.h"
#include "foundation/utils/SceneObjectLifeCycleObservable.h"
#include "foundation/utils/SimpleStateMachine.h"
#include "foundation/utils/TemplateProxy.h"
#include "support/GameTest.h"

#include <memory>

namespace Zelk::test {
namespace {

using testing::ElementsAre;

TEST(ObjectPoolTest, LimitLetsOneMoreOutThanItSays)
{
    int made = 0;
    // Objects are numbered as they are made, which tells a new one from a returned one. With a
    // limit of 2 the pool gives out three and then an empty pointer, so the limit is passed by one
    // before it holds.
    Common::ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); }, 2);
    const auto first = pool.Get();
    pool.Get();
    pool.Get();
    EXPECT_FALSE(pool.Get());
    EXPECT_EQ(made, 3);

    // The released object is handed out again even though the limit is reached, and nothing new is
    // made.
    pool.Release(first);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(made, 3);
}

TEST(ObjectPoolTest, ReleasedObjectsComeBackLastFirst)
{
    int made = 0;
    Common::ObjectPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); },
                                                  Common::ObjectPool<std::shared_ptr<int>>::NO_GROWTH_LIMIT);
    std::vector<int> got;
    for (int i = 0; i < 40; ++i)
        pool.Get([&](const std::shared_ptr<int>& item) { got.push_back(*item); });
    EXPECT_EQ(got.size(), 40u);

    pool.ReleaseAll();
    // The object released last comes out first, so number 40 returns. It is then still out when
    // everything is destroyed.
    EXPECT_EQ(*pool.Get(), 40);
    std::vector<int> destroyed;
    // Objects that are out are destroyed along with the free ones: 40 is heard first, and the
    // total is 40.
    pool.DestroyAll([&](const std::shared_ptr<int>& item) { destroyed.push_back(*item); });
    EXPECT_EQ(destroyed.front(), 40);
    EXPECT_EQ(destroyed.size(), 40u);
    EXPECT_EQ(pool.CountFree(), 0);
}

// The numeric values appear in the recorded lines: None is 0, Pocket 1 and Trade 2.
enum class Mode { None, Pocket, Trade };

TEST(SimpleStateMachineTest, HandlersHearTheOtherKind)
{
    using State = Utils::State<int, int, Mode>;
    std::vector<std::string> heard;
    // The record holds the handler's name, the first value and the other mode. An entering state
    // hears the mode it came from, a leaving state the mode that follows, so "exit pocket 1 2"
    // means Pocket giving way to Trade.
    const auto note = [&](const char* what) {
        return [&heard, what](int data, int, Mode other) {
            heard.push_back(fmt::format("{} {} {}", what, data, static_cast<int>(other)));
        };
    };
    const State states[] = {
        {Mode::Trade, note("enter trade"), note("exit trade"), note("destroy trade")},
        {Mode::Pocket, note("enter pocket"), note("exit pocket"), note("destroy pocket")},
    };
    Utils::SimpleStateMachine<State, int, int, Mode> machine(states);
    EXPECT_FALSE(machine.GetCurrentState());

    EXPECT_TRUE(machine.SwitchState(Mode::Pocket, 1, 0, 0));
    // Pocket leaves with 1 and Trade enters with 2, so the two handlers of one switch do not
    // receive the same value.
    EXPECT_TRUE(machine.SwitchState(Mode::Trade, 2, 0, 1));
    // No state is registered for None, so the switch returns false. The current state is left all
    // the same, and none is current afterwards.
    EXPECT_FALSE(machine.SwitchState(Mode::None, 3, 0, 2));
    EXPECT_FALSE(machine.GetCurrentState());
    EXPECT_TRUE(machine.SwitchState(Mode::Trade, 4, 0, 3));
    // Clearing calls the destroy handler of both states in the order of the array, each with its
    // own mode, and no exit handler for the current one.
    machine.Clear(5, 0);
    EXPECT_FALSE(machine.GetCurrentState());

    EXPECT_THAT(heard, ElementsAre("enter pocket 1 0", "exit pocket 1 2", "enter trade 2 1", "exit trade 2 0",
                                   "enter trade 4 0", "destroy trade 5 2", "destroy pocket 5 1"));
}

TEST(ExtensionsTest, RectanglesAndIndexes)
{
    // The second rectangle runs from (-1, 1) to (1, 5), because its last two numbers are width and
    // height. The joined one takes the smallest and largest corners, (-1, 0) and (2, 5).
    const engine::Rect joined = ExtensionMethods::Expand({0, 0, 2, 2}, {-1, 1, 2, 4});
    EXPECT_EQ(joined.Min(), Vector2(-1, 0));
    EXPECT_EQ(joined.Max(), Vector2(2, 5));

    const int slots[] = {1, 2, 3};
    for (const auto& [index, valid] : {std::pair{-1, false}, {0, true}, {2, true}, {3, false}})
        EXPECT_EQ(ArrayExtensions::IsValidIndex<int>(slots, index), valid) << index;
}

class GameModsTest : public engine::test::EngineTest {};

TEST_F(GameModsTest, ListSurvivesThePreferences)
{
    EXPECT_TRUE(GameMods::Lookup().dlls.empty());

    GameMods mods;
    mods.Active("mods/a.so");
    mods.Active("mods/b.so");
    // Adding the same file again keeps both entries: the list is a, b, a. The removal takes out
    // the first a, which leaves b, a, and removing an unknown name changes nothing.
    mods.Active("mods/a.so");
    mods.Unactive("mods/a.so");
    mods.Unactive("mods/none.so");
    mods.Save();
    EXPECT_EQ(engine::Preferences::GetString("_MODS"), R"({"dlls":["mods/b.so","mods/a.so"]})");
    EXPECT_THAT(GameMods::Lookup().dlls, ElementsAre("mods/b.so", "mods/a.so"));
    EXPECT_TRUE(GameMods::Lookup().Contains("mods/b.so"));
}

class SceneUtilsTest : public GameTest {};

TEST_F(SceneUtilsTest, ActivationChangesOnlyWhatDiffers)
{
    const Ref<SceneObject> on = engine::Scene::Create("On");
    const Ref<SceneObject> off = engine::Scene::Create("Off");
    off->SetActive(false);
    // The array may hold empty references, which are skipped, and an object that is already active
    // stays so.
    const Ref<engine::Component> components[] = {&on->GetTransform(), nullptr, &off->GetTransform()};
    Utils::SceneObjectHelpers::ChangeActivationState(components, true);
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
}

TEST_F(SceneUtilsTest, LifecycleIsPassedOnWithTheObject)
{
    WriteContent("UI/Lamp.template.json", R"({"components": {"SceneObjectLifeCycleObservable": {}}})");
    const Ref<SceneObject> holder = engine::Scene::Create("Holder");
    // An object under an inactive parent is not enabled when it is made. Without this the enabled
    // event would be over before the listeners below are attached.
    holder->SetActive(false);
    const Ref<SceneObject> lamp = engine::Instantiate(*engine::Assets::Load<engine::Template>("UI/Lamp"), holder);
    const Ref<Utils::SceneObjectLifeCycleObservable> observable =
        lamp->GetComponent<Utils::SceneObjectLifeCycleObservable>();
    std::vector<std::string> heard;
    const auto note = [&](const char* what) {
        return [&heard, what, lamp](const Ref<SceneObject>& object) {
            heard.emplace_back(what);
            EXPECT_EQ(object, lamp);
        };
    };
    observable->onEnabled.Add(observable, note("enabled"));
    observable->onStarted.Add(observable, note("started"));
    observable->onDisabled.Add(observable, note("disabled"));
    observable->onDestroyed.Add(observable, note("destroyed"));

    holder->SetActive(true);
    RunFrames();
    // The object is disabled first and then destroyed, and both events have arrived once the next
    // frame has run.
    engine::Destroy(lamp);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("enabled", "started", "disabled", "destroyed"));
}

TEST_F(SceneUtilsTest, ElementGoesWhenItIsDisabledFromElsewhere)
{
    WriteContent("UI/Note.template.json", R"({"name": "Note"})");
    const Ref<InstantiateTemplate> maker = engine::Scene::Create("List")->AddComponent<InstantiateTemplate>();
    maker->templateName = "UI/Note";
    maker->root = &maker->GetTransform();
    int destroyed = 0;
    maker->onDestroyElement.Add(maker, [&destroyed] { ++destroyed; });

    maker->CreateElement(true);
    const Ref<SceneObject> element = maker->Element();
    ASSERT_TRUE(element);
    EXPECT_EQ(element->Parent(), &maker->GetSceneObject());
    // The element is switched off behind the maker's back, then taken away by the maker itself.
    // The two steps together must raise the event just once.
    element->SetActive(false);
    maker->CreateElement(false);
    RunFrames();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(element);
}

TEST_F(SceneUtilsTest, UnpackedProxyLeavesOneRootAndGoes)
{
    WriteContent("Props/Buoy.template.json", R"({"name": "Buoy"})");
    WriteContent("Props/Proxy.template.json", R"({"position": [4, 0, 2],
        "components": {"TemplateProxy": {"template": "Props/Buoy", "unpack": true}}})");
    engine::Instantiate(*engine::Assets::Load<engine::Template>("Props/Proxy"));
    // The proxy needs frames to put its template in place and remove itself. The new object takes
    // over the proxy's position and stands at the root.
    RunFrames(2);

    const Ref<SceneObject> buoy = engine::Scene::Find("Buoy");
    ASSERT_TRUE(buoy);
    EXPECT_FALSE(buoy->Parent());
    EXPECT_EQ(buoy->GetTransform().Position(), Vector3(4, 0, 2));
    EXPECT_FALSE(engine::Scene::FindFirst<TemplateProxy>(engine::Search::IncludeInactive));
}

} // namespace
} // namespace Zelk::test
