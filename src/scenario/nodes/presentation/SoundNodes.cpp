#include "combat/camera/CameraControl.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/Entity.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/RefResource.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/services/GameServices.h"
#include "hud/hub/PlayerHUD.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

/// The root of the level in play; a level switch puts a new copy in its place, so a `Ref` to it reads null after one.
constexpr std::string_view LevelRootObject = "Level";

/// Plays a film in the HUD, which then takes the party to "nextLevel" at "enterPoint". Every running script stops;
/// this node's own children still start.
class ShowVideoNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("video", video).WhenPresent("nextLevel", nextLevel).WhenPresent("enterPoint", enterPoint);
    }

    void Start() override
    {
        Require(Game::WorldHUD(), "HUD")->ShowVideo(video, nextLevel, enterPoint, false, false);
        Game::World()->StopStates();
    }

    std::string video;
    std::string nextLevel;
    std::string enterPoint;
};

/// Plays a sound: on the owner's own audio source with "playOnObject", else through the owner's character, else
/// through the player's. With "saveStateOnSaveAndLoad" and the owner's keyword "AUDIOPLAYINGPOSITION" it resumes
/// from that position, keeps it up to date while it plays, and removes it at the end; a saved game thus resumes the
/// sound where it was.
class PlaySoundNode final : public StateNode {
public:
    static constexpr std::string_view AudioPlayingPosition = "AUDIOPLAYINGPOSITION";

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("sound", sound)
            .WhenPresent("playOnObject", playOnObject)
            .WhenPresent("saveStateOnSaveAndLoad", saveStateOnSaveAndLoad);
    }

    void Start() override
    {
        ++_run;
        _hadOwner = static_cast<bool>(sceneObject);
        _level = engine::Scene::Find(LevelRootObject);
        _hadLevel = static_cast<bool>(_level);
        _character = nullptr;
        if (!playOnObject) {
            _character = sceneObject ? sceneObject->GetComponent<CharacterComponent>() : nullptr;
            if (!_character)
                _character = Require(Game::PlayerCharacter(), "player's character");
        }
        if (Resumes())
            Wait();
        _loading = true;
        const int run = _run;
        ResourceManager::LoadAsync<engine::AudioClip>(
            sound, ResourceManager::EXT_AUDIO,
            {SharedFrom(this), [this, run](const Shared<engine::AudioClip>& clip) { OnLoaded(run, clip); }});
    }

    void OnUpdate() override
    {
        if (!saveStateOnSaveAndLoad || _loading || Result == Stopped)
            return;
        // Its sound went with the owner.
        if (Result == Waiting && Outlived()) {
            Cancel();
            return;
        }
        const Ref<engine::AudioSource> source =
            sceneObject ? sceneObject->GetComponent<engine::AudioSource>() : nullptr;
        const Ref<EntityComponent> component = sceneObject ? sceneObject->GetComponent<EntityComponent>() : nullptr;
        const Shared<Entity> entity = component ? component->GetEntity() : nullptr;
        if (!source || !entity)
            return;
        if (!source->IsPlaying()) {
            entity->RemoveKey(AudioPlayingPosition);
            DoneAll();
        } else if (entity->HasKey(AudioPlayingPosition)) {
            entity->AddKeyValue(AudioPlayingPosition, engine::Text::FromFloat(source->Time()));
        }
    }

    bool Resumes() const
    {
        if (!playOnObject || !saveStateOnSaveAndLoad || !sceneObject)
            return false;
        const Ref<EntityComponent> component = sceneObject->GetComponent<EntityComponent>();
        return component && component->GetEntity() && component->GetEntity()->HasKey(AudioPlayingPosition);
    }

    void OnLoaded(int run, const Shared<engine::AudioClip>& clip)
    {
        if (run != _run)
            return;
        _loading = false;
        if (!clip || Outlived())
            return;
        if (!engine::Guarded(this, "Playing a sound", [&] { Play(clip); }) && Result == Waiting)
            Cancel();
    }

    /// Whether the owner, or the level that it was started in, is gone: a clip may come on a later frame.
    bool Outlived() const { return (_hadOwner && !sceneObject) || (_hadLevel && !_level); }

    void Play(const Shared<engine::AudioClip>& clip)
    {
        if (!playOnObject) {
            if (_character)
                _character->PlaySoundOnPlace(clip, 1.0f);
            return;
        }
        const Ref<engine::AudioSource> source = RequireComponent<engine::AudioSource>(sceneObject);
        const bool resumes = Resumes();
        float position = 0;
        if (resumes) {
            const std::string stored = RequireEntity(sceneObject)->GetValue(AudioPlayingPosition);
            const std::optional<float> seconds = engine::Text::ParseFloat(stored);
            if (!seconds)
                Fail(fmt::format("\"{}\" under {} is no position in seconds", stored, AudioPlayingPosition));
            position = *seconds;
        }
        source->SetClip(clip);
        source->Play();
        if (!saveStateOnSaveAndLoad || resumes)
            source->SetTime(position);
    }

    std::string sound;
    bool playOnObject = false;
    bool saveStateOnSaveAndLoad = false;
    // The run that the clip on its way belongs to.
    int _run = 0;
    bool _loading = false;
    bool _hadOwner = false;
    Ref<SceneObject> _level;
    bool _hadLevel = false;
    Ref<CharacterComponent> _character;
};

class StopSoundNode final : public FindObjectNode {
    void Start() override { RequireTarget<engine::AudioSource>()->Stop(); }
};

class HasPlayingSoundNode final : public YesNoNode<FindObjectNode> {
    bool Test() override { return RequireTarget<engine::AudioSource>()->IsPlaying(); }
};

class EnableSoundNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("enableSound", enableSound);
    }

    void Start() override { RequireComponent<engine::AudioSource>(sceneObject)->SetEnabled(enableSound); }

    bool enableSound = true;
};

class PlayUISoundNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("sound", sound.path);
    }

    void Start() override { Require(Game::WorldHUD(), "HUD")->PlayUISound(sound); }

    AudioClipRef sound;
};

/// The player's keyword of the TV channel that is on.
constexpr std::string_view TVShowKey = "_TV_SHOW";

Shared<Entity> PlayerEntity()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    Shared<Entity> entity = player ? player->GetEntity() : nullptr;
    if (!entity)
        throw std::runtime_error("there is no player's character");
    return entity;
}

/// Starts the child of the channel that is on, 0 when none was switched.
class TVShowNode final : public StateNode {
    std::string_view OutputsText() const override { return "the one of the channel that is on"; }
    void Start() override { Done(RequireNumber(PlayerEntity()->GetValueOrZero(TVShowKey))); }
};

class TVSwitchNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("tvShow", tvShow);
    }

    void Start() override { PlayerEntity()->AddKeyValue(TVShowKey, std::to_string(tvShow)); }

    int tvShow = 0;
};

/// Screen effects named by "postprocess", which the camera does not have: graphs that use them pass on.
class PostProcessBaseNode : public StateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("postprocess", postprocess);
    }

protected:
    std::string postprocess;
};

class PostProcessBeginNode final : public PostProcessBaseNode {
    void Start() override
    {
        if (const Ref<CameraControl>& camera = CameraControl::Instance())
            camera->BeginPostprocess(postprocess);
    }
};

class PostProcessEndNode final : public PostProcessBaseNode {
    void Start() override
    {
        if (const Ref<CameraControl>& camera = CameraControl::Instance())
            camera->EndPostprocess(postprocess);
    }
};

class SteamAchievementNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("achievement", achievement);
    }

    void Start() override
    {
        if (const Ref<GameServices>& services = Game::World()->Services())
            services->ApplyAchievement(achievement, 1);
    }

    std::string achievement;
};

} // namespace

void RegisterSoundNodes()
{
    ClassCreator::Register<ShowVideoNode, PlaySoundNode, StopSoundNode, HasPlayingSoundNode, EnableSoundNode,
                           PlayUISoundNode, TVShowNode, TVSwitchNode, PostProcessBaseNode, PostProcessBeginNode,
                           PostProcessEndNode, SteamAchievementNode>();
}

} // namespace Zelk
