#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/utils/GameMods.h"

#include <filesystem>
#include <optional>

namespace engine {
class Label;
}

namespace Zelk {

class InfoMessage;

/// The mods screen of the main menu: the libraries in the mod folders, in two columns, enabled and available. A tap
/// moves an entry across; the list is kept for the next start, and nothing here loads a library.
class GameModHUD final : public engine::Component {
public:
    struct ModInfo {
        std::string Title;
    };

    static void Describe(engine::Type<GameModHUD>& type);

    /// The title that a library's metadata gives, else its file name without folder and extension. One that cannot be
    /// read is logged and shows its name in red.
    static ModInfo FetchModInfo(const std::string& fileName);

    void ModClick(const Ref<SceneObject>& sender, const std::string& fileName);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The libraries of a folder and its subfolders that are not enabled.
    void AddAvailable(const std::filesystem::path& folder);
    void AddEntry(const Ref<SceneObject>& column, const std::string& fileName);
    void ClearColumn(const Ref<SceneObject>& column) const;

    Ref<SceneObject> modItem;
    Ref<SceneObject> activate;
    Ref<SceneObject> unactivate;
    Ref<InfoMessage> msg;
    /// Tells where the mod folder is (optional).
    Ref<engine::Label> _folder;

    std::optional<GameMods> gameMods;
    bool _changed = false;
};

} // namespace Zelk
