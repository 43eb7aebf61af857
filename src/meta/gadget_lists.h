#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sevenfold::DataSetup {

/// Gadget uids joined with "," as a side sends its gadgets to the opponent. Indexes outside the gadget table are
/// left out.
std::string SerializeGadgets(std::span<const int> indexes, int count);

/// The gadget indexes of such a text, -1 for a uid that is not a gadget; none for an empty text.
std::optional<std::vector<int>> DeserializeGadgets(std::string_view strval);

}  // namespace sevenfold::DataSetup
