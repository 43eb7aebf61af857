/*
 * Checks a table index, logging a warning when it is negative or not below the size.
 */
#include "meta/setup/table_index.h"

#include "engine/core/log.h"

namespace sevenfold::DataSetup {

bool IsValidIndex(int index, std::size_t size) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    engine::LogWarning("Invalid data index: {}", index);
    return false;
}

}  // namespace sevenfold::DataSetup
