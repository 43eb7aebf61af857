#pragma once

#include <memory>
#include <optional>

#include "data/values/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "presentation/characters/character_signals.h"

namespace engine {
class Scene;
}  // namespace engine

namespace sevenfold {

class AudioDriver;
class BackendOpponents;
class BattleUiLink;
class BoardPlaceLink;
class BoardPresentation;
class CharacterPool;
class EffectDriver;
class GameConnection;
class GameManager;
class LocalData;
class PlaySession;
class ServerData;
class UIManager;

/// The one component on the game's root object: it owns every long-lived object of the game, runs the start-up
/// sequence, drives each frame's timers, backend queue, battle session and saves, writes the saves when the game
/// pauses or quits, and relaunches it after a long absence or a visit to the store page. Everything else reaches
/// the others through it. The objects made at start-up live as long as the process.
class GameMain final : public engine::Component {
public:
    /// Away for longer than this, the game starts afresh when it comes back.
    static constexpr double RESTART_AFTER_HOURS = 12;
    static constexpr float RESTART_DELAY = 1;
    /// The splash screen shows for at least this long in all.
    static constexpr float SPLASH_LEAST = 3;
    /// How long the splash screen offers an optional update.
    static constexpr float OPTIONAL_UPDATE_WAIT = 5;
    /// The board and its margin fill this many world units across.
    static constexpr float WORLD_WIDTH = 7.2f;
    static constexpr float TABLET_SIZE = 6.8f;
    static constexpr float TABLET_MAX_ASPECT = 1.78f;
    static constexpr int TABLET_MIN_DPI = 100;
    static constexpr int TABLET_MAX_DPI = 500;
    static constexpr float TABLET_MIN_INCHES = 7;
    /// A large squarish screen lays the interface out on a shorter reference, so that more of it fits around the
    /// board: 1440 x 2678.154 at twice this canvas's scale.
    static constexpr float TABLET_REFERENCE_WIDTH = 720;
    static constexpr float TABLET_REFERENCE_HEIGHT = 1339.077f;

    /// Loads the root scene into `scene` and puts the game's root component on it, playing through `connection`.
    /// The scene's screen must be set, since the camera is fitted to it at once. Null when the scene is missing.
    static GameMain* Create(engine::Scene& scene, GameConnection& connection);

    GameMain();
    ~GameMain() override;

    UIManager* uiManager() const { return m_uiManager; }
    AudioDriver* audioDriver() const { return m_audioDriver; }
    GameManager* gameManager() const { return m_gameManager.get(); }
    LocalData* localData() const { return m_localData.get(); }
    ServerData* serverData() const { return m_serverData.get(); }
    PlaySession* playSession() const { return m_playSession.get(); }
    EffectDriver* effectShow() const { return m_effectShow; }
    GameConnection& connection() const { return *m_connection; }
    /// What battles draw with: the board view of the battle under way.
    BoardPresentation* presentation() const { return m_presentation.get(); }
    /// The start-up sequence has handed over to the controller.
    bool started() const { return m_started; }

    bool restartRequired = false;

    /// The game starts afresh when it next comes back (the player went to the store page to update it).
    void SetRestartApplication() { restartRequired = true; }
    void HandlePaused();
    void HandleWakeUp();
    bool IsUpdateOptional() const;
    /// Once the backend is ready again, leaves the splash screen for the hub (the network-error mode was closed
    /// after start-up, and nothing else would go on from the splash).
    void ResumeWhenReady();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void AdjustCamera();
    void AdjustTabletMode();
    engine::Routine Startup();
    engine::Routine RestartApplicationAsync();
    engine::Routine ResumeAfterLogin();

    UIManager* m_uiManager = nullptr;
    AudioDriver* m_audioDriver = nullptr;
    std::unique_ptr<GameManager> m_gameManager;
    std::unique_ptr<LocalData> m_localData;
    std::unique_ptr<ServerData> m_serverData;
    std::unique_ptr<PlaySession> m_playSession;
    EffectDriver* m_effectShow = nullptr;
    DateTime timePaused;

    GameConnection* m_connection = nullptr;
    std::unique_ptr<BoardPresentation> m_presentation;
    std::unique_ptr<BoardPlaceLink> m_boardPlace;
    std::unique_ptr<BattleUiLink> m_battleUi;
    std::unique_ptr<BackendOpponents> m_opponents;
    CharacterSignals m_signals;
    std::unique_ptr<CharacterPool> m_characters;
    double timeStart = 0;
    bool m_started = false;
    engine::RoutineHandle m_resume;
};

}  // namespace sevenfold
