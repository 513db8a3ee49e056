#include "publishing/HttpsServer.h"

#include <httplib.h>

#include "velto/core/Error.h"

using namespace velto;

namespace {

constexpr const char* kLoopback = "127.0.0.1";
// A patch asks for its files over one connection.
constexpr std::size_t kRequestsPerConnection = 100'000;
// Stopping waits for idle connections this long.
constexpr time_t kIdleSeconds = 1;
constexpr std::size_t kLargestBody = 4 << 20;

// The library's default would also let a second server take the same port.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  fcntl(socket, F_SETFD, FD_CLOEXEC);
}

}  // namespace

HttpsServer::HttpsServer(int port, Handler handler)
    : server_(std::make_unique<httplib::SSLServer>(certificate_.GetCertificate(),
                                                   certificate_.GetKey())),
      port_(port) {
  server_->set_socket_options(ReuseAddressOnly)
      .set_tcp_nodelay(true)
      .set_keep_alive_max_count(kRequestsPerConnection)
      .set_keep_alive_timeout(kIdleSeconds)
      .set_payload_max_length(kLargestBody)
      .Get(".*", handler)
      .Post(".*", handler);
  if (port == 0) port_ = server_->bind_to_any_port(kLoopback);
  Require(port == 0 ? port_ > 0 : server_->bind_to_port(kLoopback, port),
          "Cannot listen on {0}:{1}", kLoopback, port);
  listener_ = std::thread([this] { server_->listen_after_bind(); });
  // Until it runs, it cannot be stopped.
  while (!server_->is_running()) std::this_thread::yield();
}

HttpsServer::~HttpsServer() {
  server_->stop();
  listener_.join();
}

std::string HttpsServer::GetRootUrl() const { return Format("https://{0}:{1}/", kLoopback, port_); }
