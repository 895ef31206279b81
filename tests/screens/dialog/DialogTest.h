#pragma once

#include "combat/control/PlayerControl.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "scenario/ScriptTest.h"
#include "scene/character/CharacterTest.h"
#include "screens/dialog/DialogHUD.h"
#include "support/InLevel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Zelk::test {

/// The HUD with the game's own dialog screen, a player and a partner to talk to.
class DialogTest : public CharacterTest {
protected:
    /// With a level, the game stands in it first, so that it can be saved.
    explicit DialogTest(const char* level = nullptr)
    {
        if (level)
            StandInLevel(*this, level);
        ClassCreator::Register<ActorNode>();
        trail.clear();
        Grid({"......", "......"});
        hudObject = Build(R"({"name": "HUD", "components": {"Canvas": {}, "CanvasScaler": {},
            "PlayerHUD": {"Dialog": "Dialog", "Barter": "Barter"}},
            "children": [{"name": "Dialog", "template": "UI/HUD/Dialog"},
                         {"name": "Barter", "active": false, "components": {"BarterHUD": {}}}]})");
        hud = hudObject->GetComponent<PlayerHUD>();
        dialog = hud->Dialog();
        player = MakePerson(Character::CharacterCaps::Player, At(1, 0));
        partner = MakePerson(Character::CharacterCaps::None, At(3, 0));
        partner->GetSceneObject().SetName("Partner");
        RunFrames(1);
        // After the game's start, which looks for a HUD of its own.
        Game::World()->SetHUD(hud);
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
        Game::World()->SetPlayerName("Ness");
    }
    ~DialogTest() override { answer = nullptr; }

    /// Readies the trade between the player and the partner, as the dialog's first node does.
    void PrepareTrade() const
    {
        BarterHUD::BarterContext context;
        context.leftInventory = &player->GetCharacter()->GetInventory();
        context.rightInventory = &partner->GetCharacter()->GetInventory();
        hud->Barter()->Prepare(context);
    }

    /// The history as shown, oldest first.
    std::vector<std::string> History() const
    {
        std::vector<std::string> texts;
        const Ref<SceneObject> content = dialog->GetSceneObject().Find("Dlg/History/Viewport/Content");
        for (const Ref<SceneObject>& entry : content->Children())
            texts.push_back(entry->GetComponent<engine::Label>()->Text());
        return texts;
    }

    Ref<SceneObject> Slot(int number) const
    {
        return dialog->GetSceneObject().Find(DialogHUD::GetAnswerItemPath(number));
    }

    /// The captions of the answer buttons that show.
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> shown;
        for (int number = 1; number <= DialogHUD::AnswerSlots; ++number)
            if (Slot(number)->ActiveSelf())
                shown.push_back(Slot(number)->FindDescendant("Label")->GetComponent<engine::Label>()->Text());
        return shown;
    }

    /// Presses the button of the answer in the slot.
    void Tap(int number)
    {
        RunFrames(1);
        const Ref<engine::Button> button = Slot(number)->GetComponent<engine::Button>();
        button->Press();
    }

    /// Starts the person's own dialog, as a tap on them does.
    void TalkTo(const Ref<CharacterComponent>& person)
    {
        player->DoDialog(person->GetSceneObject(), TextResourceRef());
        RunFrames(1);
    }

    /// Takes the answer with this caption and waits for it to be carried out.
    void Choose(const std::string& caption)
    {
        const std::vector<std::string> shown = Answers();
        const auto found = std::ranges::find(shown, caption);
        ASSERT_NE(found, shown.end()) << caption;
        Tap(static_cast<int>(found - shown.begin()) + 1);
        RunSeconds(0.4f);
    }

    Ref<SceneObject> hudObject;
    Ref<PlayerHUD> hud;
    Ref<DialogHUD> dialog;
    Ref<CharacterComponent> player;
    Ref<CharacterComponent> partner;
};

} // namespace Zelk::test
