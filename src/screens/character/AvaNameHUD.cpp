/*
 * Shows the selected character's name, a tooltip with name and biography, and an edit box for the
 * player's own pair. Both texts are looked up afresh through CharacterSelectorHUD when needed: the
 * player's come from the game, a companion's from the character itself. Edits go back into the
 * game, where the label's next update finds them.
 */
#include "screens/character/AvaNameHUD.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/uikit/SmallWidgets.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"
#include "screens/character/StatInfoHUD.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

// These positions must match the order in which ShowEditBox hands over the texts.
constexpr int NameField = 0;
constexpr int BiographyField = 1;

} // namespace

void AvaNameHUD::Describe(engine::Type<AvaNameHUD>& type)
{
    type.Field("_info", &AvaNameHUD::_info)
        .Field("_text", &AvaNameHUD::_text)
        .Operation("ShowInfo", &AvaNameHUD::ShowInfo)
        .Operation("ShowEditBox", &AvaNameHUD::ShowEditBox);
}

std::string AvaNameHUD::CharacterName()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    const Ref<Game>& game = Game::World();
    // With nobody selected the player's name stands in; with no game either, the result is empty.
    if (!current || current->IsPlayer())
        return game ? game->PlayerName() : std::string();
    return current->GetShortName();
}

std::string AvaNameHUD::CharacterBiography()
{
    const Ref<CharacterComponent> current = CharacterSelectorHUD::GetCurrent();
    const Ref<Game>& game = Game::World();
    if (!current || current->IsPlayer())
        return game ? game->PlayerBiography() : std::string();
    // A companion's biography belongs to its prototype, and a gap at either step of the way there
    // gives an empty text.
    const Shared<Character> character = current->GetCharacter();
    const Shared<CharacterProto> role = character ? character->CharProto() : nullptr;
    return role ? role->Biography() : std::string();
}

// The " - " stays even when the biography is empty.
std::string AvaNameHUD::InfoText(const std::string& name, const std::string& biography)
{
    return fmt::format("{}{}{} - <color=#C8C8C8FF>{}</color>", Localization::TagBeginBold(), name,
                       Localization::TagEndBold(), biography);
}

// Setting the label on each update means that a new selection or name needs no notice to this
// component.
void AvaNameHUD::Update()
{
    if (_text)
        _text->SetText(CharacterName());
}

void AvaNameHUD::OnPointerEnter(engine::PointerEventData&)
{
    ShowInfo();
}

void AvaNameHUD::OnPointerExit(engine::PointerEventData&)
{
    if (_info)
        _info->Hide();
}

void AvaNameHUD::ShowInfo()
{
    if (!_info)
        return;
    const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>();
    // Without a rectangle the offsets are zero. The y offset changes sign: a rectangle at x -50, y
    // -20 passes -50 and 20.
    const engine::Rect area = rect ? rect->GetRect() : engine::Rect{};
    _info->Show(GetSceneObject().GetTransform().Position(), area.x, -area.y,
                InfoText(CharacterName(), CharacterBiography()), "");
}

void AvaNameHUD::ShowEditBox(const Ref<EditBoxHUD>& msgbox)
{
    const Ref<Game>& game = Game::World();
    if (!msgbox || !game)
        return;
    // The box is kept before it is shown because the confirming callback carries no arguments and
    // reads the texts from it. The second action is empty, so it leaves name and biography as they
    // were. The texts are the player's own, whoever is selected.
    _editBox = msgbox;
    msgbox->Show({game->PlayerName(), game->PlayerBiography()}, Action<>(this, &AvaNameHUD::OnEditConfirmed),
                 Action<>());
}

void AvaNameHUD::OnEditConfirmed()
{
    // The game is looked up again, since confirming happens later than showing; if it or the box
    // is gone, nothing is written.
    const Ref<Game>& game = Game::World();
    if (!game || !_editBox)
        return;
    game->SetPlayerName(_editBox->GetEditText(NameField));
    game->SetPlayerBiography(_editBox->GetEditText(BiographyField));
}

} // namespace Zelk
