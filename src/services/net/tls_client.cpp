/*
 * Prepares TLS for a client in two steps: ConfigureClientTls sets up a context, and
 * ExpectServerName then ties each connection to its server before the handshake.
 */
#include "services/net/tls_client.h"

#include <fmt/core.h>
#include <openssl/x509v3.h>
#include <asio.hpp>

namespace services {
namespace {
constexpr const char* KEY_EXCHANGE_GROUPS = "X25519:P-256:P-384";
}  // namespace

// Returns an empty text on success and a report for the log otherwise.
std::string ConfigureClientTls(asio::ssl::context& tls, const std::string& ca_file) {
    tls.set_verify_mode(asio::ssl::verify_peer);
    SSL_CTX_set1_groups_list(tls.native_handle(), KEY_EXCHANGE_GROUPS);
    asio::error_code error;
    if (ca_file.empty()) {
        tls.set_default_verify_paths(error);
    } else {
        tls.load_verify_file(ca_file, error);
    }
    return error ? fmt::format("cannot load certificate authorities: {}", error.message()) : std::string{};
}

bool ExpectServerName(SSL* ssl, const std::string& host) {
    asio::error_code error;
    (void)asio::ip::make_address(host, error);
    // An address is checked against the certificate's addresses; only a real name is sent to the
    // server and matched as a host name.
    if (!error) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    if (SSL_set_tlsext_host_name(ssl, host.c_str()) != 1 || SSL_set1_host(ssl, host.c_str()) != 1) return false;
    X509_VERIFY_PARAM_set_hostflags(SSL_get0_param(ssl), X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return true;
}

}  // namespace services
