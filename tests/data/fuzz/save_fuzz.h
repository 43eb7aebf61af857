#pragma once

#include <cstddef>
#include <cstdint>

// The bodies of the save files' fuzz targets. The tests run their corpora through them; tools/fuzz builds each
// with the fuzzer's own driver. A fault aborts.
namespace sevenfold::fuzz {

/// Any text as a progress document from the backend: parsed and written again, and read through every reader of
/// the save store.
int JsonReader(const uint8_t* data, size_t size);

/// Any bytes as a save file: decoded, and its body parsed when it verifies. The bytes, as a body, also go through
/// a write and a read, which must give them back.
int FileLoader(const uint8_t* data, size_t size);

}  // namespace sevenfold::fuzz
