/*
 * Converts gadget choices between table indexes and comma-separated uid text.
 */
#include "meta/gadget_lists.h"

#include <algorithm>

#include "meta/setup/gadgets_setup.h"

namespace sevenfold::DataSetup {

std::string SerializeGadgets(std::span<const int> indexes, int count) {
    std::string text;
    // Cuts the count to the span's size, and a negative one to 0, as first() requires.
    const auto used = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(indexes.size())));
    for (int index : indexes.first(used)) {
        if (index < 0 || index >= GADGETS_COUNT) continue;
        // Testing the text instead of the position avoids a leading comma after a skipped index.
        if (!text.empty()) text += ',';
        text += GadgetsSetup[static_cast<std::size_t>(index)].uid;
    }
    return text;
}

std::optional<std::vector<int>> DeserializeGadgets(std::string_view strval) {
    if (strval.empty()) return std::nullopt;
    std::vector<int> indexes;
    while (true) {
        const std::size_t comma = strval.find(',');
        // Without a comma, substr takes the whole rest, so the last uid is converted too.
        indexes.push_back(FindGadgetIndex(strval.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        strval.remove_prefix(comma + 1);
    }
    return indexes;
}

}  // namespace sevenfold::DataSetup
