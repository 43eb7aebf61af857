#pragma once

#include <asio/ssl.hpp>

#include <string>

namespace services {

/// Sets up a client's TLS context: the peer is always verified, against the system's store or `ca_file`, and the
/// fast key exchanges come first. Returns an error text, empty when all is well.
std::string ConfigureClientTls(asio::ssl::context& tls, const std::string& ca_file);

/// Makes a connection about to start check that the server's certificate is for `host` (a name or an address).
bool ExpectServerName(SSL* ssl, const std::string& host);

}  // namespace services
