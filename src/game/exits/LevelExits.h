#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

/// The base of the areas that send the player to another level once the player has stood in them for half a second.
/// They only ask for the switch; `Game::NextLevel` does it.
class LevelExit : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr float StandSeconds = 0.5f;
    static constexpr std::string_view DefaultEntrance = "EnterPoint";

    static void Describe(engine::Type<LevelExit>& type);

    std::string EnterPoint = std::string(DefaultEntrance);

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    /// Whether the half second has passed; it counts only while the exit is active.
    bool StoodLongEnough();
    void Idle();
    static bool IsPlayerDead();

    float _timer = 0;
    bool _active = false;
};

/// Leads to one level. Once entered it fires even if the player steps out again; a dead player makes it give up.
class LevelOut final : public LevelExit {
public:
    static void Describe(engine::Type<LevelOut>& type);

    std::string LevelPath;

private:
    void Update() override;
};

/// Leads to a level drawn from a list; the first draw is remembered on an entity of the level.
class LevelRandomOut final : public LevelExit {
public:
    static constexpr std::string_view RandomLevelKeyword = "__RANDOM_LEVEL";

    static void Describe(engine::Type<LevelRandomOut>& type);

    std::vector<std::string> LevelPath;
    /// The object whose entity remembers the draw.
    std::string LevelEntity = "Z_1";
    /// A keyword of the player whose number seeds the draw.
    std::string RandomSeedName;

private:
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

    std::string ChooseTarget();
};

/// Shows a film, then leads to a level; it fires once a visit.
class CutSceneLevelOut final : public LevelExit {
public:
    static void Describe(engine::Type<CutSceneLevelOut>& type);

    std::string CutScene;
    std::string LevelPath;
    bool RequestAutoSave = true;

private:
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
};

} // namespace Zelk
