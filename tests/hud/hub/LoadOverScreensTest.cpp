#include "engine/scene/SceneObject.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/items/ItemHudTest.h"
#include "screens/levelup/LevelUpPanel.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

/// The hub with the level-up panel on its UI canvas, as the game's layout has it.
class LoadOverScreensTest : public ItemHudTest {
protected:
    LoadOverScreensTest()
    {
        const Ref<SceneObject> ui = hud->GetSceneObject().Find("UI");
        const Ref<SceneObject> levelUp = Build(R"({ "name": "LevelUp", "template": "UI/Screens/LevelUp" })");
        levelUp->SetParent(ui);
        panel = levelUp->GetComponent<LevelUpPanel>();
    }

    /// Begins a load and lets its screen run out.
    void Load()
    {
        hud->ShowLoadingSplash(false, false, true, false);
        RunFrames(3);
        ASSERT_FALSE(hud->HasWaitState());
    }

    Ref<LevelUpPanel> panel;
};

TEST_F(LoadOverScreensTest, ALoadClosesAnOpenPanelAndLeavesTheStackAsBeforeItOpened)
{
    ASSERT_TRUE(panel);
    const int before = Stack().Count();
    panel->Show();
    ASSERT_EQ(Stack().Top(), Kind::UI);

    Load();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_EQ(Stack().Count(), before);

    // Put away later, it takes nothing more off the stack.
    panel->Close();
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_EQ(Stack().Count(), before);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(LoadOverScreensTest, AnEntryNoScreenOwnsIsStillTakenOff)
{
    panel->Show();
    Stack().Push(Kind::UI);
    Load();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_EQ(Stack().Count(), 1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace

} // namespace Zelk::test
