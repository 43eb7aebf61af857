#pragma once

#include <string>
#include <string_view>

namespace services::wire {

/// A device's identifier: the SHA-256 of its secret's text, as lower-case hex. The client sends both; the server
/// keeps the identifier alone and takes a device to be whoever knows the secret that hashes to it.
std::string DeviceIdOf(std::string_view secret);

}  // namespace services::wire
