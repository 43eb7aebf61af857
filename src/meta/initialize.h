#pragma once

namespace sevenfold::DataSetup {

/// Fills the observable lists from the configuration tables, once at start before anything is restored.
void Initialize();

}  // namespace sevenfold::DataSetup
