#pragma once

#include <cstddef>

namespace sevenfold::DataSetup {

/// Reports an index that fell outside its table. The lookups that take an index from a save file, the backend or the
/// opponent check it with this and answer a neutral value, so a damaged copy can never read past a table.
bool IsValidIndex(int index, std::size_t size);

}  // namespace sevenfold::DataSetup
