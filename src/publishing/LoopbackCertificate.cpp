/*
 * Makes a P-256 key and a certificate signed with that same key, and writes the certificate out as
 * PEM. The constructor allocates both, then Issue fills in the fields and signs; a failure at any
 * step raises the same Error.
 */
#include "publishing/LoopbackCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "velto/core/Error.h"

using namespace velto;

namespace {

constexpr long kDay = 24 * 60 * 60;
constexpr long kDaysValid = 90;

bool AddExtension(X509* certificate, int kind, const char* value) {
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, kind, value);
  const bool added = extension && X509_add_ext(certificate, extension, -1);
  // X509_add_ext stores a copy, so this one is freed either way; null is allowed.
  X509_EXTENSION_free(extension);
  return added;
}

// The order matters: the issuer is copied from the subject once that has its name, and signing
// comes last because it covers the other fields. The start lies a day back, so a client whose
// clock runs a little behind still accepts it.
bool Issue(X509* certificate, EVP_PKEY* key) {
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Darozoro local services");
  return X509_set_version(certificate, X509_VERSION_3) &&
         ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
         X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
         X509_gmtime_adj(X509_getm_notAfter(certificate), kDaysValid * kDay) &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
         X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
         AddExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
         AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
         X509_sign(certificate, key, EVP_sha256()) > 0;
}

}  // namespace

LoopbackCertificate::LoopbackCertificate()
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free),
      certificate_(X509_new(), X509_free) {
  Require(key_ && certificate_ && Issue(certificate_.get(), key_.get()),
          "Cannot make a certificate");
}

std::string LoopbackCertificate::ToPem() const {
  const std::unique_ptr<BIO, int (*)(BIO*)> memory(BIO_new(BIO_s_mem()), BIO_free);
  Require(memory && PEM_write_bio_X509(memory.get(), certificate_.get()),
          "Cannot write the certificate");
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text belongs to `memory` and has no terminating zero, so it is copied by its length before
  // that is freed.
  return std::string(text, length);
}
