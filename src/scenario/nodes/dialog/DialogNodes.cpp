/*
 * Runs conversations as graph steps: opening the dialog screen on the owner, filling it with
 * phrases, answers, names and portraits, and closing it again. The begin node readies the screen,
 * the barter screen and the player's perk value in one go, and the end node puts that value back
 * to 0 and ends the dialog on both sides. Nodes hold only their own settings; the open
 * conversation lives in the screen, which they look up afresh through the world HUD. Whether a
 * partner's name is shown depends on keywords stored on its record, so it outlasts a single
 * conversation. Answer buttons are the one place where control leaves the graph and comes back
 * through a callback.
 */
#include "scenario/nodes/dialog/DialogNodes.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/events/GameEvents.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterFinalStats.h"
#include "rules/conditions/PerkEffect.h"
#include "rules/inventory/Inventory.h"
#include "rules/prototypes/CharacterProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"
#include "screens/dialog/DialogHUD.h"

namespace Zelk {

namespace {

// Either this keyword or the alias one makes HasShownName true; the name nodes further down write
// them.
constexpr std::string_view ShowNameKey = "__SHOWNAME";
constexpr std::string_view ShowAliasNameKey = "__SHOWALIASNAME";
constexpr std::string_view BarterDiscountKey = "BARTER.DISCOUNT";
// Looked for in the translated answer before its values are filled in.
constexpr std::string_view PlayerNameToken = "$PLAYER.NAME$";
constexpr std::string_view PlayerShowNameNote = "__PLAYER_SHOW_NAME";
constexpr std::string_view ContinueCaption = "dialogmenu.continue";
constexpr std::string_view CustomAvaFolder = "Entities/Character/";
constexpr std::string_view PortraitFolder = "Entities/";
constexpr int PerkBarterDiscount = 10;
// Added to the partner's Barter stat: a stat of 30 gives a trader level of 80.
constexpr int TraderLevelBase = 50;

// Null when there is no world HUD, so callers either pass the result to Require or skip the screen
// work.
Ref<DialogHUD> FindDialog()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->Dialog() : nullptr;
}

Ref<BarterHUD> FindBarter()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->Barter() : nullptr;
}

/// What the health bar shows: the share of hit points left, none for a character without any.
float HealthFraction(Character& character)
{
    const int most = character.Stats().HitPoints();
    // The casts come before the division: 30 of 40 points gives 0.75, where whole numbers would
    // give 0.
    return most > 0 ? static_cast<float>(character.HP()) / static_cast<float>(most) : 0.0f;
}

bool InConversation()
{
    const Ref<DialogHUD> dialog = FindDialog();
    return dialog && dialog->InDialog();
}

Ref<CharacterComponent> CharacterOf(const Ref<SceneObject>& object)
{
    return object ? object->GetComponent<CharacterComponent>() : nullptr;
}

// A character without a record counts as unnamed.
bool HasShownName(const CharacterComponent& character)
{
    const Shared<Character> record = character.GetCharacter();
    return record && (record->HasKey(ShowNameKey) || record->HasKey(ShowAliasNameKey));
}

std::string OwnerNameIfShown(const Ref<SceneObject>& object)
{
    const Ref<CharacterComponent> character = CharacterOf(object);
    return character && HasShownName(*character) ? character->GetShortName() : "";
}

// The first source that applies wins: the custom picture, then a valid icon of the role, then the
// icon of the entity's prototype. A custom name is final, with no fall back to the others. An
// object without an entity or prototype gives null.
Shared<engine::Sprite> Portrait(const std::string& customAva, const Ref<SceneObject>& object)
{
    if (!customAva.empty())
        return SpriteRef(std::string(CustomAvaFolder) + customAva).Get();
    const Ref<EntityComponent> component = object ? object->GetComponent<EntityComponent>() : nullptr;
    const Shared<Entity> entity = component ? component->GetEntity() : nullptr;
    // A character's face belongs to its role; its body prototype is what it looks like from afar.
    if (const Shared<Character> character = entity ? entity.As<Character>() : nullptr)
        if (const Shared<CharacterProto>& role = character->CharProto(); role && role->Icon.IsValid())
            return role->Icon.Get();
    const Shared<EntityProto>& proto = entity ? entity->Prototype() : nullptr;
    return proto ? proto->Icon.Get() : nullptr;
}

// Does nothing when the player, its record or its perk effects are absent. The begin node passes
// -1, 0 or 1 for a character, and the end node passes 0, so the value lasts for one conversation
// only.
void SetPlayerSexAppeal(int value)
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    const Shared<Character> character = player ? player->GetCharacter() : nullptr;
    if (PerkEffect* perks = character ? character->PerkEffect() : nullptr)
        perks->SetSexappeal(value);
}

/// Opens the screen on the owner, a character or a talking object.
class DialogBeginNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("canBarter", canBarter).WhenPresent("customAva", customAva);
    }

private:
    void Start() override
    {
        const Ref<DialogHUD> dialog = Require(FindDialog(), "dialog screen");
        // Checked before anything is changed, so a second begin leaves the running conversation
        // with its partner and its barter setup.
        if (dialog->InDialog()) {
            Cancel();
            return;
        }
        if (const Ref<CharacterComponent> character = CharacterOf(sceneObject))
            BeginWithCharacter(*dialog, *character);
        else
            BeginWithObject(*dialog, RequireComponent<BehaviorComponent>(sceneObject));
    }

    void BeginWithCharacter(DialogHUD& dialog, CharacterComponent& character)
    {
        // A sleeper in bed wakes first; the player has to speak again once it is up.
        if (character.InSleep() || character.InSleepTransition()) {
            // One already on its way between sleeping and waking is not told to wake again; in
            // both cases the node steps out without opening the screen.
            if (!character.InSleepTransition())
                character.Wakeup(false);
            Cancel();
            return;
        }
        // Reached only when neither check above held. This kind of sleep does not hold up the
        // talk: the character is woken and the dialog opens in the same call.
        if (character.InSleepState())
            character.Wakeup(true);

        // Required before Begin, so that a partner without a record stops the node while the
        // screen is still closed.
        const Shared<Character> partner = Require(character.GetCharacter(), "character record");
        const bool teammate = character.IsTeamMate();
        // Only a team mate's real health is worked out; others are passed a full bar.
        float health = 1.0f;
        if (teammate) {
            health = HealthFraction(*partner);
            CharacterSelectorHUD::SetCharacter(character);
        }
        dialog.Begin();
        dialog.Init(Portrait(customAva, sceneObject), canBarter, teammate, health);
        // An empty name is sent when none may be shown, so the name of an earlier partner does not
        // stay on the screen.
        dialog.UpdateName(HasShownName(character) ? character.GetShortName() : "");

        const Ref<CharacterComponent> player = Game::PlayerCharacter();
        const Shared<Character> playerCharacter = player ? player->GetCharacter() : nullptr;
        // The barter screen is prepared now, before the player asks to trade. The context points
        // at the inventories of the two records instead of holding copies, and the left one is
        // null when there is no player character.
        if (const Ref<BarterHUD> barter = FindBarter()) {
            BarterHUD::BarterContext context;
            context.leftInventory = playerCharacter ? &playerCharacter->GetInventory() : nullptr;
            context.rightInventory = &partner->GetInventory();
            context.teamMate = teammate;
            context.maxWeight = partner->Stats().CarryWeight();
            barter->Prepare(context);
            barter->SetDiscount(Discount(player, *partner));
            barter->SetTreaderLevel(partner->Stats().Barter() + TraderLevelBase);
        }
        SetPlayerSexAppeal(SexAppeal(player, character, *partner));

        character.OnDialogBegin();
        if (player) {
            // Each looks at the other's eyes; without a player character neither is turned.
            player->BeginHeadLook(character.GetEyePosition());
            character.BeginHeadLook(player->GetEyePosition());
        }
    }

    // An object has no trade, health or name of its own to show, so fixed values are passed and
    // the node's canBarter setting is not read.
    void BeginWithObject(DialogHUD& dialog, const Ref<BehaviorComponent>& behavior)
    {
        dialog.Begin();
        dialog.Init(Portrait(customAva, sceneObject), false, false, 1.0f);
        dialog.UpdateName("");
        if (const Ref<BarterHUD> barter = FindBarter()) {
            // Left at its defaults: no inventories are given, and no discount or trader level is
            // set.
            BarterHUD::BarterContext context;
            barter->Prepare(context);
        }
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter()) {
            // The middle of the collider is preferred as the point to look at; the object's
            // position serves when it has no collider.
            const Ref<engine::Collider> collider = sceneObject->GetComponent<engine::Collider>();
            player->BeginHeadLook(collider ? collider->GetBounds().center : sceneObject->GetTransform().Position());
        }
        // The character branch reports through OnDialogBegin on the partner; an object has no such
        // component, so the event is raised here.
        if (Game::World())
            Game::World()->gameEvents().OnDialog(behavior, GameEvents::DialogEventType::DialogBegin);
    }

    // Adds the perk's share and the partner's keyword together. With the perk and a keyword of "5"
    // the result is 15; without the perk and with "-5" it is -5. The sum is not clamped here.
    int Discount(const Ref<CharacterComponent>& player, const Character& partner) const
    {
        int discount = player && player->HasPerk(Perk::SP_BarterDiscount) ? PerkBarterDiscount : 0;
        const std::string value = partner.GetValue(BarterDiscountKey);
        if (value.empty())
            return discount;
        // A discount that is no number is left out: the trade still opens.
        if (const std::optional<int> extra = engine::Text::ParseInt(value))
            discount += *extra;
        else
            Log::Warning("{}: the keyword {} of {} is \"{}\", no whole number", Whereabouts(), BarterDiscountKey,
                         sceneObject->Path(), value);
        return discount;
    }

    // Gives 0 unless the player has the perk, the partner is human and both have a creature
    // prototype. Then the same gender gives -1 and a different one gives 1.
    static int SexAppeal(const Ref<CharacterComponent>& player, const CharacterComponent& character,
                         const Character& partner)
    {
        if (!player || !character.IsHuman() || !player->HasPerk(Perk::SexAppeal))
            return 0;
        const Shared<Character> own = player->GetCharacter();
        const Shared<CreatureProto> ownBody = own ? own->creatureProto() : nullptr;
        const Shared<CreatureProto> otherBody = partner.creatureProto();
        if (!ownBody || !otherBody)
            return 0;
        return ownBody->genderType == otherBody->genderType ? -1 : 1;
    }

    bool canBarter = true;
    std::string customAva;
};

/// Shows its text, translated and with "$NAME$" values filled in, in one place of the screen, and goes on.
template<void (DialogHUD::*Show)(const std::string&)>
class DialogTextNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("text", text);
    }

private:
    void Start() override
    {
        // Translation comes first, so that "$NAME$" values inside the translated text are filled
        // in too.
        DialogHUD& dialog = *Require(FindDialog(), "dialog screen");
        (dialog.*Show)(Expand(Localization::Translate(text)));
        DoneAll(false);
    }

    std::string text;
};

// The screen method is a template argument, fixed at compile time, so the class needs no code of
// its own.
class DialogPhraseNode final : public DialogTextNode<&DialogHUD::Phrase> {};

/// Puts one button on the screen and steps out of the runner; the screen calls it back when it is taken.
class DialogAnswerNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("text", text);
    }

private:
    void Start() override
    {
        // The callback carries SharedFrom(this) and not a bare pointer, because it is called after
        // Start has returned.
        Require(FindDialog(), "dialog screen")
            ->AddAnswer(Expand(Localization::Translate(text)), true, {SharedFrom(this), &DialogAnswerNode::OnAnswer});
        // Steps out without finishing, so the steps after this answer wait for OnAnswer.
        Cancel();
    }

    void OnAnswer()
    {
        // The text is translated again and searched unexpanded, since Expand would have replaced
        // the token. An answer in which the player gives their name thus leaves a note in the
        // notebook.
        if (Localization::Translate(text).find(PlayerNameToken) != std::string::npos && Game::World())
            Game::World()->GetNotebook().AddNote(PlayerShowNameNote);
        // Here the node really finishes, and the graph goes on along the chosen answer.
        DoneAll(false);
    }

    std::string text;
};

// Works like an answer node, but with a fixed caption, no keys of its own and no note when it is
// taken.
class DialogContinueNode final : public StateNode {
    void Start() override
    {
        Require(FindDialog(), "dialog screen")
            ->AddAnswer(Localization::Localize(ContinueCaption), false,
                        {SharedFrom(this), &DialogContinueNode::OnAnswer});
        Cancel();
    }

    void OnAnswer() { DoneAll(false); }
};

// Nothing is required here: each part is ended only if it is still there, so a missing owner,
// player or screen does not keep the others from being ended.
class DialogEndNode final : public StateNode {
    void Start() override
    {
        SetPlayerSexAppeal(0);
        // Mirrors the two ways of beginning: a character is told directly, a talking object gets
        // the DialogEnd event.
        if (const Ref<CharacterComponent> character = CharacterOf(sceneObject))
            character->OnDialogEnd();
        else if (const Ref<BehaviorComponent> behavior =
                     sceneObject ? sceneObject->GetComponent<BehaviorComponent>() : nullptr)
            if (Game::World())
                Game::World()->gameEvents().OnDialog(behavior, GameEvents::DialogEventType::DialogEnd);
        if (const Ref<CharacterComponent> player = Game::PlayerCharacter())
            player->OnDialogEnd();
        if (const Ref<DialogHUD> dialog = FindDialog())
            dialog->End();
    }
};

// Changes the portrait during a conversation and, depending on the mode, the name beside it.
class DialogPortraitNode final : public FindObjectNode {
public:
    NESTED_NAMED_ENUM(PortraitCharacterNameModification, AutoName, KeepCurrentText, SetCustomText, SetOwnerNameIfExist);

    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("portrait", portrait).WhenPresent("text", text).WhenPresent("mode", mode);
    }

private:
    void Start() override
    {
        const Ref<DialogHUD> dialog = Require(FindDialog(), "dialog screen");
        // No name is no portrait, rather than a look-up of the folder itself.
        dialog->UpdateAva(portrait.empty() ? nullptr : SpriteRef(std::string(PortraitFolder) + portrait).Get(), false);
        switch (mode) {
        // Looks at the graph's owner, not at the object this node can find, and sends an empty
        // name when the owner's may not be shown.
        case PortraitCharacterNameModification::SetOwnerNameIfExist:
            dialog->UpdateName(OwnerNameIfShown(sceneObject));
            break;
        case PortraitCharacterNameModification::SetCustomText:
            dialog->UpdateName(Localization::Translate(text));
            break;
        // Only the portrait changes.
        case PortraitCharacterNameModification::KeepCurrentText:
            break;
        // The one mode that uses the found object; if it is missing, is no character or has no
        // known name, the name is cleared.
        case PortraitCharacterNameModification::AutoName: {
            const Ref<CharacterComponent> named = CharacterOf(GetObject());
            dialog->UpdateName(named && named->HasKnownName() ? named->GetShortName() : "");
            break;
        }
        }
    }

    std::string portrait;
    std::string text;
    PortraitCharacterNameModification mode = PortraitCharacterNameModification::SetOwnerNameIfExist;
};

// Reveals the owner's name for good: the keyword stays on the entity, so later conversations show
// the name from the start.
class DialogShowNameNode final : public StateNode {
    void Start() override
    {
        // Required before the keyword is added, so an owner that is no character is left unmarked.
        const Ref<CharacterComponent> character = RequireComponent<CharacterComponent>(sceneObject);
        RequireEntity(sceneObject)->AddKey(ShowNameKey);
        if (const Ref<DialogHUD> dialog = FindDialog())
            dialog->UpdateName(character->GetShortName());
    }
};

class DialogShowAliasNameNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("text", text);
    }

private:
    void Start() override
    {
        // GetObject is used in place of RequireObject, so an object that is not found ends the
        // step quietly.
        const Ref<SceneObject> object = GetObject();
        if (!object)
            return;
        const Ref<CharacterComponent> character = RequireComponent<CharacterComponent>(object);
        const Shared<Entity> entity = RequireEntity(object);
        // A name already revealed takes precedence and no alias is written over it. An empty text
        // writes nothing either, so an earlier alias stays.
        if (!entity->HasKey(ShowNameKey) && !text.empty())
            entity->AddKeyValue(ShowAliasNameKey, Expand(Localization::Translate(text), object));
        // The screen names the owner, so an alias given to somebody else must not change it. The
        // name is read after the keyword is written.
        if (object == sceneObject)
            if (const Ref<DialogHUD> dialog = FindDialog())
                dialog->UpdateName(character->GetShortName());
    }

    std::string text;
};

// Changes the text on the screen only; no keyword is stored, so the next conversation names the
// partner by the usual rule.
class DialogShowCustomNameNode final : public DialogTextNode<&DialogHUD::UpdateName> {};

/// The portrait turns black or white; the background node in the same way below it.
template<bool Background>
class DialogFadeNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("fade", fade).Always("crossFade", crossFade);
    }

private:
    void Start() override
    {
        const Ref<DialogHUD> dialog = Require(FindDialog(), "dialog screen");
        // Decided at compile time, so each of the two node classes holds just its own call.
        if constexpr (Background)
            dialog->BackgroundFade(fade, crossFade);
        else
            dialog->AvatarFade(fade, crossFade);
    }

    bool fade = false;
    bool crossFade = false;
};

class DialogAvatarNode final : public DialogFadeNode<false> {};
class DialogBackgroundNode final : public DialogFadeNode<true> {};

// Shows or hides the barter button of the open conversation; the inventories and discount prepared
// at its beginning are not touched.
class DialogBarterNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("canBarter", canBarter);
    }

private:
    void Start() override
    {
        const Ref<DialogHUD> dialog = FindDialog();
        // Outside a conversation the node steps out and does not fail, unlike the nodes that
        // require the screen.
        if (!dialog || !dialog->InDialog()) {
            Cancel();
            return;
        }
        if (dialog->BarterButton())
            dialog->BarterButton()->SetActive(canBarter);
    }

    bool canBarter = true;
};

// Works out the owner's health afresh, for use after it has changed in mid-conversation. It does
// not check for a team mate, as the begin node does.
class DialogUpdateHealthBarNode final : public StateNode {
    void Start() override
    {
        const Shared<Character> character =
            Require(RequireComponent<CharacterComponent>(sceneObject)->GetCharacter(), "character record");
        Require(FindDialog(), "dialog screen")->UpdateHealthBar(HealthFraction(*character));
    }
};

/// The player walks no further and talks to the owner, with the graph named by "dialog" or the owner's own.
class PlayDialogNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("dialog", dialog);
    }

private:
    void Start() override
    {
        const Ref<CharacterComponent> player = Require(Game::PlayerCharacter(), "player character");
        // Both are required before the player is stopped, so a failing node does not interrupt a
        // walk.
        Require(sceneObject, "owner object");
        player->Stop(false);
        player->DoDialog(*sceneObject, TextResourceRef(dialog));
    }

    std::string dialog;
};

// Reads the flag on the owner itself, whereas the player's test below asks the screen.
class CharacterInDialogNode final : public YesNoNode<> {
    bool Test() override { return RequireComponent<CharacterComponent>(sceneObject)->InDialog; }
};

// No when there is no HUD or dialog screen at all.
class PlayerInDialogNode final : public YesNoNode<> {
    bool Test() override { return InConversation(); }
};

} // namespace

// The node classes are in an unnamed namespace, so other code reaches them through this
// registration; a node class added above has to be listed here as well.
void RegisterDialogNodes()
{
    ClassCreator::Register<DialogBeginNode, DialogPhraseNode, DialogAnswerNode, DialogContinueNode, DialogEndNode,
                           DialogPortraitNode, DialogShowNameNode, DialogShowAliasNameNode, DialogShowCustomNameNode,
                           DialogAvatarNode, DialogBackgroundNode, DialogBarterNode, DialogUpdateHealthBarNode,
                           PlayDialogNode, CharacterInDialogNode, PlayerInDialogNode>();
}

} // namespace Zelk
