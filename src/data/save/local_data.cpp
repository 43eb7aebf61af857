/*
 * Loads the two save documents at start, pushes the stored settings into the game's setting
 * values, and writes back what was marked as changed. LoadPrefs and LoadSetup fall back to fresh
 * documents when a file is missing or fails verification, and m_status records which case the
 * progress document met. RestoreSetup can then put the backend's copy in its place. Validate
 * weighs the marks in m_modified against that status: progress is saved first and its text handed
 * to the backend, then settings. Load before using the accessors, because loading replaces the
 * whole document.
 */
#include "data/save/local_data.h"

#include "data/save/user_data_backend.h"
#include "data/values/data_int.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold {
namespace {

using PureJSON::PJNode;

// What a new player starts with.
constexpr int32_t INITIAL_COINS = 100;
constexpr int32_t INITIAL_GEMS = 10;
constexpr int32_t INITIAL_PASSES = 10;
constexpr int32_t INITIAL_GADGETS = 10;
// CreatePrefs selects the first entry, so it has to be a hero that CreateSetup also hands out.
constexpr std::array<std::string_view, 2> INITIAL_HEROES = {"H01", "H02"};
constexpr std::array<std::string_view, 2> INITIAL_GADGETS_IDS = {"G01", "G02"};

void SetIfGiven(DataInt* value, int32_t stored) {
    if (value != nullptr) value->SetValue(stored);
}

}  // namespace

LocalData::LocalData(LocalDataLinks links) : m_links(std::move(links)) {}

// A body without a signature (0) is refused just like a mismatch (-1). The version only has to be
// present; it is not compared with DATA_VERSION.
bool LocalData::VerifyData(const DataFile::RawDataBlock& dataBlock) {
    return !dataBlock.version.empty() && dataBlock.verified == 1;
}

// Leaves the document unmarked, so it is written only once something else marks it. Hero points
// are not set here; EnumHeroesData reads them as 0.
void LocalData::CreateSetup() {
    m_dataRoot = PJNode();
    m_dataRoot.Set("Revision", PJNode(DATA_REVISION));
    PJNode& user = m_dataRoot["UserInfo"];
    user.Set("NickName", PJNode(m_links.generateBaseUserNick ? m_links.generateBaseUserNick() : std::string()));
    user.Set("Avatar", PJNode(0));
    user.Set("DateStart", PJNode(DeviceUtcNow()));
    PJNode& total = m_dataRoot["Total"];
    total.Set("Coins", PJNode(INITIAL_COINS));
    total.Set("Gems", PJNode(INITIAL_GEMS));
    total.Set("Points", PJNode(0));
    total.Set("Level", PJNode(1));
    for (std::string_view hero : INITIAL_HEROES) {
        PJNode& node = m_dataRoot["Heroes"][hero];
        node.Set("Level", PJNode(1));
        node.Set("Passes", PJNode(INITIAL_PASSES));
    }
    for (std::string_view gadget : INITIAL_GADGETS_IDS) {
        m_dataRoot["Gadgets"][gadget].Set("Count", PJNode(INITIAL_GADGETS));
    }
}

void LocalData::CreatePrefs() {
    m_prefRoot = PJNode();
    m_prefRoot.Set("HeroSelect", PJNode(INITIAL_HEROES[0]));
    PJNode& slots = m_prefRoot["GadgetSelect"];
    for (std::string_view gadget : INITIAL_GADGETS_IDS) slots.AppendArray(PJNode(gadget));
    m_prefRoot.Set("Music", PJNode(1));
    m_prefRoot.Set("Sound", PJNode(1));
    m_prefRoot.Set("Notify", PJNode(1));
}

// Missing, unreadable and unverified files all end in default settings, marked so that the next
// Validate writes them.
void LocalData::LoadPrefs() {
    bool loaded = false;
    if (const auto block = DataFile::Load(FILENAME_PREFS); block && VerifyData(*block)) {
        m_prefRoot = PJNode::Deserialize(block->content);
        loaded = true;
    }
    if (!loaded) {
        CreatePrefs();
        ChangedPrefs();
    }
    ApplyPrefs();
}

void LocalData::LoadSetup() {
    const engine::Storage& storage = engine::Host::current().storage();
    // Asked first because Load returns none for a missing file and an unreadable one alike, and
    // only the second counts as damage.
    if (!storage.Exists(FILENAME_SETUP)) {
        CreateSetup();
        m_status = Status::Created;
        return;
    }
    // A file that is there but cannot be read counts as damaged: the stored copy is fetched at login.
    const auto block = DataFile::Load(FILENAME_SETUP);
    if (!block || !VerifyData(*block)) {
        engine::LogWarning("Local data currupted");
        CreateSetup();
        m_status = Status::Corrupted;
        return;
    }
    m_dataRoot = PJNode::Deserialize(block->content);
    m_status = Status::Loaded;
}

void LocalData::RestoreSetup(std::string_view strdata) {
    if (strdata.empty()) {
        engine::LogWarning("Restore Setup: empty data");
        return;
    }
    // Parsed into a local node, so a refused text leaves the current document and status as they
    // were.
    PJNode restored = PJNode::Deserialize(strdata);
    const int32_t revision = restored["Revision"].GetIntValue(0);
    if (revision <= 0) {
        engine::LogWarning("Restore Setup: invalid revision {}", revision);
        return;
    }
    engine::LogInfo("User data restored from server");
    m_dataRoot = std::move(restored);
    // Leaving Corrupted also ends the hold on the damaged file.
    m_status = Status::Restored;
}

// With no backend there is no copy to wait for, so the fresh document may replace the damaged
// file.
bool LocalData::HoldsDamagedSetup() const {
    return m_status == Status::Corrupted && m_links.backend != nullptr && !m_links.backend->IsReady();
}

// With both marks set m_modified is 3; saving progress leaves 2, saving settings leaves 0. A held
// progress document keeps its mark while settings are still written.
void LocalData::Validate() {
    if (m_modified == 0) return;
    if ((m_modified & MODIFIED_SETUP) != 0 && !HoldsDamagedSetup()) {
        const std::string text = PJNode::Serialize(m_dataRoot);
        if (!DataFile::Save(FILENAME_SETUP, text, DATA_VERSION, OBFUSCATE)) {
            // Both marks stay, and the next call tries again; one line for a run of failures.
            if (!m_saveFailed) engine::LogError("Local data not saved: {}", FILENAME_SETUP);
            m_saveFailed = true;
            return;
        }
        // Cleared before the submit, so a change marked during that call is kept for the next
        // save.
        m_modified &= ~MODIFIED_SETUP;
        if (m_links.backend != nullptr) m_links.backend->SubmitUserMainData(text);
    }
    if ((m_modified & MODIFIED_PREFS) != 0) {
        if (!DataFile::Save(FILENAME_PREFS, PJNode::Serialize(m_prefRoot), DATA_VERSION, OBFUSCATE)) {
            if (!m_saveFailed) engine::LogError("Local data not saved: {}", FILENAME_PREFS);
            m_saveFailed = true;
            return;
        }
        m_modified &= ~MODIFIED_PREFS;
    }
    m_saveFailed = false;
}

void LocalData::ApplyPrefs() {
    SetIfGiven(m_links.settingMusicOn, prefMusic());
    SetIfGiven(m_links.settingSoundOn, prefSound());
    SetIfGiven(m_links.settingNotifyOn, prefNotify());
    SetIfGiven(m_links.howPlayOpened, prefHowPlay());
}

}  // namespace sevenfold
