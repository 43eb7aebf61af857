/*
 * Builds the game from the root scene and drives it from the engine's callbacks. Create loads the
 * scene and adds GameMain to its root object; Start then launches Startup, a routine that makes
 * the long-lived objects in order of dependency, logs in and hands over to GameManager::Start. The
 * play session is made after the save and server data, so the frame callbacks take its presence as
 * the sign that those exist too. Losing the focus and pausing both save and note the time, and
 * coming back may restart the game. The camera is fitted once, in Awake.
 */
#include "app/game_main.h"

#include <algorithm>
#include <cmath>

#include "app/battle_links.h"
#include "app/character_pool.h"
#include "app/game_connection.h"
#include "app/game_manager.h"
#include "battle/session/play_session.h"
#include "data/analytics/game_analytics.h"
#include "data/save/local_data.h"
#include "data/server/server_data.h"
#include "data/toolkit.h"
#include "data/values/data_time.h"
#include "engine/canvas/canvas.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "meta/gadgets.h"
#include "meta/initialize.h"
#include "meta/stat_goals.h"
#include "meta/values.h"
#include "presentation/audio/audio_driver.h"
#include "presentation/board/board_presentation.h"
#include "presentation/effects/effect_driver.h"
#include "ui/layout/layout_place.h"
#include "ui/setup/ui_battle.h"
#include "ui/setup/ui_setup.h"
#include "ui/ui_manager.h"

namespace sevenfold {

namespace {

constexpr const char* ROOT_SCENE = "UI/Root";
constexpr const char* ROOT_OBJECT = "GameMain";
constexpr const char* PLAY_SCREEN = "GameMain/UIRoot/Root Canvas/Screen_Play";

// Time on the host's clock, which the desktop loop advances by at most 0.1 seconds a frame and not
// at all while the window is minimised. The splash is measured with it, whereas an absence is
// measured with LocalNow, which goes on while the game is paused.
double GameTime() { return engine::Host::current().clock().time(); }

}  // namespace

GameMain* GameMain::Create(engine::Scene& scene, GameConnection& connection) {
    if (!engine::SceneFile::Load(scene, ROOT_SCENE)) return nullptr;
    engine::Object* root = scene.Find(ROOT_OBJECT);
    if (!root) {
        engine::LogError("The root scene has no object {}", ROOT_OBJECT);
        return nullptr;
    }
    GameMain& game = root->AddComponent<GameMain>();
    // Set only after AddComponent returns, so neither the constructor nor anything else that runs
    // inside that call may use the connection. Startup is the first to need it.
    game.m_connection = &connection;
    return &game;
}

// DATE_TIME_MAX means that no pause is being timed.
GameMain::GameMain() : timePaused(DATE_TIME_MAX) {}

GameMain::~GameMain() {
    // The backend client and the analytics wrapper must not outlive what they report to.
    GameAnalytics::Bind(nullptr, nullptr);
}

void GameMain::Awake() {
    // A desktop screen never sleeps on a game; there is nothing to switch off here.
    restartRequired = false;
    AdjustCamera();
}

void GameMain::Start() { StartRoutine(Startup()); }

void GameMain::Update() {
    // Startup makes m_localData and m_serverData before the session, so this one test covers all
    // three. Until then there is nothing to advance, and if Startup gives up early this stays so.
    if (!m_playSession) return;
    DataTime::AdvanceTimes();
    m_serverData->OnUpdate();
    m_playSession->OnUpdate();
    m_localData->Validate();
}

void GameMain::LateUpdate() {
    if (m_playSession) m_playSession->OnLateUpdate();
}

void GameMain::OnApplicationPause(bool paused) {
    if (m_playSession) m_playSession->OnApplicationPause(paused);
    if (paused)
        HandlePaused();
    else
        HandleWakeUp();
}

void GameMain::OnApplicationFocus(bool focused) {
    if (m_playSession) m_playSession->OnApplicationFocus(focused);
    if (focused)
        HandleWakeUp();
    else
        HandlePaused();
}

void GameMain::OnApplicationQuit() {
    // The game can be closed before Startup has made the save data.
    if (m_localData) m_localData->Validate();
}

void GameMain::HandlePaused() {
    if (m_localData) m_localData->Validate();
    timePaused = LocalNow();
}

void GameMain::HandleWakeUp() {
    // A restart asked for by the store page goes ahead however short the absence was. Otherwise
    // the time away decides: 12.5 hours restarts the game, exactly 12 does not. One return can
    // bring both a focus and a resume callback, so the time is reset at the end and the second
    // call finds no absence to measure.
    if (restartRequired) {
        StartRoutine(RestartApplicationAsync());
    } else if (timePaused != DATE_TIME_MAX) {
        const auto away = std::chrono::duration<double, std::ratio<3600>>(LocalNow() - timePaused).count();
        if (away > RESTART_AFTER_HOURS) StartRoutine(RestartApplicationAsync());
    }
    timePaused = DATE_TIME_MAX;
}

engine::Routine GameMain::RestartApplicationAsync() {
    engine::LogInfo("Restart application after 1 sec");
    restartRequired = false;
    co_await engine::Seconds(RESTART_DELAY);
    // The game has run on during the delay, so what changed since the last save is written before
    // the process is replaced.
    if (m_localData) m_localData->Validate();
    Toolkit::RestartAndroidApplication();
}

bool GameMain::IsUpdateOptional() const {
    // Either version failing to parse, or server data that does not exist yet, counts as no
    // update, so the splash is not held up for an offer that cannot be justified.
    int own = 0;
    int build = 0;
    if (!Toolkit::SplitVersion(engine::Host::current().app_version(), own)) return false;
    if (!m_serverData || !Toolkit::SplitVersion(m_serverData->versionBuild(), build)) return false;
    return own < build;
}

void GameMain::ResumeWhenReady() {
    // Closing the error message several times would otherwise leave several routines waiting, each
    // of which would open the hub once the login is ready.
    StopRoutine(m_resume);
    m_resume = StartRoutine(ResumeAfterLogin());
}

engine::Routine GameMain::ResumeAfterLogin() {
    co_await engine::Until([this] { return m_serverData->IsReady(); });
    m_gameManager->ResumeAfterLogin();
}

void GameMain::AdjustCamera() {
    engine::OrthographicCamera* camera = engine::OrthographicCamera::main();
    const engine::Screen& screen = scene().screen();
    if (!camera || screen.width <= 0 || screen.height <= 0) return;
    const float width = float(screen.width);
    const float height = float(screen.height);
    // The orthographic size is half the visible height, so the width follows from the aspect
    // ratio. On a 1080 x 2400 screen a size of 5 shows 2 * 5 * 1080 / 2400 = 4.5 units, less than
    // 7.2, and the size becomes 2400 * 7.2 / 2160 = 8, which shows exactly 7.2.
    const float visibleWidth = 2 * camera->orthographic_size * width / height;
    if (visibleWidth < WORLD_WIDTH) {
        camera->orthographic_size = height * WORLD_WIDTH / (2 * width);
        return;
    }
    AdjustTabletMode();
}

void GameMain::AdjustTabletMode() {
    const engine::Screen& screen = scene().screen();
    const float width = float(screen.width);
    const float height = float(screen.height);
    const float dpi = screen.dpi;
    // All three tests must pass: squarish, a believable dpi, and a large diagonal. A 1536 x 2048
    // screen at 264 dpi has a ratio of 1.33 and a diagonal of 2560 / 264 = 9.7 inches, so it
    // counts as a tablet. At the limit of 1.78 the tablet size still shows 13.6 / 1.78 = 7.64
    // units across, so the board's 7.2 always fit.
    if (height / width > TABLET_MAX_ASPECT) return;
    if (dpi < float(TABLET_MIN_DPI) || dpi > float(TABLET_MAX_DPI)) return;
    if (std::sqrt(width * width + height * height) / dpi < TABLET_MIN_INCHES) return;
    if (engine::OrthographicCamera* camera = engine::OrthographicCamera::main()) {
        camera->orthographic_size = TABLET_SIZE;
    }
    if (auto* canvas = object().GetComponentInChildren<engine::Canvas>(true)) {
        engine::Object* top = &canvas->object();
        while (top->parent() && top->parent()->GetComponent<engine::Canvas>()) top = top->parent();
        // The scaler is looked up on the topmost canvas of the chain, since the canvas found first
        // may be nested in others.
        if (auto* scaler = top->GetComponent<engine::CanvasScaler>()) {
            scaler->reference_resolution = {TABLET_REFERENCE_WIDTH, TABLET_REFERENCE_HEIGHT};
        }
    }
}

engine::Routine GameMain::Startup() {
    // Step 0: the tables, the interface, sound and effects, then the long-lived objects, in this order.
    DataSetup::Initialize();
    // Nothing asks for an update until this run's login says so (a game played before in the same process may have).
    DataSetup::UpdateOptional->SetValue(0);
    DataSetup::UpdateRequired->SetValue(0);
    m_characters = std::make_unique<CharacterPool>();
    m_uiManager = GetComponent<UIManager>();
    // Returning here leaves the session unmade and m_started false, so the frame callbacks stay
    // idle and the game never leaves start-up.
    if (!m_uiManager) {
        engine::LogError("The root object has no UIManager");
        co_return;
    }
    m_uiManager->Initialize(UISetup::Initialize);
    m_audioDriver = &object().AddComponent<AudioDriver>();
    m_audioDriver->Initialize();
    m_effectShow = &object().AddComponent<EffectDriver>();
    m_effectShow->Initialize(m_audioDriver);

    // The constructor adds a handler through uiManager() and dereferences the DataSetup timers, so
    // both must be ready. The save and server data do not exist yet, so it must not touch them.
    m_gameManager = std::make_unique<GameManager>(*this);
    m_localData = std::make_unique<LocalData>(LocalDataLinks{
        .generateBaseUserNick = DataSetup::GenerateBaseUserNick,
        .settingMusicOn = DataSetup::SettingMusicOn.get(),
        .settingSoundOn = DataSetup::SettingSoundOn.get(),
        .settingNotifyOn = DataSetup::SettingNotifyOn.get(),
        .howPlayOpened = DataSetup::HowPlayOpened.get(),
    });
    m_serverData = std::make_unique<ServerData>(
        ServerDataLinks{
            .localData = m_localData.get(),
            .errorHandler = m_gameManager.get(),
            .settingUserId = DataSetup::SettingUserId.get(),
            .avatarResource = [](int index) { return DataSetup::AvatarResources->GetValueAsString(index); }},
        m_connection->backend(), m_connection->credentials());
    // The two objects refer to each other: ServerData takes the local data in its links, so
    // LocalData is made first and learns of its backend here.
    m_localData->backend(m_serverData.get());

    m_battleUi = std::make_unique<BattleUiLink>(*m_uiManager);
    m_opponents = std::make_unique<BackendOpponents>(*m_serverData);
    // Without a place for the board the link stays null, and the presentation is handed that null.
    if (LayoutPlace* place = m_uiManager->placeGame()) m_boardPlace = std::make_unique<BoardPlaceLink>(*place);
    engine::Object& board = scene().CreateObject("Board");
    m_presentation = std::make_unique<BoardPresentation>(scene(), m_effectShow, &board, m_boardPlace.get());
    m_presentation->attackSignals(&m_signals);
    engine::Object* play = scene().Find(PLAY_SCREEN);
    UIBattle* battleScreen = play ? play->GetComponentInChildren<UIBattle>(true) : nullptr;
    if (!battleScreen) {
        engine::LogError("The battle screen has no controller");
        co_return;
    }
    m_playSession = std::make_unique<PlaySession>(
        BattleOutlets{.presentation = *m_presentation,
                      .screen = *battleScreen,
                      .controller = *m_gameManager,
                      .ui = *m_battleUi,
                      .gadgetApplied = [this](int gadget) { DataSetup::OnPlayGadgetApplied(gadget, *m_localData); }},
        m_opponents.get());
    m_playSession->SetRoomConnectFactory(m_connection->rooms());
    m_playSession->SetConnectivityProbe(m_connection->probe());
    battleScreen->SetPlaySession(*m_playSession);

    timeStart = GameTime();
    m_localData->LoadPrefs();
    m_uiManager->SetMode(int(ModeId::SplashScreen));
    co_await engine::NextFrame();

    // Step 1: the progress document.
    m_localData->LoadSetup();
    co_await engine::NextFrame();

    // Step 2: the login; a failure shows the network-error mode, whose closing logs in again.
    GameAnalytics::Bind(&m_connection->analytics(), DataSetup::SettingUserId.get());
    GameAnalytics::Start();
    m_serverData->Start();
    // The frames go on while this waits: the session now exists, so Update runs the server data's
    // own update each frame.
    co_await engine::Until([this] { return m_serverData->IsReady(); });

    // Step 3: an optional update is offered for a while; the splash stays at least its least time in all.
    if (IsUpdateOptional()) {
        DataSetup::UpdateOptional->SetValue(1);
        co_await engine::Seconds(OPTIONAL_UPDATE_WAIT);
    }
    // Counts the loading, the login and the offer together. If 1.2 seconds have passed, 1.8 more
    // are waited; after the 5 seconds of an update offer nothing is left to wait.
    const float rest = std::max(0.0f, SPLASH_LEAST - float(GameTime() - timeStart));
    if (rest > 0) co_await engine::Seconds(rest);
    // A backend failure meanwhile waits for its message to be closed and the login to be done again: the hub would
    // cover the message, and the backend waits for it to be closed before it goes on.
    co_await engine::Until(
        [this] { return m_serverData->IsReady() && !m_uiManager->IsMode(int(ModeId::ErrorMsgNetwork)); });

    // From here on no routine waits behind the splash, so OnErrorMsgClose reads this flag to know
    // that it must arrange the return to the hub itself.
    m_started = true;
    m_gameManager->Start();
}

}  // namespace sevenfold
