#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "publishing/LoopbackCertificate.h"

namespace httplib {
struct Request;
struct Response;
class SSLServer;
}  // namespace httplib

// Answers GET and POST requests over HTTPS on the loopback address, for as long as it lives. A
// body beyond 4 MB is refused.
class HttpsServer {
 public:
  // Runs on the server's threads, several at a time.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  // Port 0 takes any that is free. Raises an Error when it cannot listen.
  HttpsServer(int port, Handler handler);
  ~HttpsServer();

  // "https://127.0.0.1:8080/"
  std::string GetRootUrl() const;
  int GetPort() const { return port_; }
  std::string GetCertificatePem() const { return certificate_.ToPem(); }

 private:
  LoopbackCertificate certificate_;
  std::unique_ptr<httplib::SSLServer> server_;
  int port_;
  std::thread listener_;
};
