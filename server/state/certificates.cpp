/*
 * Makes an authority that signs itself and a server certificate signed by it, and keeps them as
 * PEM files. LoadOrCreate reuses a full set, or else has NewKey and Issue build a new one in
 * memory and WritePem store it. A failure seen by Check throws, and the smart pointers then free
 * the OpenSSL objects.
 */
#include "server/state/certificates.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <vector>

#include "server/state/clock.h"
#include "server/state/files.h"
#include "server/state/secrets.h"

namespace fk::server {
namespace {

namespace fs = std::filesystem;

constexpr int kValidDays = 20 * 365;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Extensions = std::vector<std::pair<int, const char*>>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot make the server's certificates");
}

Key NewKey() {
  Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  Check(key != nullptr);
  return key;
}

// Without an issuer the certificate signs itself.
Certificate Issue(const std::string& name, EVP_PKEY* key, X509* issuer, EVP_PKEY* issuerKey, Extensions extensions) {
  Certificate owned(X509_new(), X509_free);
  X509* certificate = owned.get();
  Check(certificate != nullptr);
  X509_set_version(certificate, X509_VERSION_3);
  // Both certificates name the authority as issuer, and one issuer's serial numbers must differ.
  // This has to come before the next line, which fills in the missing issuer.
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1);
  if (!issuer) issuer = certificate;
  // Starting a day back lets a client whose clock is somewhat slow accept the certificate.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay);
  X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // The subject must be set by now, since a self-signed certificate copies its own as the issuer.
  Check(X509_set_issuer_name(certificate, X509_get_subject_name(issuer)) && X509_set_pubkey(certificate, key));

  X509V3_CTX context{};
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  // The order matters. "hash" is made from the public key set above, and "keyid" refers to the
  // issuer's key identifier, which a self-signed certificate has only just been given.
  extensions.insert(extensions.end(), {{NID_subject_key_identifier, "hash"}, {NID_authority_key_identifier, "keyid"}});
  for (const auto& [id, value] : extensions) {
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
    // The certificate takes a copy, so the extension is freed on each pass.
    Check(extension && X509_add_ext(certificate, extension.get(), -1));
  }
  // Signing comes last because the signature covers everything set before it. It returns the
  // signature's size, or 0 on failure.
  Check(X509_sign(certificate, issuerKey, EVP_sha256()) > 0);
  return owned;
}

void WritePem(const fs::path& file, auto write) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), BIO_free);
  Check(memory && write(memory.get()));
  char* text = nullptr;
  // The text still belongs to the BIO, so it must be written out before the BIO is freed.
  const size_t size = BIO_get_mem_data(memory.get(), &text);
  WriteFile(file, {text, size});
}

}  // namespace

Certificates Certificates::LoadOrCreate(const fs::path& folder) {
  const Certificates files{folder / "ca.pem", folder / "server.pem", folder / "server.key"};
  // If one file is missing the whole set is made anew, as a new certificate cannot be signed by
  // the old authority.
  if (fs::exists(files.authority) && fs::exists(files.certificate) && fs::exists(files.privateKey)) return files;

  // The authority's key is never stored, so nothing else can ever be signed with it.
  const Key authorityKey = NewKey();
  const Key key = NewKey();
  // The random code tells one authority from the next. A path length of 0 lets it sign end
  // certificates but no further authorities.
  const Certificate authority =
      Issue("Fieldkin local authority " + RandomCode(8), authorityKey.get(), nullptr, authorityKey.get(),
            {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"}, {NID_key_usage, "critical,keyCertSign"}});
  // Clients match the address they connect to against the alternative names, so both forms are
  // listed.
  const Certificate certificate = Issue("localhost", key.get(), authority.get(), authorityKey.get(),
                                        {{NID_basic_constraints, "critical,CA:FALSE"},
                                         {NID_ext_key_usage, "serverAuth"},
                                         {NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"}});

  fs::remove(files.authority);  // Written last, it marks the set as whole.
  WritePem(files.privateKey,
           [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  fs::permissions(files.privateKey, fs::perms::owner_read | fs::perms::owner_write);
  WritePem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
  WritePem(files.authority, [&](BIO* out) { return PEM_write_bio_X509(out, authority.get()); });
  return files;
}

}  // namespace fk::server
