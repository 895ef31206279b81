#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;

/// What the HUD waits for from the player before play goes on.
class WaitState : public engine::SharedObject {
public:
    ~WaitState() override = default;

    /// Once a frame of the HUD while the state is current.
    virtual void Update() {}
};

/// The player taps the enemy that a team mate should fight first.
class TeamMateBestTarget : public WaitState {
public:
    explicit TeamMateBestTarget(Ref<CharacterComponent> teamMate) : _teamMate(std::move(teamMate)) {}
    const Ref<CharacterComponent>& TeamMate() const { return _teamMate; }

private:
    Ref<CharacterComponent> _teamMate;
};

/// The player taps, twice, the cell that a team mate should hold.
class TeamMateCaputurePoint : public WaitState {
public:
    explicit TeamMateCaputurePoint(Ref<CharacterComponent> teamMate) : _teamMate(std::move(teamMate)) {}
    const Ref<CharacterComponent>& TeamMate() const { return _teamMate; }

private:
    Ref<CharacterComponent> _teamMate;
};

} // namespace Zelk
