/*
 * Feeds arbitrary bytes to the save code and aborts as soon as a promise is broken. JsonReader
 * treats them as JSON text, first alone and then as a document restored into a store that is read
 * from end to end. FileLoader decodes them as a save file, then uses them as a body that must
 * survive Encode and Decode. Both call EnsureHost first, so one host serves every input of a run.
 */
#include "tests/data/fuzz/save_fuzz.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "data/json/pj_node.h"
#include "data/save/data_file.h"
#include "data/save/local_data.h"
#include "engine/core/host.h"
#include "engine/core/log.h"

namespace sevenfold::fuzz {
namespace {

using PureJSON::PJNode;

// Bytes above this are expected to come back as question marks.
constexpr unsigned char LAST_ASCII = 127;

// One host for the whole run: a quiet log and a calendar that stands still.
void EnsureHost() {
    // The initialiser of a static local runs once, on the first call. The host inside is static
    // too, so it lives until the process ends and not just until the lambda returns.
    static const bool ready = [] {
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        static engine::Host host(
            {.clock = engine::Clock(date::sys_days{date::year{2026} / 1 / 1}, date::locate_zone("UTC")),
             .profile = "/tmp/sevenfold-fuzz-profile"});
        return true;
    }();
    (void)ready;
}

// Calls abort directly, because an assert would vanish in builds that define NDEBUG.
void Check(bool condition) {
    if (!condition) std::abort();
}

// Every reader, with what they give summed wide: the values are the file's, any integer at all.
int64_t ReadEverything(LocalData& store) {
    int64_t sum = store.userAvatarIndex();
    (void)store.userNickName();
    (void)store.dateCreated();
    // The first operand is widened, which makes every addition after it 64-bit. Without that, two
    // counts near the top of int would overflow before reaching the sum, and signed overflow is
    // undefined.
    sum += int64_t{store.userTotalCoins()} + store.userTotalGems() + store.userTotalPoints() + store.userTotalLevel();
    sum += int64_t{store.userTotalTrophies()} + store.trophyClaimed() + store.playWinStreak();
    for (int i = 0; i < static_cast<int>(LocalData::STAT_KEY.size()); ++i) {
        sum += int64_t{store.GetStatScore(i)} + store.GetStatClaim(i);
    }
    (void)store.datePlayLast();
    store.EnumHeroesData([&](const std::string&, int level, int points, int passes, DateTime) {
        sum += int64_t{level} + points + passes;
    });
    store.EnumGadgetsData([&](const std::string&, int count, DateTime) { sum += count; });
    store.EnumTasksStates([&](const std::string&, int goal, int score, const std::vector<std::string>& values,
                              DateTime) { sum += int64_t{goal} + score + static_cast<int64_t>(values.size()); });
    store.EnumTasksHistory([&](const std::string&, int goal) { sum += goal; });
    // The one value rule checked while reading: a pack number handed to the callback is never
    // negative, whatever the document says.
    store.EnumAvatarPackUnlocked([](int pack, DateTime) { Check(pack >= 0); });
    for (const char* timer : {"GiftBox", "GetGadget", "GetPass", "GoldPass", "GoldBag", "DoubleCups", "TitanStart"}) {
        (void)store.GetTimerStart(timer);
        sum += store.GetTimerDuration(timer);
    }
    for (int i = 0; i < 3; ++i) {
        // The outputs start at zero, so the sum is defined even for a slot that leaves them alone.
        int type = 0, goal = 0, step = 0;
        store.GetBattleTaskState(i, type, goal, step);
        sum += int64_t{type} + goal + step;
    }
    (void)store.battleTasksStartDate();
    sum += int64_t{store.battleTasksState()} + store.battleTasksClaimed();
    sum += int64_t{store.boardResultRank()} + store.boardResultVersion() + store.boardResultClaim() +
           store.boardTotalCrowns();
    (void)store.boardResultDate();
    store.EnumTitansData([&](int index, int state, const std::string&, int mode, int wins, int lost, int total,
                             int extra) { sum += int64_t{index} + state + mode + wins + lost + total + extra; });
    sum += int64_t{store.betEarnedCoins()} + store.betEarnedGems();
    return sum;
}

}  // namespace

int JsonReader(const uint8_t* data, size_t size) {
    EnsureHost();
    // The input may hold zero bytes and has no terminator, so its length must travel with the
    // pointer.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)PJNode::Serialize(PJNode::Deserialize(text));

    // Built from empty options: no backend, no linked settings and no name generator take part.
    LocalData store({});
    // The store may refuse the text, for example an empty one. The readers then run over what the
    // store held before.
    store.RestoreSetup(text);
    (void)ReadEverything(store);
    (void)PJNode::Serialize(store.setupRoot());
    return 0;
}

int FileLoader(const uint8_t* data, size_t size) {
    EnsureHost();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const DataFile::RawDataBlock block = DataFile::Decode(bytes);
    // Only a body that passes VerifyData goes on to the parser.
    if (LocalData::VerifyData(block)) (void)PJNode::Deserialize(block.content);

    // A body as the store writes one (it opens with a brace) comes back as it went, scrambled or not.
    std::string body = "{" + std::string(bytes);
    bool ascii = true;
    // Builds the expected result: each byte above ASCII turns into one question mark, and the flag
    // remembers that it happened. Encode below gets the raw bytes, so it has to make the same
    // change itself.
    for (char& c : body) {
        if (static_cast<unsigned char>(c) > LAST_ASCII) {
            c = '?';
            ascii = false;
        }
    }
    // The lowest bit of the first byte chooses the form, which lets the input itself reach both.
    // The size is tested first, as an empty input has no first byte.
    const bool scrambled = size > 0 && (data[0] & 1) != 0;
    const DataFile::RawDataBlock back =
        DataFile::Decode(DataFile::Encode("{" + std::string(bytes), LocalData::DATA_VERSION, scrambled));
    Check(back.content == body);
    Check(back.version == LocalData::DATA_VERSION);
    // A replaced byte makes the body differ from what was signed. Input "a" comes back as "{a"
    // with 1, the single byte E9 as "{?" with -1.
    Check(back.verified == (ascii ? 1 : -1));
    return 0;
}

}  // namespace sevenfold::fuzz
