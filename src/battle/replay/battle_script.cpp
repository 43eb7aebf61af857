/*
 * Turns a battle script into text and back, one statement a line. Reading cuts each line into
 * words, picks a branch by the first word and checks the values there, so the first bad line ends
 * the read with its number and a reason. Heroes and gadgets are looked up in the setup tables
 * during the read, so an unknown one is caught before a battle is built from the script. Writing
 * uses the same word order as reading, so a change to a statement has to be made on both sides.
 */
#include "battle/replay/battle_script.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <sstream>

#include "meta/gadget_lists.h"
#include "meta/setup/heroes_setup.h"

namespace sevenfold {

namespace {

constexpr int MODES = 8;
constexpr int LEVEL_MAX = 9;
constexpr std::string_view UNDEFINED = "-";

// The views point into the caller's line and hold only until that string changes. Counting '\r' as
// a gap lets files with CRLF line ends parse, and trailing blanks add no empty word.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// The whole word must be a number that fits T: "12x", "+5" and an out-of-range value all fail, and
// for an unsigned T so does "-1".
template <typename T>
bool Number(std::string_view word, T& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::string SideText(const BattleScript::Side& side) {
    return fmt::format("{} {} {} {}", side.hero, side.level, side.gadgets[0], side.gadgets[1]);
}

// The lowest 32-bit integer stands for an undefined coordinate. It is written as "-", which the
// parser turns back into the same value.
std::string CellText(int32_t value) {
    return value == std::numeric_limits<int32_t>::min() ? std::string(UNDEFINED) : std::to_string(value);
}

}  // namespace

// The name and `opLines` are not part of the text; the parser takes the name from its caller and
// counts the lines anew.
std::string BattleScript::Write() const {
    std::string text = fmt::format("mode {}\nseed {}\nlocal {}\nfirst {}\nsecond {}\n", mode, seed, local,
                                   SideText(first), SideText(second));
    for (const PlayOperate::Wire& op : ops) {
        text += fmt::format("op {} {} {} {} {} {}\n", op[0], CellText(op[1]), CellText(op[2]), CellText(op[3]),
                            CellText(op[4]), op[5]);
    }
    return text;
}

// Statements may come in any order. A repeated setting replaces the earlier one, while `op` lines
// add up in the order they stand.
std::variant<BattleScript, ScriptFault> ParseBattleScript(std::string_view name, std::string_view text) {
    BattleScript script;
    script.name = std::string(name);
    bool hasMode = false, hasSeed = false, hasLocal = false, hasFirst = false, hasSecond = false;
    int number = 0;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        // Blank and comment lines count too, so a fault gives the line's real place in the text.
        ++number;
        const std::vector<std::string_view> words = Words(line);
        // A '#' opens a comment only at the start of a line's first word. After a statement it
        // would count as more words and fail the size check.
        if (words.empty() || words[0].starts_with('#')) continue;
        const std::string_view key = words[0];
        const auto fault = [&](std::string what) { return ScriptFault{.line = number, .fault = std::move(what)}; };
        if (key == "mode") {
            if (words.size() != 2 || !Number(words[1], script.mode) || script.mode < 0 || script.mode >= MODES) {
                return fault("mode must be 0..7");
            }
            hasMode = true;
        } else if (key == "seed") {
            if (words.size() != 2 || !Number(words[1], script.seed)) return fault("seed must be an unsigned integer");
            hasSeed = true;
        } else if (key == "local") {
            if (words.size() != 2 || !Number(words[1], script.local) || script.local < 0 || script.local > 1) {
                return fault("local must be 0 or 1");
            }
            hasLocal = true;
        } else if (key == "first" || key == "second") {
            BattleScript::Side& side = key == "first" ? script.first : script.second;
            if (words.size() != 5) return fault(fmt::format("{} needs a hero, a level and two gadgets", key));
            side.hero = std::string(words[1]);
            if (DataSetup::FindHeroIndex(side.hero) < 0) return fault("unknown hero " + side.hero);
            if (!Number(words[2], side.level) || side.level < 1 || side.level > LEVEL_MAX) {
                return fault("hero level must be 1..9");
            }
            for (int i = 0; i < 2; ++i) {
                side.gadgets[i] = std::string(words[3 + i]);
                // The text may decode to a list, so exactly one entry with a non-negative index is
                // required.
                const auto gadget = DataSetup::DeserializeGadgets(side.gadgets[i]);
                if (!gadget || gadget->size() != 1 || (*gadget)[0] < 0)
                    return fault("unknown gadget " + side.gadgets[i]);
            }
            (key == "first" ? hasFirst : hasSecond) = true;
        } else if (key == "op") {
            if (words.size() != 7) return fault("an operation has six integers");
            PlayOperate::Wire op{};
            for (size_t i = 0; i < op.size(); ++i) {
                // Only fields 1 to 4 may be "-". In field 0 or 5 it goes to `Number`, which
                // refuses it.
                const bool cell = i >= 1 && i <= 4;
                if (cell && words[i + 1] == UNDEFINED) {
                    op[i] = std::numeric_limits<int32_t>::min();
                } else if (!Number(words[i + 1], op[i])) {
                    return fault(fmt::format("not an integer: {}", words[i + 1]));
                }
            }
            script.ops.push_back(op);
            // Grows together with `ops`, so `opLines[i]` is the line of `ops[i]`.
            script.opLines.push_back(number);
        } else {
            return fault(fmt::format("unknown statement {}", key));
        }
    }
    // These faults carry the number of the last line read, which is 0 for an empty text.
    const auto missing = [&](std::string_view what) {
        return ScriptFault{.line = number, .fault = fmt::format("no {} statement", what)};
    };
    if (!hasMode) return missing("mode");
    if (!hasSeed) return missing("seed");
    if (!hasLocal) return missing("local");
    if (!hasFirst) return missing("first");
    if (!hasSecond) return missing("second");
    return script;
}

}  // namespace sevenfold
