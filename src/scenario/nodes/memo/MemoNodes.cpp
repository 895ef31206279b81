#include "scenario/nodes/memo/MemoNodes.h"

#include "engine/render/Sprite.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/text/GameUtils.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"
#include "scenario/runtime/StateNode.h"
#include "screens/dialog/MemoHUD.h"

namespace Zelk {

namespace {

constexpr std::string_view MemoPictureFolder = "Entities/Memo/";

Ref<MemoHUD> FindMemo()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    return hud ? hud->Memo() : nullptr;
}

/// A node with a text of its own.
class TextStateNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("text", text);
    }

protected:
    std::string text;
};

/// Opens the reader, unless a memo is open already: then this one ends here.
class MemoBeginNode final : public StateNode {
private:
    void Start() override
    {
        const Ref<MemoHUD> memo = Require(FindMemo(), "memo reader");
        if (memo->InMemo()) {
            Cancel();
            return;
        }
        memo->Show();
    }
};

/// Gives the reader its text, translated, with "$NAME$" values filled in and its bracket markup styled.
class MemoPageNode final : public TextStateNode {
private:
    void Start() override
    {
        const Ref<MemoHUD> memo = Require(FindMemo(), "memo reader");
        memo->SetText(GameUtils::ToStyleText(Expand(Localization::Translate(text))));
        DoneAll(false);
    }
};

/// Shows a picture of "Entities/Memo/" in place of the text.
class MemoImageNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("img", img);
    }

private:
    void Start() override
    {
        const Ref<MemoHUD> memo = Require(FindMemo(), "memo reader");
        // No name is no picture, rather than a look-up of the folder itself.
        memo->AddImage(img.empty() ? nullptr : SpriteRef(std::string(MemoPictureFolder) + img).Get());
        DoneAll(false);
    }

    std::string img;
};

/// Goes on once the reader is closed.
class MemoWaitNode final : public StateNode {
private:
    void Start() override
    {
        Require(FindMemo(), "memo reader");
        Wait();
    }

    void OnUpdate() override
    {
        const Ref<MemoHUD> memo = FindMemo();
        if (!memo || !memo->IsShown())
            DoneAll(false);
    }
};

} // namespace

void RegisterMemoNodes()
{
    ClassCreator::Register<MemoBeginNode, MemoPageNode, MemoImageNode, MemoWaitNode>();
}

} // namespace Zelk
