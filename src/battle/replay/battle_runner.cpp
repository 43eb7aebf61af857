/*
 * Replays a scripted battle through a PlaySession and writes its state as text after the start and
 * after each operation. The constructor fills the shared DataSetup lists, seeds PlayRandom and
 * starts the match against a ScriptConnection; Apply then feeds in one operation and runs frames
 * until the board rests. The lists and the generator are process-wide, so two runners must not be
 * used at the same time. TraceBattle drives the whole run and stops at the first fault.
 */
#include "battle/replay/battle_runner.h"

#include <fmt/core.h>

#include "battle/field/play_field.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "engine/core/host.h"
#include "meta/gadget_lists.h"
#include "meta/initialize.h"
#include "meta/setup/heroes_setup.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

// Limit for one wait, so that a battle that never settles ends as a failure instead of a hang.
constexpr int FRAMES_TO_REST = 100000;
constexpr int SCRIPT_POINTS = 100;
constexpr std::string_view SCRIPT_AVATAR = "Illustrations/Avatars/Avatar_0";

/// The opponent of a script: it publishes the script's other side and delivers nothing by itself.
class ScriptConnection final : public INetConnect {
public:
    ScriptConnection(INetConnectHandler& handler, NetProps props, bool localFirst)
        : m_handler(&handler), m_props(std::move(props)), m_localFirst(localFirst) {}

    NetConnectStatus status() const override { return m_status; }
    void Connect() override {
        m_handler->SetNetOpponentInfo(m_props);
        // The handler can call Close from inside SetNetOpponentInfo, and Close clears m_handler,
        // so the pointer is tested after that call.
        if (m_handler != nullptr) {
            SetStatus(m_localFirst ? NetConnectStatus::PlayReadyFirst : NetConnectStatus::PlayReadySecond);
        }
    }
    void Update() override {}
    void SendCommand(const NetContent&) override {}
    void Close() override {
        // Both statuses go out while the handler is still set; clearing it first would lose them.
        SetStatus(NetConnectStatus::Termination);
        SetStatus(NetConnectStatus::Closed);
        m_handler = nullptr;
    }
    void OnPause(bool) override {}

private:
    void SetStatus(NetConnectStatus status) {
        if (status == m_status) return;
        m_status = status;
        if (m_handler != nullptr) m_handler->OnNetStatusChanged(status, *this);
    }

    INetConnectHandler* m_handler;
    NetProps m_props;
    bool m_localFirst;
    NetConnectStatus m_status = NetConnectStatus::Pending;
};

int GadgetIndex(const std::string& uid) {
    const auto gadget = DataSetup::DeserializeGadgets(uid);
    return gadget && gadget->size() == 1 ? (*gadget)[0] : -1;
}

void PrepareLocalSide(const BattleScript::Side& side) {
    const int hero = DataSetup::FindHeroIndex(side.hero);
    const auto points = DataSetup::GetHeroPoints(hero, side.level);
    DataSetup::ActiveHeroIdx->SetValue(hero);
    DataSetup::HeroLevels->SetValue(side.level, hero);
    DataSetup::HeroValueAffty->SetValue(points.pointsAffty, hero);
    DataSetup::HeroValueSkill->SetValue(points.pointsSkill, hero);
    DataSetup::GadgetsSelected->SetValue(GadgetIndex(side.gadgets[0]), 0);
    DataSetup::GadgetsSelected->SetValue(GadgetIndex(side.gadgets[1]), 1);
}

// Takes the generator state as it is at the call, so it must run after SetSeed and before the next
// draw; the opponent then announces the state this device starts from.
NetProps RemoteProps(const BattleScript::Side& side) {
    const PlayRandom::State state = PlayRandom::GetState();
    return {
        {PlayHand::Prop_RngState, std::vector<int32_t>(state.begin(), state.end())},
        {PlayHand::Prop_NickName, std::string("Opponent")},
        {PlayHand::Prop_Avatar, std::string(SCRIPT_AVATAR)},
        {PlayHand::Prop_UserLevel, 1},
        {PlayHand::Prop_HeroId, side.hero},
        {PlayHand::Prop_HeroLevel, side.level},
        {PlayHand::Prop_Gadgets, side.gadgets[0] + "," + side.gadgets[1]},
    };
}

// An empty cell is a dot and a plain piece is its colour alone, such as 3. Other kinds add their
// type number after a colon, and a die adds its score as well, so that dice with different scores
// read differently.
std::string PieceText(const Item* item) {
    if (item == nullptr) return ".";
    if (ItemTraits::IsItemTypeRegular(item->typeId())) return std::to_string(item->color);
    if (item->typeId() == ItemType::Dice) {
        return fmt::format("{}:{}:{}", item->color, static_cast<int>(ItemType::Dice), item->score());
    }
    return fmt::format("{}:{}", item->color, static_cast<int>(item->typeId()));
}

}  // namespace

BattleRunner::BattleRunner(const BattleScript& script) : m_script(script) {
    // The lists that mirror the tables, as the game fills them at start; once a process.
    static const bool initialized = (DataSetup::Initialize(), true);
    (void)initialized;
    // These lists outlive a battle, so the values are set again here; a score from an earlier run
    // could otherwise carry over into this one.
    DataSetup::TitanPlayActive->SetValue(0);
    DataSetup::TutorialPlayMode->SetValue(0);
    DataSetup::TotalPoints->SetValue(SCRIPT_POINTS);
    DataSetup::PlayBattleMode->SetValue(script.mode);
    DataSetup::PlayExtraColor->SetValue(-1);
    DataSetup::PlayHandScore->SetValue(0, 0);
    DataSetup::PlayHandScore->SetValue(0, 1);
    const bool localFirst = script.local == 0;
    PrepareLocalSide(localFirst ? script.first : script.second);

    m_session = std::make_unique<PlaySession>(m_outlets.outlets(), nullptr);
    // The seed goes in just before the start board: the session's own reseeding at its creation comes first.
    PlayRandom::SetSeed(script.seed);
    const NetProps remote = RemoteProps(localFirst ? script.second : script.first);
    m_session->SetRoomConnectFactory(
        [remote, localFirst](INetConnectHandler& handler, BattleMode, const std::string&, const NetProps&) {
            return std::make_unique<ScriptConnection>(handler, remote, localFirst);
        });
    m_session->StartMatching();
    // Without a hand to move there is nothing to play, so the constructor leaves before it assigns
    // m_started, which TraceBattle checks through started().
    if (m_outlets.playErrors > 0 || m_session->handTurn() == nullptr) return;
    m_session->StartPlay();
    m_started = RunToRest();
}

BattleRunner::~BattleRunner() = default;

void BattleRunner::Frame() {
    engine::Host::current().clock().Tick(FRAME_TIME);
    m_session->OnUpdate();
    m_session->OnLateUpdate();
}

// Rest is tested before a frame is run, so a board already at rest costs none. A missing play
// field counts as success only when gameOver holds a value, which also sets m_over; reaching the
// frame limit gives false.
bool BattleRunner::RunToRest() {
    for (int frame = 0; frame < FRAMES_TO_REST; ++frame) {
        PlayField* playField = m_session->playField();
        if (playField == nullptr) {
            m_over = m_outlets.gameOver.has_value();
            return m_over;
        }
        if (playField->isPlaying() && !playField->IsBusy() && !playField->IsAbilityBusy()) return true;
        Frame();
    }
    return false;
}

int BattleRunner::MoverToMove() const {
    const int active = DataSetup::PlayHandActive->GetValueAsInteger();
    return active == DataIndexOfMover(0) ? 0 : 1;
}

bool BattleRunner::Apply(const PlayOperate::Wire& op) {
    PlayField* playField = m_session->playField();
    const PlayHand* hand = m_session->handTurn();
    if (playField == nullptr || hand == nullptr) return false;
    // A local move is queued straight on the field, while the opponent's is wrapped as a network
    // command and enters through the session's OnNetCommand.
    if (hand->isLocal()) {
        PlayOperate local = PlayOperate::Deserialize(op);
        local.remote = false;
        playField->QueueLocalOperation(local);
    } else {
        m_session->OnNetCommand(NetCommand(NetCommand::CommandCode::Operate, {op.begin(), op.end()}).GetContent());
    }
    // RunToRest stands first so that the frames run whatever the error count is. Apply does not
    // reset that count, so an earlier error also makes a later call return false.
    return RunToRest() && m_outlets.playErrors == 0;
}

std::string BattleRunner::State() const {
    const auto byMover = [this](const DataList& list) {
        return fmt::format("{} {}", list.GetValueAsInteger(DataIndexOfMover(0)),
                           list.GetValueAsInteger(DataIndexOfMover(1)));
    };
    const PlayRandom::State rng = PlayRandom::GetState();
    // Of the generator only v and d are printed; each draw moves d by a fixed step, so a missing
    // or extra draw shows up here.
    std::string line = fmt::format(
        "round {} turn {} moves {} score {} charge {} rng {} {} board", DataSetup::PlayRoundNumber->GetValueAsInteger(),
        MoverToMove(), byMover(*DataSetup::PlayCounterTurns), byMover(*DataSetup::PlayHandScore),
        byMover(*DataSetup::PlayCounterSkill), static_cast<uint32_t>(rng[4]), static_cast<uint32_t>(rng[5]));
    const PlayField* playField = m_session->playField();
    // Cells run with y fastest: (0,6) is the seventh and (1,0) the eighth. Without a field all 49
    // print as dots.
    for (int x = 0; x < PlaySetup::GridSX; ++x) {
        for (int y = 0; y < PlaySetup::GridSY; ++y) {
            line += ' ';
            line += PieceText(playField != nullptr ? playField->grid().GetItemAt(x, y) : nullptr);
        }
    }
    return line;
}

std::string BattleRunner::Over() const {
    return fmt::format("over {} {}", DataSetup::PlayHandScore->GetValueAsInteger(DataIndexOfMover(0)),
                       DataSetup::PlayHandScore->GetValueAsInteger(DataIndexOfMover(1)));
}

// On a fault the result is empty and the partial trace is dropped. Both output pointers may be
// null, and faultLine stays untouched when the battle did not start or the script has no line for
// the operation.
std::string TraceBattle(const BattleScript& script, std::string* fault, int* faultLine) {
    const auto lineOf = [&](size_t op) {
        if (faultLine != nullptr && op < script.opLines.size()) *faultLine = script.opLines[op];
    };
    BattleRunner runner(script);
    if (!runner.started()) {
        if (fault != nullptr) *fault = "the battle did not start";
        return {};
    }
    std::string trace = fmt::format("battle {}\n{}\n", script.name, runner.State());
    for (size_t i = 0; i < script.ops.size(); ++i) {
        if (runner.over()) {
            lineOf(i);
            if (fault != nullptr) *fault = fmt::format("operation {} comes after the end of the battle", i + 1);
            return {};
        }
        if (!runner.Apply(script.ops[i])) {
            // Once the battle is over, the operation that ended it is accepted even if Apply
            // returned false, and its line gives the final scores.
            if (runner.over()) {
                trace += runner.Over() + "\n";
                continue;
            }
            lineOf(i);
            if (fault != nullptr) *fault = fmt::format("operation {} was refused or never came to rest", i + 1);
            return {};
        }
        trace += (runner.over() ? runner.Over() : runner.State()) + "\n";
    }
    return trace;
}

}  // namespace sevenfold
