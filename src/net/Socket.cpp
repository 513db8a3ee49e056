/*
 * Puts blocking calls on top of a non-blocking descriptor: Receive and Send try the operation
 * first, and wait in poll only when it cannot go on. Each wait also watches an eventfd that
 * Interrupt makes readable and nobody reads, so present and later waits alike fail with ECANCELED.
 * A TCP connect takes three steps in order: StartConnect, WaitUntilWritable and FinishConnect.
 */
#include "net/Socket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <thread>

namespace XNet {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kSendTimeout(7);
// Makes close on a TCP socket block for up to five seconds while unsent data is still going out.
constexpr linger kLinger = {.l_onoff = 1, .l_linger = 5};

[[noreturn]] void Throw(int error) { throw std::system_error(error, std::generic_category()); }

int Checked(int result) {
  if (result < 0) Throw(errno);
  return result;
}

// After a call that failed: returns when it is worth waiting and trying again.
void RequirePassingFailure() {
  if (errno != EAGAIN && errno != EINTR) Throw(errno);
}

// Rounds up, so 0.4 ms left gives 1 and poll does not return early. A deadline that has passed
// gives 0, since a negative number would make poll wait for ever.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return std::max(static_cast<int>(left.count()), 0);
}

// A lingering close waits for the peer, which neither a frame nor the exit may do.
void CloseInBackground(int descriptor) {
  try {
    // The thread gets the bare number, so the Socket may be gone before close returns.
    std::thread(close, descriptor).detach();
  } catch (const std::system_error&) {
    // Without a thread, lingering is switched off first so that this close does not hold up the
    // caller.
    const linger none{};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    close(descriptor);
  }
}

}  // namespace

Socket::Socket(Protocol protocol, int family) : protocol_(protocol) {
  try {
    const int type = protocol == Protocol::Tcp ? SOCK_STREAM : SOCK_DGRAM;
    descriptor_ = Checked(socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    alarm_ = Checked(eventfd(0, EFD_CLOEXEC));
    Configure(family);
  } catch (const std::system_error&) {
    // The destructor does not run when a constructor throws, so both are closed by hand; -1 marks
    // one that was not opened.
    if (descriptor_ >= 0) close(descriptor_);
    if (alarm_ >= 0) close(alarm_);
    throw;
  }
}

Socket::~Socket() {
  close(alarm_);
  if (protocol_ == Protocol::Tcp) {
    CloseInBackground(descriptor_);
  } else {
    close(descriptor_);
  }
}

void Socket::Configure(int family) {
  if (protocol_ == Protocol::Udp) {
    // Only the family is set. That leaves the wildcard address and port 0, for which the system
    // picks a free port.
    const Endpoint any(sockaddr_storage{.ss_family = static_cast<sa_family_t>(family)});
    Checked(bind(descriptor_, any.GetAddress(), any.GetLength()));
    return;
  }
  const int on = 1;
  Checked(setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on));
  Checked(setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &kLinger, sizeof kLinger));
}

void Socket::StartConnect(const Endpoint& endpoint) {
  if (connect(descriptor_, endpoint.GetAddress(), endpoint.GetLength()) == 0) return;
  // An interrupted connect carries on in the background just like one in progress, so it is waited
  // for and not called again.
  if (errno != EINPROGRESS && errno != EINTR) Throw(errno);
}

void Socket::FinishConnect() {
  int error = 0;
  socklen_t length = sizeof error;
  Checked(getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &length));
  // A peer that accepted and hung up at once did connect: the next receive reports the loss.
  if (error != 0 && error != ECONNRESET && error != EPIPE) Throw(error);
}

bool Socket::WaitUntilWritable(std::chrono::milliseconds limit) { return WaitFor(POLLOUT, limit); }

bool Socket::WaitFor(short events, std::optional<std::chrono::milliseconds> limit) {
  // Fixed before the loop, so a poll that a signal cuts short resumes with the time left and not
  // the full limit.
  const Clock::time_point start = Clock::now();
  pollfd watched[] = {{.fd = descriptor_, .events = events}, {.fd = alarm_, .events = POLLIN}};
  while (poll(watched, std::size(watched), limit ? MillisecondsUntil(start + *limit) : -1) < 0) {
    RequirePassingFailure();
  }
  // Looked at first, so an interrupt wins even when the socket is ready too.
  if (watched[1].revents != 0) Throw(ECANCELED);
  // Errors and hang-ups count as ready; the call that follows the wait then reports them.
  return watched[0].revents != 0;
}

std::size_t Socket::Receive(std::span<std::uint8_t> buffer, Endpoint* sender) {
  while (true) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const ssize_t count = recvfrom(descriptor_, buffer.data(), buffer.size(), 0,
                                   reinterpret_cast<sockaddr*>(&address), &length);
    if (count >= 0) {
      if (sender) *sender = Endpoint(address);
      return count;
    }
    RequirePassingFailure();
    WaitFor(POLLIN, std::nullopt);
  }
}

void Socket::Send(velto::ByteView bytes, const Endpoint* receiver) {
  while (!bytes.empty()) {
    // Without MSG_NOSIGNAL, a broken connection would raise SIGPIPE, which by default ends the
    // process, instead of failing with EPIPE.
    const ssize_t count =
        sendto(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL,
               receiver ? receiver->GetAddress() : nullptr, receiver ? receiver->GetLength() : 0);
    if (count >= 0) {
      // TCP may take only a part: of 1000 bytes with 600 taken, the next round sends 400.
      bytes = bytes.subspan(count);
      continue;
    }
    RequirePassingFailure();
    // The limit starts afresh with each wait, so a slow peer that keeps taking bytes is not cut
    // off.
    if (!WaitUntilWritable(kSendTimeout)) Throw(ETIMEDOUT);
  }
}

void Socket::Interrupt() {
  // Comes first because shutdown may throw, and the waits have to end even then. On an unconnected
  // UDP socket shutdown reports an error, which is ignored.
  eventfd_write(alarm_, 1);
  if (shutdown(descriptor_, SHUT_RDWR) != 0 && protocol_ == Protocol::Tcp) Throw(errno);
}

}  // namespace XNet
