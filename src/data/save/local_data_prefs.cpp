// The settings document's accessors: every key of "prefs.mvt".
#include "data/save/local_data.h"

namespace sevenfold {
namespace {

using PureJSON::PJNode;

// Read for a switch whose key is absent, so an older or partial document has music, sound and
// notifications on.
constexpr int32_t SWITCH_ON = 1;
constexpr int32_t NO_DEAL = -1;

}  // namespace

std::string LocalData::heroSelectedId() { return m_prefRoot["HeroSelect"].GetStrValue(); }
void LocalData::heroSelectedId(std::string_view value) {
    m_prefRoot.Set("HeroSelect", PJNode(value));
    ChangedPrefs();
}

// Works on a copied list, so a callback may call StoreGadgetSelected; the walk still reports the
// slots as they were. A new document gives "G01" with 0 and "G02" with 1.
void LocalData::EnumGadgetsSelected(const std::function<void(const std::string& gadgetId, int index)>& callback) {
    const std::vector<std::string> slots = m_prefRoot["GadgetSelect"].values();
    for (size_t i = 0; i < slots.size(); ++i) callback(slots[i], static_cast<int>(i));
}

void LocalData::StoreGadgetSelected(std::string_view gadgetId, int index) {
    m_prefRoot["GadgetSelect"].Set(index, PJNode(gadgetId));
    ChangedPrefs();
}

int32_t LocalData::prefMusic() { return m_prefRoot["Music"].GetIntValue(SWITCH_ON); }
void LocalData::prefMusic(int32_t value) {
    m_prefRoot.Set("Music", PJNode(value));
    ChangedPrefs();
}

int32_t LocalData::prefSound() { return m_prefRoot["Sound"].GetIntValue(SWITCH_ON); }
void LocalData::prefSound(int32_t value) {
    m_prefRoot.Set("Sound", PJNode(value));
    ChangedPrefs();
}

int32_t LocalData::prefNotify() { return m_prefRoot["Notify"].GetIntValue(SWITCH_ON); }
void LocalData::prefNotify(int32_t value) {
    m_prefRoot.Set("Notify", PJNode(value));
    ChangedPrefs();
}

// Defaults to 0, unlike the switches above. CreatePrefs does not write this key, so a new player
// starts from that default.
int32_t LocalData::prefHowPlay() { return m_prefRoot["HowPlay"].GetIntValue(0); }
void LocalData::prefHowPlay(int32_t value) {
    m_prefRoot.Set("HowPlay", PJNode(value));
    ChangedPrefs();
}

DateTime LocalData::shopStartDate() { return m_prefRoot["Shop"]["StartDate"].GetDateValue(); }
void LocalData::shopStartDate(DateTime value) {
    m_prefRoot["Shop"].Set("StartDate", PJNode(value));
    ChangedPrefs();
}

// The value comes before the index in the setter, the reverse of SetStatScore. Both are integers,
// so swapped arguments still compile.
int32_t LocalData::GetShopDeal(int index) { return m_prefRoot["Shop"]["Deal"][index].GetIntValue(NO_DEAL); }
void LocalData::SetShopDeal(int32_t value, int index) {
    m_prefRoot["Shop"]["Deal"].Set(index, PJNode(value));
    ChangedPrefs();
}

}  // namespace sevenfold
