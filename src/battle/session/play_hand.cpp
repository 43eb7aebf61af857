/*
 * Builds the two sides of a battle and carries their data between the shared data values, the
 * hands and the property table the players exchange. The local hand fills itself from the active
 * hero and selected gadgets in its constructor, and GetProps publishes that selection. The
 * opposing hand starts without gadgets and gets its hero, gadgets and random state from SetProps,
 * which must succeed before StartPlay can adopt that state. Moves and skill charge are not
 * members: both hands reach them through the shared lists at their dataidx().
 */
#include "battle/session/play_hand.h"

#include <algorithm>

#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "engine/core/log.h"
#include "meta/gadget_lists.h"
#include "meta/setup/heroes_setup.h"
#include "meta/values.h"

namespace sevenfold {

namespace {
constexpr int GADGET_SLOTS = 2;
constexpr int GADGET_USABLE = 1;
constexpr int GADGET_USED = 0;
}  // namespace

int PlayHand::countTurns() const { return DataSetup::PlayCounterTurns->GetValueAsInteger(dataidx()); }

void PlayHand::countTurns(int value) { DataSetup::PlayCounterTurns->SetValue(value, dataidx()); }

// The result stays between 0 and TURN_MOVES, so a decrement at 0 has no effect and moves added to
// a full count are lost.
void PlayHand::ChangeTurnCount(int delta) { countTurns(std::clamp(countTurns() + delta, 0, PlaySetup::TURN_MOVES)); }

int PlayHand::countSkill() const { return DataSetup::PlayCounterSkill->GetValueAsInteger(dataidx()); }

void PlayHand::countSkill(int value) { DataSetup::PlayCounterSkill->SetValue(value, dataidx()); }

// Refills the moves and both gadget slots. The skill charge is not touched here;
// PlaySession::StartMatching zeroes it.
void PlayHand::ResetState() {
    countTurns(PlaySetup::TURN_MOVES);
    for (int i = 0; i < GADGET_SLOTS; ++i) m_dataGadgetStates->SetValue(GADGET_USABLE, i);
}

int PlayHand::FindGadgetIndex(int typeId) const {
    for (int i = 0; i < GADGET_SLOTS; ++i) {
        if (m_gadgetTypes[static_cast<size_t>(i)] == typeId) return i;
    }
    return -1;
}

int PlayHand::GetGadgetType(int index) const {
    return index >= 0 && index < GADGET_SLOTS ? m_gadgetTypes[static_cast<size_t>(index)] : -1;
}

bool PlayHand::IsGadgetEnabled(int index) const {
    // The lower bound lets the -1 that FindGadgetIndex returns for an unknown type count as not
    // enabled.
    return index >= 0 && index < m_dataGadgetStates->Count() && m_dataGadgetStates->GetValueAsInteger(index) > 0;
}

void PlayHand::DisableGadget(int typeId) {
    const int index = FindGadgetIndex(typeId);
    if (index >= 0) m_dataGadgetStates->SetValue(GADGET_USED, index);
}

OwnHand::OwnHand() : PlayHand(DataSetup::OwnGadgetStates) {
    skillType = DataSetup::GetHeroSkillType(DataSetup::ActiveHeroIdx->GetValueAsInteger());
    skillValue = DataSetup::AHO_ValueSkill->GetValueAsInteger();
    afftyColor =
        DataSetup::GetHero(DataSetup::ActiveHeroIdx->GetValueAsInteger()).affinity + PlaySetup::AFFTY_COLOR_BASE;
    afftyValue = DataSetup::AHO_ValueAffty->GetValueAsInteger();
    m_gadgetTypes = {DataSetup::GadgetsSelected->GetValueAsInteger(0),
                     DataSetup::GadgetsSelected->GetValueAsInteger(1)};
    // This runs in the derived constructor because it calls the virtual dataidx(), which is still
    // pure while the PlayHand constructor runs.
    ResetState();
}

std::optional<NetProps> OwnHand::GetProps() const {
    // This is a snapshot: a device that adopts it matches this one only if no further numbers are
    // drawn here before play starts.
    const PlayRandom::State state = PlayRandom::GetState();
    return NetProps{
        {Prop_RngState, std::vector<int32_t>(state.begin(), state.end())},
        {Prop_NickName, DataSetup::UserNickName->GetValueAsString()},
        {Prop_Avatar, DataSetup::AvatarOwnImage->GetValueAsString()},
        {Prop_UserLevel, DataSetup::TotalUserLevel->GetValueAsInteger()},
        {Prop_HeroId, std::string(DataSetup::GetHero(DataSetup::ActiveHeroIdx->GetValueAsInteger()).uid)},
        {Prop_HeroLevel, DataSetup::AHO_Level->GetValueAsInteger()},
        {Prop_Gadgets, DataSetup::SerializeGadgets(std::array{DataSetup::GadgetsSelected->GetValueAsInteger(0),
                                                              DataSetup::GadgetsSelected->GetValueAsInteger(1)},
                                                   2)},
    };
}

NetHand::NetHand() : PlayHand(DataSetup::FoeGadgetStates) { ResetState(); }

// A missing key and a wrong type are both logged and give nullopt. Using get_if avoids the
// exception that std::get throws on a type mismatch.
template <typename T>
std::optional<T> NetHand::GetProperty(const NetProps& table, const std::string& key) {
    const auto it = table.find(key);
    if (it == table.end()) {
        engine::LogError("Property not found: {}", key);
        return std::nullopt;
    }
    const T* value = std::get_if<T>(&it->second);
    if (value == nullptr) {
        engine::LogError("Invalid property type: {}", key);
        return std::nullopt;
    }
    return *value;
}

// The template body is in this source file, so a type used from another one needs an explicit
// instantiation here or linking fails.
template std::optional<int32_t> NetHand::GetProperty<int32_t>(const NetProps&, const std::string&);
template std::optional<std::string> NetHand::GetProperty<std::string>(const NetProps&, const std::string&);
template std::optional<std::vector<int32_t>> NetHand::GetProperty<std::vector<int32_t>>(const NetProps&,
                                                                                        const std::string&);

bool NetHand::SetProps(const NetProps& table) {
    // Absent properties become 0 or empty here. A missing name or avatar is accepted that way,
    // while a missing random state becomes an empty vector and fails the size check below. The
    // rival's display values are written before the checks and stay set when one returns false.
    m_RngState = GetProperty<std::vector<int32_t>>(table, Prop_RngState).value_or(std::vector<int32_t>{});
    DataSetup::RivalNickName->SetValue(GetProperty<std::string>(table, Prop_NickName).value_or(""));
    DataSetup::RivalAvatarImg->SetValue(GetProperty<std::string>(table, Prop_Avatar).value_or(""));
    DataSetup::RivalUserLevel->SetValue(GetProperty<int32_t>(table, Prop_UserLevel).value_or(0));
    const std::string heroId = GetProperty<std::string>(table, Prop_HeroId).value_or("");
    const int level = GetProperty<int32_t>(table, Prop_HeroLevel).value_or(0);
    const std::string gadgets = GetProperty<std::string>(table, Prop_Gadgets).value_or("");

    const int hero = DataSetup::FindHeroIndex(heroId);
    if (hero < 0) {
        engine::LogError("NetHand: hero not found {}", heroId);
        return false;
    }
    if (m_RngState.size() != PlayRandom::State{}.size()) {
        engine::LogError("NetHand: invalid random state of {} values", m_RngState.size());
        return false;
    }
    if (level < 0 || level > DataSetup::HERO_MAXLEVEL) {
        engine::LogError("NetHand: invalid hero level {}", level);
        return false;
    }
    const auto types = DataSetup::DeserializeGadgets(gadgets);
    // The null test comes first so that the list is read only after it parsed. Exactly two
    // non-negative types are needed, because -1 marks an empty slot.
    if (!types || types->size() != 2 || std::ranges::any_of(*types, [](int type) { return type < 0; })) {
        engine::LogError("NetHand: invalid gadgets {}", gadgets);
        return false;
    }
    // All checks have passed, so the hand's hero and gadget values change together or not at all.
    m_gadgetTypes = {(*types)[0], (*types)[1]};
    DataSetup::FoeGadgetSelect->SetValue(m_gadgetTypes[0], 0);
    DataSetup::FoeGadgetSelect->SetValue(m_gadgetTypes[1], 1);

    const auto points = DataSetup::GetHeroPoints(hero, level);
    DataSetup::FOE_AssetActor->SetValue(DataSetup::GetHero(hero).assetchr);
    DataSetup::FOE_Affinity->SetValue(DataSetup::GetHero(hero).affinity);
    DataSetup::FOE_ValueAffty->SetValue(points.pointsAffty);
    afftyColor = DataSetup::FOE_Affinity->GetValueAsInteger() + PlaySetup::AFFTY_COLOR_BASE;
    afftyValue = points.pointsAffty;
    skillType = DataSetup::GetHeroSkillType(hero);
    skillValue = points.pointsSkill;
    return true;
}

// PlaySession calls this on the side that moves first. When the local player opens, the empty base
// version runs instead and the local generator keeps its state.
void NetHand::StartPlay() {
    engine::LogInfo("NetHand starts playing, rndstate = {}", m_RngState.size());
    // A hand that received no properties has an empty vector and leaves the generator as it is.
    if (m_RngState.size() != PlayRandom::State{}.size()) return;
    PlayRandom::State state{};
    std::ranges::copy(m_RngState, state.begin());
    PlayRandom::SetState(state);
}

}  // namespace sevenfold
