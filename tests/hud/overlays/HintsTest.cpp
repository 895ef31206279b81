/*
 * Checks the hint widgets and the bundle buttons that give the player a perk. The hint tests set
 * the fields of a component by hand and then call it or let time pass. The bundle tests share one
 * character and one button for each bundle; a click changes the character's perks and a frame
 * later the buttons show which bundle is chosen.
 */
#include "hud/overlays/Hints.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "hud/overlays/BundleHUD.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class HintsTest : public GameTest {};

TEST_F(HintsTest, ABubbleStaysItsTimeFromTheLastPressAndGoesWithItsButton)
{
    const Ref<SceneObject> button = engine::Scene::Create("Help");
    const Ref<HintBubble> bubble = button->AddComponent<HintBubble>();
    bubble->_hint = engine::Scene::Create("Bubble");
    bubble->_hint->SetActive(false);
    bubble->_timeout = 1.0f;

    bubble->Show();
    RunSeconds(0.6f);
    bubble->Show();
    // Now 1.2 seconds have passed since the first press but 0.6 since the second. With a timeout
    // of 1 second the bubble is still visible only if the second press restarted the time; after
    // another 0.6 it is gone.
    RunSeconds(0.6f);
    EXPECT_TRUE(bubble->_hint->ActiveSelf()) << "the second press started the time anew";
    RunSeconds(0.6f);
    EXPECT_FALSE(bubble->_hint->ActiveSelf());

    bubble->Show();
    bubble->SetEnabled(false);
    EXPECT_FALSE(bubble->_hint->ActiveSelf());
    bubble->SetEnabled(true);
    // Longer than the timeout of 1 second, so a timer that had survived the disabling would have
    // run out within this wait.
    RunSeconds(1.5f);
    EXPECT_FALSE(bubble->_hint->ActiveSelf()) << "and its timer went with it";
}

TEST_F(HintsTest, AnInfoSpotPutsTheSpecializationPointsOfTheDifficultyInItsText)
{
    const Ref<HintHUD> spot = engine::Scene::Create("Spot")->AddComponent<HintHUD>();
    spot->_localizationId = "hints.move.title";
    EXPECT_EQ(spot->HintText(), "Walking");
    spot->_localizationId = "hints.specpoints";
    // The number in the text depends on the difficulty at the moment of the call: 3 for Casual and
    // 1 for Expert, with the same localization id. The title above has no number and is returned
    // as it is.
    Game::World()->SetGameDifficult(Game::GameDifficult::Casual);
    EXPECT_EQ(spot->HintText(), "Each level brings 3 specialization points to spend.");
    Game::World()->SetGameDifficult(Game::GameDifficult::Expert);
    EXPECT_EQ(spot->HintText(), "Each level brings 1 specialization points to spend.");
}

TEST_F(HintsTest, OnAPhoneAHintPictureFillsItsShareOfTheSafeAreaInItsOwnShape)
{
    const Ref<SceneObject> canvas = Build(R"({"components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"name": "Picture", "components": {"RectTransform": {"size": [400, 300]}, "Image": {}}},
        {"name": "PhonePicture", "components": {"Image": {"enabled": false}}}]})");
    const Ref<HintScalerPhone> scaler = canvas->AddComponent<HintScalerPhone>();
    scaler->_corectionFactor = 0.8f;
    scaler->_canvasScaler = canvas->GetComponent<engine::CanvasScaler>();
    scaler->_hintRect = canvas->FindDescendant("Picture")->GetComponent<engine::RectTransform>();
    scaler->_image = canvas->FindDescendant("Picture")->GetComponent<engine::Image>();
    scaler->_imagePhone = canvas->FindDescendant("PhonePicture")->GetComponent<engine::Image>();

    // The height is 0.8 of the safe 700, that is 560. The width follows from the picture's own 400
    // by 300 shape: 400 * 560 / 300 is about 746.67. The full size of 1560 by 720 goes to the
    // canvas scaler as its reference resolution, and the phone's picture takes over from the
    // ordinary one.
    scaler->FitTo({1560, 720}, 700);
    EXPECT_EQ(scaler->_canvasScaler->ReferenceResolution(), Vector2(1560, 720));
    EXPECT_NEAR(scaler->_hintRect->Size().y, 560, 0.01f);
    EXPECT_NEAR(scaler->_hintRect->Size().x, 400.0f * 560 / 300, 0.01f);
    EXPECT_FALSE(scaler->_image->Enabled());
    EXPECT_TRUE(scaler->_imagePhone->Enabled());
}

class BundleTest : public GameTest {
protected:
    BundleTest()
    {
        made->SetCharProto(LoadPrototype<CharacterProto>("Entities/Character/", "Player"));
        // The component ties the character to the scene, while the tests keep `made` to look at
        // the same character's perks directly.
        engine::Scene::Create("Player")->AddComponent<CharacterComponent>()->SetEntity(made);
        for (const BundleHUD::Bundle bundle : engine::EnumValues<BundleHUD::Bundle>()) {
            const Ref<SceneObject> object = engine::Scene::Create(engine::EnumName(bundle));
            object->AddComponent<engine::Button>();
            // The buttons are stored in the order of the enumeration, and Button() uses a bundle's
            // numeric value as its index. This holds as long as the values run from 0 without
            // gaps; a value past the end makes at() throw.
            buttons.push_back(object->AddComponent<BundleHUD>());
            buttons.back()->bundle = bundle;
        }
        // Runs after each HUD has been given its bundle, so that the first look of the buttons
        // already matches the character, who has none chosen.
        RunFrames(1);
    }

    const Ref<BundleHUD>& Button(BundleHUD::Bundle bundle) const
    {
        return buttons.at(static_cast<std::size_t>(bundle));
    }

    /// Which buttons look chosen, by their names.
    std::string Chosen() const
    {
        std::string names;
        for (const Ref<BundleHUD>& button : buttons) {
            if (button->active)
                names += (names.empty() ? "" : " ") + button->GetSceneObject().Name();
        }
        return names;
    }

    bool Has(Perk perk) const { return made->ProtoStats().PerksObservable.Contains(perk); }

    Shared<Character> made = MakeShared<Character>();
    std::vector<Ref<BundleHUD>> buttons;
};

TEST_F(BundleTest, ABundleReplacesTheOneChosenBeforeAndNoneTakesThemAllBack)
{
    EXPECT_EQ(Chosen(), "None");
    EXPECT_FLOAT_EQ(Button(BundleHUD::Bundle::Ranger)->GetComponent<engine::Button>()->Colors().normal.a, 0.5f);

    // Both clicks come before a frame runs, so the perk of the first bundle has to go with the
    // second click or the frame after it.
    Button(BundleHUD::Bundle::Stalker)->OnClickBundle();
    Button(BundleHUD::Bundle::Ranger)->OnClickBundle();
    RunFrames(1);
    EXPECT_FALSE(Has(Perk::Special_Stalker));
    EXPECT_TRUE(Has(Perk::Special_Ranger));
    EXPECT_EQ(Chosen(), "Ranger");
    const engine::ColorBlock& look = Button(BundleHUD::Bundle::Ranger)->GetComponent<engine::Button>()->Colors();
    // A chosen button swaps its look: normal alpha is 1 and pressed alpha 0.5, while the same
    // button had a normal alpha of 0.5 before it was chosen.
    EXPECT_FLOAT_EQ(look.normal.a, 1.0f);
    EXPECT_FLOAT_EQ(look.pressed.a, 0.5f);

    // This perk is added past the buttons, to show that None clears the special perks listed below
    // wherever they came from, and not just that of the last bundle clicked.
    made->ProtoStats().PerksObservable.Add(Perk::Special_Op);
    Button(BundleHUD::Bundle::None)->OnClickBundle();
    RunFrames(1);
    for (const Perk perk :
         {Perk::Special_Stalker, Perk::Special_Ranger, Perk::Special_Veteran, Perk::Special_Spec, Perk::Special_Op})
        EXPECT_FALSE(Has(perk)) << engine::EnumName(perk);
    EXPECT_EQ(Chosen(), "None");
}

TEST_F(BundleTest, TheDescriptionFollowsTheGenderOfTheChosenFace)
{
    // The face number counts from 0 and the asset names from 1, so SetPlayerAva(8) below picks
    // ava9. The asset is written before that face is chosen.
    WriteContent("Entities/Ava/ava9.asset.json", R"({"class": "AvaProto", "gender": "Female"})");
    const Ref<engine::Label> description = engine::Scene::Create("Description")->AddComponent<engine::Label>();
    const Ref<BundleHUD>& veteran = Button(BundleHUD::Bundle::Veteran);
    veteran->description = description;

    veteran->OnClickBundle();
    EXPECT_THAT(description->Text(), testing::StartsWith("Old soldier. You fought")) << "the man's text";
    Game::World()->SetPlayerAva(8);
    // The second click is what renews the text here; the test expects no change from choosing the
    // face alone.
    veteran->OnClickBundle();
    EXPECT_THAT(description->Text(), testing::StartsWith("Old soldier. You held")) << "the woman's text";
    EXPECT_EQ(BundleHUD::DescriptionKey(BundleHUD::Bundle::Stalker, false), "mainmenu.bundle_desc.Stalker");
}

} // namespace

} // namespace Zelk::test
