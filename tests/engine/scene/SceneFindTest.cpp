#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SceneFindTest : public test::EngineTest {};

// Scene::Find answers the first active object, in the order in which the tree is walked, whose path ends as asked.
TEST_F(SceneFindTest, AnswersTheFirstActiveObjectOfThePathInTheTreesOrder)
{
    const Ref<SceneObject> kept = Scene::Create("Kept");
    const Ref<SceneObject> keptPost = Scene::Create("Post", kept);
    Scene::KeepAcrossLoads(*kept);
    const Ref<SceneObject> first = Scene::Create("First");
    const Ref<SceneObject> deep = Scene::Create("Post", Scene::Create("Group", first));
    const Ref<SceneObject> second = Scene::Create("Second");
    const Ref<SceneObject> shallow = Scene::Create("Post", second);
    const Ref<SceneObject> rootPost = Scene::Create("Post");
    // An earlier sibling's descendant comes before a later sibling's child, and a parent before its children.
    EXPECT_EQ(Scene::Find("Post"), deep);
    EXPECT_EQ(Scene::Find("Second/Post"), shallow);
    EXPECT_EQ(Scene::Find("/Post"), rootPost);
    EXPECT_EQ(Scene::Find("Kept/Post"), keptPost);
    EXPECT_EQ(Scene::Find("Group"), deep->Parent());
    EXPECT_FALSE(Scene::Find("Missing/Post"));

    // Moved to the front, the second root's post comes first; switched off, a branch is passed over.
    second->SetAsFirstSibling();
    EXPECT_EQ(Scene::Find("Post"), shallow);
    second->SetActive(false);
    EXPECT_EQ(Scene::Find("Post"), deep);
    first->SetActive(false);
    rootPost->SetActive(false);
    // What is kept across loads comes after the scene, so it is found only now.
    EXPECT_EQ(Scene::Find("Post"), keptPost);
    first->SetActive(true);
    EXPECT_EQ(Scene::Find("Post"), deep);

    // A renamed object goes by its new name only, and a destroyed one is not found.
    deep->SetName("Gate");
    EXPECT_EQ(Scene::Find("Group/Gate"), deep);
    EXPECT_EQ(Scene::Find("Post"), keptPost);
    DestroyImmediate(deep);
    EXPECT_FALSE(Scene::Find("Gate"));
    DestroyImmediate(kept);
    EXPECT_FALSE(Scene::Find("Post"));
}

// Namesakes leave the index in any order, and an object renamed while switched off is found by its new name once on.
TEST_F(SceneFindTest, KeepsTrackOfNamesakesAsTheyComeAndGo)
{
    const Ref<SceneObject> a = Scene::Create("Twin");
    const Ref<SceneObject> b = Scene::Create("Twin");
    const Ref<SceneObject> c = Scene::Create("Twin");
    const Ref<SceneObject> d = Scene::Create("Other");
    d->SetActive(false);
    d->SetName("Twin");
    DestroyImmediate(a);
    EXPECT_EQ(Scene::Find("Twin"), b);
    DestroyImmediate(b);
    EXPECT_EQ(Scene::Find("Twin"), c);
    d->SetActive(true);
    d->SetAsFirstSibling();
    EXPECT_EQ(Scene::Find("Twin"), d);
    DestroyImmediate(d);
    EXPECT_EQ(Scene::Find("Twin"), c);
    c->SetActive(false);
    EXPECT_FALSE(Scene::Find("Twin"));
    EXPECT_FALSE(Scene::Find("Other"));
}

} // namespace
