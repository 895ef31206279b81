/*
 * Checks when a loot label accepts a target and which text it falls back to. One label from the UI
 * template is given an item whose mesh casts a shadow, then one whose mesh does not, and finally
 * an item without a name of its own. Each time SetTarget decides whether the label stays.
 */
#include "hud/overlays/HighlightedView.h"
#include "engine/scene/SceneObject.h"
#include "foundation/entities/EntityComponent.h"
#include "hud/uikit/LocText.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class HighlightedViewTest : public GameTest {};

TEST_F(HighlightedViewTest, LootThatCastsNoShadowGetsNoLabel)
{
    const Ref<SceneObject> screen = Build(R"({"name": "Screen", "components": {"Canvas": {}},
        "children": [{"name": "Label", "template": "UI/HUD/LootLabel"}]})");
    const Ref<HighlightedObjectView> label = screen->Find("Label")->GetComponent<HighlightedObjectView>();
    struct Case {
        std::string shadows;
        bool labelled;
    };
    for (const Case& given : {Case{"On", true}, Case{"Off", false}}) {
        SCOPED_TRACE(given.shadows);
        const Ref<EntityComponent> item = Build(fmt::format(
                                                    R"({{"name": "Can", "components": {{"ItemComponent": {{}}}},
                "children": [{{"name": "Body", "components": {{"MeshRenderer": {{"shape": "Cube", "shadowCasting": "{}"}}}}}}]}})",
                                                    given.shadows))
                                              ->GetComponent<EntityComponent>();
        // The label is switched on before SetTarget, so finding it inactive afterwards shows that
        // SetTarget refused the item. Disable at the end of the round keeps the first item from
        // carrying over into the second.
        label->GetSceneObject().SetActive(true);
        label->SetTarget(*item);
        EXPECT_EQ(label->GetSceneObject().ActiveSelf(), given.labelled);
        EXPECT_EQ(label->Target().Get(), given.labelled ? item.Get() : nullptr);
        label->Disable();
    }
    label->GetSceneObject().SetActive(true);
    label->SetTarget(
        *Build(R"({"name": "Rag", "components": {"ItemComponent": {}}})")->GetComponent<EntityComponent>());
    EXPECT_EQ(screen->Find("Label/Label")->GetComponent<LocText>()->Shown(), "Loot") << "loot with no name of its own";
}

} // namespace

} // namespace Zelk::test
