/*
 * Plays the opponent's side on this device. SetProps fills in the hero, gadgets and random state,
 * Initialize obtains a decision engine from the field, and StartPlay or StartMove begins a pause
 * and a new search. From then on Update does the work frame by frame: pause, search, keep the
 * chosen turn for its delay, then send it through the emulated connection. The titan variant reads
 * fixed values instead of inventing them and pauses for other lengths of time.
 */
#include "battle/bot/brain_hand.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "battle/field/play_field.h"
#include "battle/net/net_emulator.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "battle/session/battle_values.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/gadget_lists.h"
#include "meta/setup/heroes_setup.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

constexpr int32_t HASH_START = 5381;
constexpr int32_t HASH_FACTOR = 33;
constexpr int HERO_CHOICES = 7;
constexpr int HERO_LEVEL_MAX = 9;
constexpr float RANDOM_SWAP_SIDE = 0.5f;

// The bot's own choices draw from the host's generator and not through PlayRandom, whose state
// SetProps passes on as part of the battle's properties.
engine::Random& LocalRandom() { return engine::Host::current().random(); }

/// The text's UTF-16 code units, as the name's hash has always been taken over them.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    // Continuation bytes aren't checked. A stray byte, or a sequence cut off by the end of the
    // text, becomes one unit with the byte's own value, so the loop always advances and never
    // reads past the end.
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        uint32_t code = c;
        size_t length = 1;
        if (c >= 0xF0 && i + 3 < text.size()) {
            code = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
                   (text[i + 3] & 0x3Fu);
            length = 4;
        } else if (c >= 0xE0 && i + 2 < text.size()) {
            code = ((c & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
            length = 3;
        } else if (c >= 0xC0 && i + 1 < text.size()) {
            code = ((c & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
            length = 2;
        }
        // Codes above the 16-bit range become a surrogate pair: 0x1F600 leaves 0xF600 after the
        // subtraction, giving 0xD83D and 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

}  // namespace

// Multiplies and adds in unsigned arithmetic, where overflow wraps by definition; the sign appears
// only in the final cast. "a" gives 5381 * 33 + 97 = 177670. Levels are derived from this value,
// so changing it changes the level that a given name gets.
int32_t BrainHand::HashStr(std::string_view text) {
    uint32_t h = static_cast<uint32_t>(HASH_START);
    for (char16_t unit : ToUtf16(text)) h = h * static_cast<uint32_t>(HASH_FACTOR) + unit;
    return static_cast<int32_t>(h);
}

// The same name always gets the same level within min and max, both included; max must not be
// below min, or the divisor breaks. An empty name or one with a digit gets 1, even if min is
// higher. For "a" with 5 to 12, 177670 % 8 = 6, so the level is 11.
int BrainHand::GenerateUserLevel(int min, int max, std::string_view name) {
    if (name.empty() || std::ranges::any_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        return 1;
    }
    return min + static_cast<int>(static_cast<uint32_t>(HashStr(name)) % static_cast<uint32_t>(max - min + 1));
}

// Later heroes get a lower ceiling: user level 5 and hero index 2 allow levels 1 to 3, and "a"
// gets 177670 % 3 + 1 = 2. The ceiling is at least 1, so the remainder never divides by zero.
int BrainHand::GenerateHeroLevel(int heroIndex, int userLevel, std::string_view name) {
    const int a = std::clamp(userLevel - heroIndex, 1, HERO_LEVEL_MAX);
    const auto level = static_cast<int>(static_cast<uint32_t>(HashStr(name)) % static_cast<uint32_t>(a)) + 1;
    return std::clamp(level, 1, HERO_LEVEL_MAX);
}

// Works on a copy of the table, so the caller's stays as it was; missing entries fall back to an
// empty id, level 1 and an empty name.
bool BrainHand::SetProps(const NetProps& table) {
    NetProps completed = table;
    m_userId = GetProperty<std::string>(table, Prop_UserId).value_or("");
    const int userLevel = GetProperty<int32_t>(table, Prop_UserLevel).value_or(1);
    const std::string name = GetProperty<std::string>(table, Prop_NickName).value_or("");
    // The upper bound is excluded: user level 1 chooses between heroes 0 and 1, and from level 6
    // on all seven are possible.
    const int heroIndex = LocalRandom().Range(0, std::min(std::max(userLevel + 1, 1), HERO_CHOICES));
    const int heroLevel = GenerateHeroLevel(heroIndex, userLevel, name);
    engine::LogInfo(">>>>>>>>> Opponent level:{}  hero: {}", userLevel, heroLevel);

    const PlayRandom::State state = PlayRandom::GetState();
    completed[Prop_RngState] = std::vector<int32_t>(state.begin(), state.end());
    completed[Prop_HeroId] = std::string(DataSetup::GetHero(heroIndex).uid);
    completed[Prop_HeroLevel] = heroLevel;
    std::vector<int> gadgets = userLevel > 1 ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1};
    // Fisher-Yates shuffle: each place, from the last down, swaps with a random place not above
    // it, so every order can come up.
    for (int i = static_cast<int>(gadgets.size()) - 1; i >= 1; --i) {
        std::swap(gadgets[static_cast<size_t>(i)], gadgets[static_cast<size_t>(LocalRandom().Range(0, i + 1))]);
    }
    completed[Prop_Gadgets] = DataSetup::SerializeGadgets(gadgets, 2);
    return NetHand::SetProps(completed);
}

// Must run before Update can act, since that needs both the field and the engine. Against a rival
// level of 1 the engine gets strength 0, otherwise 1 or 2.
void BrainHand::Initialize(PlayField& field) {
    m_playField = &field;
    m_playBrain = field.CreateBrain();
    const int level = DataSetup::RivalUserLevel->GetValueAsInteger() > 1 ? LocalRandom().Range(1, 3) : 0;
    m_playBrain->Initialize(*this, level);
}

float BrainHand::GetFreezeTime(bool startPlay) const {
    return startPlay ? LocalRandom().Range(2.0f, 3.0f) : LocalRandom().Range(1.0f, 3.0f);
}

// Drops a turn still waiting from before, so that it can't be sent into the new move, and restarts
// the search from nothing.
void BrainHand::Begin(bool startPlay) {
    m_freeze = GetFreezeTime(startPlay);
    m_turnInfo.reset();
    if (m_playBrain) m_playBrain->Start();
}

void BrainHand::StartPlay() { Begin(true); }

void BrainHand::StartMove() { Begin(false); }

void BrainHand::Send(const PlayOperate& op) {
    if (m_netEmulator == nullptr) return;
    const PlayOperate::Wire wire = op.Serialize();
    m_netEmulator->EmulateReceive(
        NetCommand(NetCommand::CommandCode::Operate, {wire.begin(), wire.end()}).GetContent());
}

// Takes at most one stage per call, and the order of the checks matters. While the board is busy
// or the bot has no turns left, even the pause stands still.
void BrainHand::Update() {
    if (m_netEmulator == nullptr || m_playField == nullptr || !m_playBrain) return;
    if (m_playField->IsBusy() || m_playField->IsAbilityBusy() || !IsPlayStatus(m_netEmulator->status()) ||
        countTurns() <= 0) {
        return;
    }
    // Time running out overrides both the pause and a turn already chosen, so this check has to
    // come before them.
    if (DataSetup::PlayTurnTime->GetValueAsInteger() <= 0) {
        m_turnInfo.reset();
        m_freeze = 0;
        m_playBrain->Stop();
        Send(PlayOperate(PlayOperate::Action::TimeIsUp));
        return;
    }
    if (m_freeze > 0) {
        m_freeze -= engine::Host::current().clock().delta_time();
        return;
    }
    // Emptied before sending, so that one decision is delivered only once. The engine is already
    // stopped by now and offers nothing more until it is started again.
    if (m_turnInfo) {
        const PlayBrain::TurnInfo turn = *std::exchange(m_turnInfo, std::nullopt);
        switch (turn.type) {
            case PlayBrain::TurnType::Gadget:
                Send(PlayOperate(PlayOperate::Action::AbilityApply, turn.src, turn.dst));
                break;
            case PlayBrain::TurnType::Skill: Send(PlayOperate(PlayOperate::Action::AbilityApply, turn.src)); break;
            case PlayBrain::TurnType::Swap: {
                Point src = turn.src;
                Point dst = turn.dst;
                // Swapping the two ends exchanges the same cells, so this changes only which piece
                // appears to be dragged.
                if (LocalRandom().Value() > RANDOM_SWAP_SIDE) Point::Swap(src, dst);
                Send(PlayOperate(PlayOperate::Action::Swap, src, dst));
                break;
            }
        }
        return;
    }
    m_playBrain->Update();
    if (!m_playBrain->GetTurn()) return;
    // Copied before Stop, which clears the engine's result.
    m_turnInfo = m_playBrain->GetTurn();
    m_playBrain->Stop();
    // The pause is used up here, so the turn's delay decides; even with a delay of 0 the turn goes
    // out in a later call.
    m_freeze = std::max(m_freeze, m_turnInfo->delay);
    // An ability takes two operations, activation now and application after the delay; a swap
    // sends nothing until then.
    if (m_turnInfo->type == PlayBrain::TurnType::Gadget) {
        Send(PlayOperate(PlayOperate::Action::AbilityActive, m_turnInfo->value));
    } else if (m_turnInfo->type == PlayBrain::TurnType::Skill) {
        Send(PlayOperate(PlayOperate::Action::AbilityActive, skillType));
    }
}

// Ignores the table and doesn't call the base versions, so the user id stays empty and no hero or
// gadget is filled in.
bool TitanHand::SetProps(const NetProps& /*table*/) {
    afftyColor = DataSetup::FOE_Affinity->GetValueAsInteger() + PlaySetup::AFFTY_COLOR_BASE;
    afftyValue = DataSetup::FOE_ValueAffty->GetValueAsInteger();
    skillValue = DataSetup::FOE_ValueSkill->GetValueAsInteger();
    skillType = GetTitanSkillType(DataSetup::TitanActiveIdx->GetValueAsInteger());
    return true;
}

float TitanHand::GetFreezeTime(bool startPlay) const {
    return startPlay ? LocalRandom().Range(1.5f, 2.2f) : LocalRandom().Range(1.0f, 2.0f);
}

}  // namespace sevenfold
