#pragma once

#include <memory>
#include <string>

struct evp_pkey_st;
struct x509_st;

// A new key, and a certificate for this machine's loopback address that it signs itself. The key
// never leaves memory; a client trusts the server by being given the certificate as a root.
class LoopbackCertificate {
 public:
  LoopbackCertificate();

  evp_pkey_st* GetKey() const { return key_.get(); }
  x509_st* GetCertificate() const { return certificate_.get(); }
  std::string ToPem() const;

 private:
  std::unique_ptr<evp_pkey_st, void (*)(evp_pkey_st*)> key_;
  std::unique_ptr<x509_st, void (*)(x509_st*)> certificate_;
};
