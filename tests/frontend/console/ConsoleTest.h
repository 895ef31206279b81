#pragma once

#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/InputField.h"
#include "frontend/console/Console.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Zelk::test {

/// A console of a build for players, opened, with what each line added to its log.
class ConsoleTest : public GameTest {
protected:
    ConsoleTest()
    {
        console.Toggle();
        Console::RegisterBuiltIns();
    }
    ~ConsoleTest() override
    {
        if (console.IsActive())
            console.Toggle();
    }

    /// The lines that the line added to the log.
    std::vector<std::string> Run(std::string_view line)
    {
        const std::size_t before = console.LinesAdded();
        console.ExecuteLine(line);
        const std::deque<std::string>& lines = console.LogLines();
        // A line that adds more than the log keeps leaves only its newest lines.
        const std::size_t added = std::min(console.LinesAdded() - before, lines.size());
        return {lines.end() - static_cast<std::ptrdiff_t>(added), lines.end()};
    }

    void Unlock() { Run(Console::UnlockWord()); }

    engine::InputField& Input() const { return *console.View()->GetComponentInChildren<engine::InputField>(); }

    Console console{false};
};

/// The game's own console, with a player.
class ConsoleCommandsTest : public ConsoleTest {
protected:
    ConsoleCommandsTest()
    {
        const Ref<SceneObject> object = engine::Scene::Create("Player");
        const Ref<CharacterComponent> component = object->AddComponent<CharacterComponent>();
        component->SetEntity(player);
        control = object->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        Game::World()->SetPlayer(control);
        console.Toggle();
        console.Toggle();
        Unlock();
    }

    /// The lines that the line added, without its echo and the engine's log.
    std::vector<std::string> AnswerLines(std::string_view line)
    {
        std::vector<std::string> answer = Run(line);
        std::erase_if(answer, [](const std::string& piece) {
            return piece.starts_with(">>> ") || piece.starts_with("EngineLog:");
        });
        return answer;
    }

    std::string Answer(std::string_view line)
    {
        std::string answer;
        for (const std::string& piece : AnswerLines(line))
            answer += (answer.empty() ? "" : "|") + piece;
        return answer;
    }

    Shared<Character> player = MakeCharacter(Character::CharacterCaps::Player);
    Ref<PlayerControl> control;
};

} // namespace Zelk::test
