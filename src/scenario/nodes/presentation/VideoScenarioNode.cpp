/*
 * Shows a scripted film as a chain of clips over the level and then loads the main menu. The node
 * hands the HUD a wait state whose constructor loads the scenario's template and calls Play for
 * the first clip. Play only prepares a film and its voice; OnPrepared starts both, and Update
 * watches them and moves to the next clip. A scenario that can't be loaded or lacks a part goes to
 * the menu through the same Update. Neither the level nor the game's camera is turned back on
 * here, since the way out is loading another scene.
 */
#include "combat/camera/CameraControl.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "frontend/video/VideoScenario.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/hub/WaitState.h"
#include "scenario/nodes/presentation/PresentationNodes.h"
#include "scenario/runtime/StateNode.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

// The scenario's name is appended as it stands, so "Intro" loads the template "UI/Movie/Intro".
constexpr std::string_view ScenarioFolder = "UI/Movie/";
constexpr std::string_view ScenarioLevelObject = "Level";
constexpr std::string_view FallbackVoiceLanguage = "en";
/// What the scenario's camera draws while a clip shows: the first layer, where the film is.
constexpr engine::LayerMask FilmLayer = engine::LayerMask::Only(0);
// A mask with no layer set: the scenario's camera stays enabled but draws none of the layers.
constexpr engine::LayerMask NothingShown{0};

/// Plays the film scenario named by "scenario" over the level, after which the game goes to the main menu.
class ShowVideoScenarioNode final : public StateNode {
public:
    /// Plays the scenario's clips in turn, each only when the notebook holds its note. A clip's voice track decides
    /// when the clip is over; a clip without one lasts as long as its film.
    class ShowVideoScenarioWaitState final : public WaitState {
    public:
        explicit ShowVideoScenarioWaitState(std::string name) : _name(std::move(name))
        {
            // The game's own camera is switched off even when the scenario then fails to load; the
            // move to the menu follows in that case too.
            if (const Ref<Game>& game = Game::World(); game && game->cameraControl()) {
                _camera = game->cameraControl()->GetComponent<engine::Camera>();
                if (_camera)
                    _camera->SetEnabled(false);
            }
            // A failed load leaves _videoScenario null, and the first Update takes that as the
            // order to leave.
            if (!Load())
                return;
            // Nothing may show until the first film has a frame; Update opens the mask later.
            _scenarioCamera->cullingMask = NothingShown;
            Play(0);
        }

        ~ShowVideoScenarioWaitState() override
        {
            // There is no player when the template failed to load, and then no handler was added.
            // Otherwise both handlers point to this object and must be taken off before it goes,
            // or the player would call into a destroyed state.
            if (!_videoPlayer)
                return;
            _videoPlayer->ended.Remove(this, &ShowVideoScenarioWaitState::OnVideoEnd);
            _videoPlayer->prepareCompleted.Remove(this, &ShowVideoScenarioWaitState::OnPrepared);
        }

        void Begin() override
        {
            _owner->SetHUDVisible(false);
            _level = engine::Scene::Find(ScenarioLevelObject);
            if (_level)
                _level->SetActive(false);
        }

        void Update() override
        {
            // Null after a failed Load. This check has to come first, because the lines below use
            // the scenario's parts without testing them.
            if (!_videoScenario) {
                LeaveForTheMenu();
                return;
            }
            // Silence alone can't tell a voice that is over from one that has not begun. Time
            // above zero proves the start: before it _play is false and the clip is held, during
            // the voice IsPlaying holds it, and once the voice falls silent with _play set the
            // next clip comes.
            if (_audioSource->Time() > 0)
                _play = true;
            // A clip whose voice is missing, or never started because the film failed, ends with its film.
            if (_videoEnded && !_audioSource->IsPlaying())
                _play = true;
            // The skip control lets go of the film, which then raises no end of its own.
            if (_videoScenario->TakeStopped())
                _play = true;
            const bool focused = engine::Application::IsFocused();
            const bool prepared = _videoPlayer->IsPrepared();
            // A film still being prepared is left alone; OnPrepared starts it. After that it is
            // paused while the application has no focus and resumed when focus returns.
            if (prepared) {
                if (focused && _videoPlayer->IsPaused())
                    _videoPlayer->Play();
                else if (!focused && _videoPlayer->IsPlaying())
                    _videoPlayer->Pause();
            }
            // No stale frame shows between clips.
            const bool showing = _play && _videoPlayer->IsPlaying() && prepared && _videoPlayer->Time() > 0;
            _scenarioCamera->cullingMask = showing ? FilmLayer : NothingShown;
            // The clip stays while its voice has not begun, while the voice still sounds, or while
            // the application is out of focus.
            if (!_play || _audioSource->IsPlaying() || !focused)
                return;
            // Goes up before the range check, so after the last of three clips it is 3 and the
            // scenario ends. IsEnd can end it sooner.
            ++_scenarioIndex;
            if (_scenarioIndex >= std::ssize(_videoScenario->Clips()) || _videoScenario->IsEnd()) {
                LeaveForTheMenu();
                return;
            }
            Play(_scenarioIndex);
        }

        // Clips passed over for want of a note count too, and the value can reach the number of
        // clips.
        int ScenarioIndex() const { return _scenarioIndex; }

    private:
        // Creates the scenario's object and finds its parts. Returns true only when all of them
        // are there and there is at least one clip, which is what lets the constructor call
        // Play(0) without a range check.
        bool Load()
        {
            const std::string path = fmt::format("{}{}", ScenarioFolder, _name);
            const Shared<engine::Template> scenario =
                ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE);
            if (!scenario) {
                Log::Error("There is no film scenario {}; the game goes to the main menu", path);
                return false;
            }
            _videoObject = engine::Instantiate(*scenario);
            _videoPlayer = _videoObject->GetComponentInChildren<engine::VideoPlayer>();
            _videoScenario = _videoObject->GetComponentInChildren<VideoScenario>();
            _audioSource = _videoObject->GetComponentInChildren<engine::AudioSource>();
            _scenarioCamera = _videoObject->GetComponentInChildren<engine::Camera>();
            if (_videoPlayer && _videoScenario && _audioSource && _scenarioCamera && !_videoScenario->Clips().empty()) {
                _videoPlayer->ended.Add(this, &ShowVideoScenarioWaitState::OnVideoEnd);
                _videoPlayer->prepareCompleted.Add(this, &ShowVideoScenarioWaitState::OnPrepared);
                return true;
            }
            Log::Error("The film scenario {} needs clips, a video player, a VideoScenario, an audio source and a "
                       "camera; the game goes to the main menu",
                       path);
            // Some parts may have been found, so the reference is cleared on purpose: Update knows
            // a failed load by it.
            _videoScenario = nullptr;
            return false;
        }

        // Sets up the clip at index, which must lie within Clips(). Nothing is seen or heard yet,
        // as the film and voice start in OnPrepared.
        void Play(int index)
        {
            const VideoScenario::ScenarioClip& clip = _videoScenario->Clips()[static_cast<std::size_t>(index)];
            // A clip without its note is passed over by making it look finished: silent audio and
            // _play set. The next Update with focus then moves on, so a run of such clips takes
            // one Update each.
            if (!Game::World() || !Game::World()->GetNotebook().HasNote(clip.trigger)) {
                _audioSource->Stop();
                _play = true;
                return;
            }
            // Both flags still describe the clip before. A leftover _videoEnded would, with the
            // voice not yet playing, make Update take the new clip for finished at once.
            _play = false;
            _videoEnded = false;
            _videoPlayer->Stop();
            _videoPlayer->SetTargetCamera(_scenarioCamera);
            _videoPlayer->SetClip(clip.videoClip);
            _videoPlayer->Prepare();
            const std::string& language = Localization::Language();
            Shared<engine::AudioClip> voice = VoiceTrack(index, language);
            // Only the voice falls back to English. The subtitles below are still asked for in the
            // player's language, so an English voice can go with translated text.
            if (!voice)
                voice = VoiceTrack(index, FallbackVoiceLanguage);
            _hasVoice = static_cast<bool>(voice);
            _audioSource->Stop();
            _audioSource->SetClip(std::move(voice));
            if (_hasVoice)
                _videoScenario->LoadSubtitles(index, language);
            else
                _videoScenario->ClearSubtitles();
        }

        // Files are numbered from one with at least two digits: index 0 in "en" gives "en_01" in
        // the scenario's audio folder, index 11 gives "en_12". The result is null when there is no
        // such track, which Play relies on.
        Shared<engine::AudioClip> VoiceTrack(int index, std::string_view language) const
        {
            const std::string path = fmt::format("{}/{}_{:02}", _videoScenario->GetAudioDir(), language, index + 1);
            return ResourceManager::Load<engine::AudioClip>(path, ResourceManager::EXT_AUDIO);
        }

        /// The film and its voice start together.
        void OnPrepared(engine::VideoPlayer& player)
        {
            player.Play();
            if (_hasVoice)
                _audioSource->Play();
        }

        // Only noted here, since the voice may outlast the film; Update decides when the clip is
        // over.
        void OnVideoEnd(engine::VideoPlayer&) { _videoEnded = true; }

        void LeaveForTheMenu()
        {
            // Update may run again before the scene changes; the flag lets only the first call
            // load the menu.
            if (std::exchange(_leaving, true))
                return;
            engine::Scene::Load(std::string(Game::MainMenuLevel));
        }

        Ref<engine::VideoPlayer> _videoPlayer;
        Ref<SceneObject> _videoObject;
        Ref<SceneObject> _level;
        Ref<engine::Camera> _camera;
        Ref<VideoScenario> _videoScenario;
        Ref<engine::AudioSource> _audioSource;
        int _scenarioIndex = 0;
        std::string _name;
        // True once the current clip's voice has begun, or once the clip is to be passed without
        // it. Together with silent audio it means the clip is over.
        bool _play = false;
        Ref<engine::Camera> _scenarioCamera;
        // Whether the current clip has a voice track, so that OnPrepared doesn't start an audio
        // source without a clip.
        bool _hasVoice = false;
        bool _videoEnded = false;
        bool _leaving = false;
    };

private:
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("scenario", scenario);
    }

    void Start() override
    {
        // Required before the scripts are stopped, so a missing HUD fails the node while the
        // others still run.
        const Ref<PlayerHUD> hud = Require(Game::WorldHUD(), "HUD");
        hud->SetWaitState(MakeShared<ShowVideoScenarioWaitState>(scenario));
        // The level lies hidden under the film until the main menu: the routines of its people, which look for their
        // marks in it, stop with every other script. This node's own children still start.
        Game::World()->StopStates();
    }

    std::string scenario;
};

} // namespace

void RegisterVideoScenarioNode()
{
    ClassCreator::Register<ShowVideoScenarioNode>();
}

} // namespace Zelk
