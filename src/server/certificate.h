#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace server {

/// Makes a self-signed certificate and its key (P-256), valid for the given host names and addresses, and writes
/// them as PEM files; the key file is readable by its owner only. Players trust the certificate file itself as
/// their certificate authority. False, with the reason in `error`, when either cannot be made or written.
bool MakeCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key,
                     const std::vector<std::string>& names, std::string& error);

}  // namespace server
