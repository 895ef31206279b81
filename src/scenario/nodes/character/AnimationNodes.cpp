#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "foundation/assets/DataAssets.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/resources/ResourceManager.h"
#include "scenario/nodes/character/CharacterNodes.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

/// The override set into which the scripts' replacements of a character's clips go, one after the other.
constexpr std::string_view TempOverridesName = "__TEMP";
constexpr float PlayAnimFadeSeconds = 0.25f;
constexpr std::string_view DefaultAnimTree = "Models/Characters/Male/MaleAnimTree";

engine::Animator& RequireAnimator(const CharacterComponent& character)
{
    const Ref<engine::Animator> animator = character.GetAnimator();
    if (!animator)
        throw std::runtime_error(character.GetSceneObject().Path() + " has no animator");
    return *animator;
}

/// The set of scripted replacements that the animator runs, or a new one over the same base with a copy of the running
/// set's replacements, not yet installed. Null when the animator runs no override set.
Shared<engine::OverrideSet> TempOverrides(const engine::Animator& animator, bool& isTemp)
{
    Shared<engine::OverrideSet> running = animator.Controller().As<engine::OverrideSet>();
    isTemp = running && running->Name() == TempOverridesName;
    if (!running || isTemp)
        return running;
    Shared<engine::OverrideSet> temp = MakeShared<engine::OverrideSet>(running.As<engine::AnimatorController>());
    temp->SetName(std::string(TempOverridesName));
    return temp;
}

/// Replaces one clip of a character for the rest of its life in the level. The node keeps the character of its first
/// run for as long as that character exists.
class SetAnimationOverrideNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("anim", anim);
        std::string path = clip.path;
        keys.WhenPresent("clip", path);
        clip = AnimationClipRef(path);
    }

private:
    void Start() override
    {
        ++_run;
        _hadOwner = static_cast<bool>(sceneObject);
        if (!_characterComponent)
            _characterComponent = &RequireCharacterOn(RequireObject());
        const engine::Animator& animator = RequireAnimator(*_characterComponent);
        _tempAoc = TempOverrides(animator, _isTemp);
        if (!_tempAoc) {
            engine::Log::Warning("{}: Start: the animation controller of {} is not an override set", Whereabouts(),
                                 _characterComponent->GetSceneObject().Name());
            return;
        }
        Wait();
        const int run = _run;
        clip.GetAsync(ResourceManager::OnLoaded<engine::AnimationClip>(
            SharedFrom(this), [this, run](const Shared<engine::AnimationClip>& loaded) { OnClip(run, loaded); }));
    }

    void OnClip(int run, const Shared<engine::AnimationClip>& loaded)
    {
        if (run != _run || Result != Waiting)
            return;
        Shared<engine::OverrideSet> temp = std::exchange(_tempAoc, nullptr);
        // The clip may come after the character, or the whole level, is gone.
        const Ref<engine::Animator> animator = _characterComponent ? _characterComponent->GetAnimator() : nullptr;
        if (!animator || (_hadOwner && !sceneObject)) {
            Cancel();
            return;
        }
        // Another node may have put its temporary set in while this clip loaded: the replacements gather in that one.
        if (const Shared<engine::OverrideSet> running = animator->Controller().As<engine::OverrideSet>();
            !_isTemp && running && running->Name() == TempOverridesName) {
            temp = running;
            _isTemp = true;
        }
        temp->Replace(anim, loaded);
        if (clip.IsValid())
            _characterComponent->AddAnimationRef(clip);
        if (!_isTemp)
            animator->SetController(temp);
        DoneAll();
    }

    std::string anim;
    AnimationClipRef clip;
    Ref<CharacterComponent> _characterComponent;
    bool _isTemp = false;
    Shared<engine::OverrideSet> _tempAoc;
    int _run = 0;
    bool _hadOwner = false;
};

/// Replaces the clips of a list, in its order, at once.
class SetAnimationOverrideListNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        std::string path = clips.path;
        keys.WhenPresent("clips", path);
        clips = AnimationOverrideListRef(path);
    }

private:
    void Start() override
    {
        const Shared<AnimationOverrideList> list = clips.Get();
        if (!list)
            return;
        CharacterComponent& character = RequireCharacterOn(RequireObject());
        engine::Animator& animator = RequireAnimator(character);
        bool isTemp = false;
        const Shared<engine::OverrideSet> temp = TempOverrides(animator, isTemp);
        if (!temp) {
            engine::Log::Error("{}: !! the animation controller of {} is not an override set", Whereabouts(),
                               character.GetSceneObject().Name());
            return;
        }
        for (const AnimationOverrideList::AnimationOverride& entry : list->animations)
            temp->Replace(entry.name, entry.animation);
        if (!isTemp)
            animator.SetController(temp);
    }

    AnimationOverrideListRef clips;
};

class PlayAnimNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("anim", anim).WhenPresent("fade", fade);
    }

private:
    void Start() override
    {
        CharacterComponent& character = RequireCharacterOn(RequireObject());
        if (fade)
            character.PlayCrossAnim(anim, PlayAnimFadeSeconds);
        else
            character.PlayAnim(anim);
    }

    std::string anim;
    bool fade = false;
};

engine::Animator& RequireAnimatorOn(const Ref<SceneObject>& object, bool orBelow)
{
    if (!object)
        throw std::runtime_error("there is no object");
    const Ref<engine::Animator> animator =
        orBelow ? object->GetComponentInChildren<engine::Animator>() : object->GetComponent<engine::Animator>();
    if (!animator)
        throw std::runtime_error(object->Path() + " has no animator");
    return *animator;
}

/// The named object's character, or else the animator of the object itself.
class AnimatorTriggerNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("triger", m_Triger);
    }

private:
    void Start() override
    {
        const Ref<SceneObject> object = RequireObject();
        if (const Ref<CharacterComponent> character = object->GetComponent<CharacterComponent>())
            character->SetAnimTrigger(m_Triger);
        else
            RequireAnimatorOn(object, false).SetTrigger(m_Triger);
    }

    std::string m_Triger;
};

/// The first animator at or below the named object.
class CharacterTriggerAnimation final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("triger", m_Triger);
    }

private:
    void Start() override { RequireAnimatorOn(RequireObject(), true).SetTrigger(m_Triger); }

    std::string m_Triger;
};

class TriggerAnimNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("trigger", trigger);
    }

private:
    void Start() override { RequireCharacterOn(RequireObject()).SetAnimTrigger(trigger); }

    std::string trigger;
};

/// The animator of the owner object itself.
class AnimTriggerNode final : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("triger", m_Triger);
    }

private:
    void Start() override { RequireAnimatorOn(sceneObject, false).SetTrigger(m_Triger); }

    std::string m_Triger;
};

class AnimSpeedNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("speed", speed);
    }

private:
    void Start() override { RequireCharacterOn(RequireObject()).SetAnimSpeed(speed); }

    float speed = 1.0f;
};

/// The first animator at or below the object runs the default human state machine from now on, which drops every
/// clip that scripts replaced.
class AnimatorSetDefaultAnimTreeNode final : public FindObjectNode {
    void Start() override
    {
        ++_run;
        _hadOwner = static_cast<bool>(sceneObject);
        _object = RequireObject();
        Wait();
        const int run = _run;
        ResourceManager::LoadAsync<engine::AnimatorController>(
            DefaultAnimTree, ResourceManager::EXT_CONTROLLER,
            ResourceManager::OnLoaded<engine::AnimatorController>(
                SharedFrom(this),
                [this, run](const Shared<engine::AnimatorController>& tree) { OnResult(run, tree); }));
    }

    void OnResult(int run, const Shared<engine::AnimatorController>& tree)
    {
        if (run != _run || Result != Waiting)
            return;
        // The tree may come after the object, or the whole level, is gone.
        if (!_object || (_hadOwner && !sceneObject)) {
            Cancel();
            return;
        }
        const Ref<engine::Animator> animator = _object->GetComponentInChildren<engine::Animator>();
        if (!animator) {
            engine::Log::Error("{}: {} has no animator", Whereabouts(), _object->Path());
            Cancel();
            return;
        }
        if (tree)
            animator->SetController(tree);
        else
            engine::Log::Error("{}: AnimatorSetDefaultAnimTreeNode::OnResult()", Whereabouts());
        DoneAll();
    }

    Ref<SceneObject> _object;
    int _run = 0;
    bool _hadOwner = false;
};

/// The character counts as busy until its running animation reports that it is ready; the node does not wait.
class CharacterWaitAnimationNode final : public FindObjectNode {
    void Start() override { RequireCharacterOn(RequireObject()).WaitAnimation(); }
};

class CharacterRandomIdleNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("enable", enable);
    }

private:
    void Start() override { RequireCharacterOn(RequireObject()).EnableRandomIdle(enable); }

    bool enable = false;
};

/// The owner looks at the named object: at its eyes when it is a character. Naming the owner itself ends the look.
class CharacterHeadLookNode final : public FindObjectNode {
    void Start() override
    {
        const Ref<SceneObject> target = RequireObject();
        CharacterComponent& looker = RequireCharacterOn(sceneObject);
        if (target == sceneObject) {
            looker.EndHeadLook();
            return;
        }
        const Ref<CharacterComponent> character = target->GetComponent<CharacterComponent>();
        looker.BeginHeadLook(character ? character->GetEyePosition() : target->GetTransform().Position());
    }
};

/// Lets the owner's head look show, or fades it out whatever its weight.
class CharacterHeadLookOverrideNode final : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("override", override_);
    }

private:
    void Start() override { RequireCharacterOn(sceneObject).SetHeadLookState(override_); }

    bool override_ = false;
};

} // namespace

void RegisterAnimationNodes()
{
    ClassCreator::Register<SetAnimationOverrideNode, SetAnimationOverrideListNode, PlayAnimNode, AnimatorTriggerNode,
                           CharacterTriggerAnimation, TriggerAnimNode, AnimTriggerNode, AnimSpeedNode,
                           AnimatorSetDefaultAnimTreeNode, CharacterWaitAnimationNode, CharacterRandomIdleNode,
                           CharacterHeadLookNode, CharacterHeadLookOverrideNode>();
}

} // namespace Zelk
