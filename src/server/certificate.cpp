/*
 * Builds a self-signed P-256 certificate with OpenSSL and writes it and its key as PEM files.
 * MakeCertificate fills in the fields, adds the extensions, signs, and only then opens the files,
 * so a failure in making the certificate leaves existing files untouched. Keys, certificates and
 * files are held by owning pointers, which release them on every early return.
 */
#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <asio/ip/address.hpp>
#include <cstdio>
#include <memory>

namespace server {
namespace {

// Ten years of 365 days, 315,360,000 seconds, which still fits a 32-bit long.
constexpr long VALID_SECONDS = 10L * 365 * 24 * 60 * 60;
constexpr int SERIAL_BITS = 64;

template <typename T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* pointer) const { Free(pointer); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;

// Deleter takes a function that returns void, and fclose returns an int.
void CloseFile(FILE* file) { std::fclose(file); }
using File = std::unique_ptr<FILE, Deleter<FILE, CloseFile>>;

std::string AltNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        asio::error_code error;
        // Used only as a test: a name that does not parse as an address is listed as a host name,
        // so "localhost" becomes "DNS:localhost".
        asio::ip::make_address(name, error);
        if (!list.empty()) list += ',';
        list += (error ? "DNS:" : "IP:") + name;
    }
    return list;
}

bool AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, as it signs itself. The "hash" key
    // identifier is computed from the subject's public key, so that key must be set before.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

// Opened with the final mode at once, so that the key is never readable by others, not even for a moment.
File OpenPrivate(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "w");
    // fdopen takes over the descriptor only when it succeeds.
    if (!file) ::close(fd);
    return File(file);
}

}  // namespace

bool MakeCertificate(const std::filesystem::path& certificate_path, const std::filesystem::path& key_path,
                     const std::vector<std::string>& names, std::string& error) {
    Key key(EVP_EC_gen("P-256"));
    Certificate certificate(X509_new());
    if (!key || !certificate) {
        error = "cannot make a key";
        return false;
    }
    X509* cert = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    BIGNUM* serial = BN_new();
    BN_rand(serial, SERIAL_BITS, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY);
    BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert));
    BN_free(serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), VALID_SECONDS);
    X509_set_pubkey(cert, key.get());
    X509_NAME* subject = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Sevenfold server"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, subject);
    const bool extended = AddExtension(cert, NID_subject_alt_name, AltNames(names)) &&
                          AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") &&
                          AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
                          AddExtension(cert, NID_subject_key_identifier, "hash");
    // Signing comes last because the signature covers all the fields set above; a later change
    // would invalidate it.
    if (!extended || X509_sign(cert, key.get(), EVP_sha256()) == 0) {
        error = "cannot sign the certificate";
        return false;
    }

    File key_file = OpenPrivate(key_path);
    if (!key_file || PEM_write_PrivateKey(key_file.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        error = "cannot write " + key_path.string();
        return false;
    }
    File cert_file(std::fopen(certificate_path.c_str(), "w"));
    if (!cert_file || PEM_write_X509(cert_file.get(), cert) != 1) {
        error = "cannot write " + certificate_path.string();
        return false;
    }
    // The writes above may still sit in stdio's buffers. Flushing here brings a full disk to
    // light, which the closing deleter would ignore.
    if (std::fflush(key_file.get()) != 0 || std::fflush(cert_file.get()) != 0) {
        error = "cannot write the certificate";
        return false;
    }
    return true;
}

}  // namespace server
