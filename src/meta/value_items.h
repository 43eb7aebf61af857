#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/values/data_int.h"
#include "data/values/data_list.h"
#include "data/values/data_str.h"

namespace sevenfold::DataSetup {

/// New elements for the display lists that hold texts and numbers side by side (the reward footer's two lines).
inline DataPtr MakeText(std::string_view text) { return std::make_shared<DataStr>(std::string(text)); }
inline DataPtr MakeNumber(int value) { return std::make_shared<DataInt>(value); }

/// Replaces a list's elements with the given ones and notifies once.
inline void SetElements(DataList& list, std::vector<DataPtr> elements) { list.Set(elements); }

}  // namespace sevenfold::DataSetup
