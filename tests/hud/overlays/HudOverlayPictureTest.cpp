/*
 * Draws several HUD overlays together over a lit patch of ground and checks that their colours
 * reach the finished picture. The whole scene is built from one JSON text, then each overlay is
 * filled and shown through its own methods, and time runs before the frame is taken. The checks
 * count pixels near a colour, so they prove that something was drawn but not where.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/AimMenuHUD.h"
#include "hud/overlays/ContextMenuHUD.h"
#include "hud/overlays/MovePointHUD.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "hud/overlays/WhoopHUD.h"
#include "support/Characters.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using MenuType = ContextMenuHUD::MenuType;

/// The overlays drawn together over a patch of ground, as the player sees them; `ZELK_PICTURES` keeps the shot.
class HudOverlayPictureTest : public GameTest {
protected:
    // As a member of the fixture the device exists before the test body builds its scene and stays
    // until the body has finished.
    engine::test::OffScreenDevice device{1280, 720};
};

TEST_F(HudOverlayPictureTest, TheOverlaysDrawOverTheWorld)
{
    const Ref<SceneObject> view = Build(R"({"name": "View", "children": [
        {"name": "Camera", "tag": "MainCamera", "position": [0, 14, -12], "rotation": [48, 0, 0], "components": {"Camera": {}}},
        {"name": "Sun", "rotation": [50, 30, 0], "components": {"Light": {"type": "Directional"}}},
        {"name": "Ground", "scale": [40, 1, 40],
         "components": {"MeshRenderer": {"shape": "Plane", "material": "Materials/Flat", "values": {"_Color": "Sand"}}}},
        {"name": "Marker", "template": "UI/HUD/MovePoint"},
        {"name": "Label", "template": "UI/HUD/TargetInfo"},
        {"name": "Screen", "components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
            {"name": "Menu", "template": "UI/HUD/ContextMenu"},
            {"name": "Aim", "template": "UI/HUD/AimMenu"}]},
        {"name": "Whoops", "template": "UI/HUD/WhoopLayer"}]})");
    ASSERT_TRUE(view);
    const Ref<MovePointHUD> marker = view->Find("Marker")->GetComponent<MovePointHUD>();
    marker->SetPosition({-4, 0, 0});
    marker->SetActive(true);
    // The marker is placed and switched on before it starts to blink.
    marker->StartBlinking();

    const Ref<TargetInfoHUD> label = view->Find("Label")->GetComponent<TargetInfoHUD>();
    label->Init(TargetInfoHUD::Mode::HPBar, 40, 2, Color::Red);
    label->SetHP(26);
    label->SetCTH(57);
    label->SetTargetPosition({3, 0, 2});

    const Ref<ContextMenuHUD> menu = view->Find("Screen/Menu")->GetComponent<ContextMenuHUD>();
    menu->Show(Vector3{420, 300, 0}, nullptr, MenuType::Dialog | MenuType::Info | MenuType::Steal, MenuType::Dialog,
               true);
    // Show alone leaves the menu armed and waiting for a press; this opens it without any input.
    menu->ShowForce();

    // The aim menu needs a shooter and a target. Each is a scene object with a character entity
    // set on it, because the component built from JSON names no entity. The doubled braces are
    // fmt's escape for a single one.
    const auto person = [this](std::string_view name) {
        Ref<CharacterComponent> character =
            Build(fmt::format(R"({{"name": "{}", "components": {{"CharacterComponent": {{}}}}}})", name))
                ->GetComponent<CharacterComponent>();
        character->SetEntity(MakeCharacter());
        return character;
    };
    const Ref<AimMenuHUD> aim = view->Find("Screen/Aim")->GetComponent<AimMenuHUD>();
    aim->Show(Vector3{820, 420, 0}, *person("Shooter"), *person("Target"), nullptr);

    const Ref<WhoopHUD> whoops = view->Find("Whoops")->GetComponent<WhoopHUD>();
    whoops->AddText("Who goes there?", Vector3{0, 5, 0}, nullptr, Color::White, false, 0, nullptr);
    // Gives the overlays time to update and lay themselves out before the frame is drawn.
    RunSeconds(0.6f);

    const engine::Picture picture = engine::test::DrawnFrame("Overlays");
    // More than 50 matching pixels out of 1280 * 720 = 921600 are enough, so small changes of
    // layout do not break the test, while an overlay that is missing altogether can.
    EXPECT_GT(engine::test::CountPixels(picture, Color::Parse("#f0a830").value(), 40), 50) << "the ring and stars";
    EXPECT_GT(engine::test::CountPixels(picture, Color::Parse("#ff0000").value(), 40), 50) << "the red bar";
}

} // namespace

} // namespace Zelk::test
