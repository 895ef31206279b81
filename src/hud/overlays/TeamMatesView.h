#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/utils/ObjectPool.h"

#include <memory>
#include <utility>
#include <vector>

namespace Zelk {

class CharacterComponent;
class CharacterComponetStorage;
class TeamMatesModel;

/// One avatar holder per team mate of the model, taken from a pool, and one that shows the player.
class TeamMatesView : public engine::Component {
public:
    static void Describe(engine::Type<TeamMatesView>& type);

    /// The holder that shows the team mate; null when it has none.
    Ref<CharacterComponetStorage> HolderOf(const Ref<CharacterComponent>& character) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Add(const Ref<CharacterComponent>& character);
    void Remove(const Ref<CharacterComponent>& character);
    Ref<CharacterComponetStorage> MakeHolder();

    Ref<CharacterComponetStorage> _selectedStorage;
    Ref<TeamMatesModel> _teamMatesModel;
    Ref<CharacterComponetStorage> _template;
    std::unique_ptr<Common::ObjectPool<Ref<CharacterComponetStorage>>> _teamMatePool;
    /// A team mate and the holder that shows it.
    using Holder = std::pair<Ref<CharacterComponent>, Ref<CharacterComponetStorage>>;
    std::vector<Holder> _teammates;
};

} // namespace Zelk
