/*
 * Runs a test server on loopback port 48219 that answers one connection at a time on a background
 * thread. Each request head is read until the blank line or five seconds of silence, and recorded
 * under the mutex for heads(). The connection is then answered with the handler's raw bytes,
 * half-closed and closed. The destructor sets the stop flag and joins the thread; the 20 ms poll
 * bounds how long that takes.
 */
#include "support/fake_holder.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "support/raw_http.hpp"

namespace vonka::test {

std::string http_answer(int status, const std::string& body, const std::string& extra_headers) {
  // The reason phrase is always "Status"; extra header lines go before the closing Connection
  // line.
  return "HTTP/1.1 " + std::to_string(status) + " Status\r\nContent-Type: text/html\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n" + extra_headers + "Connection: close\r\n\r\n" + body;
}

FakeHolder::FakeHolder(Handler handler, bool quit_frees_port)
    : handler_(std::move(handler)), quit_frees_port_(quit_frees_port) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Lets the bind succeed while earlier connections on the port are still in TIME_WAIT.
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(48219);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Throws when another process holds the port, so a test never runs against an unknown holder.
  if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 16) != 0) {
    close(listener_);
    throw std::runtime_error("port 48219 is busy");
  }
  thread_ = std::thread([this] { serve(); });
}

FakeHolder::~FakeHolder() {
  stop_ = true;
  thread_.join();
  if (listener_ >= 0) close(listener_);
}

std::vector<std::string> FakeHolder::heads() const {
  std::lock_guard lock(mutex_);
  return heads_;
}

void FakeHolder::serve() {
  while (!stop_ && listener_ >= 0) {
    pollfd entry{listener_, POLLIN, 0};
    if (poll(&entry, 1, 20) <= 0) continue;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) answer(fd);
  }
}

void FakeHolder::answer(int fd) {
  std::string head;
  char chunk[1024];
  pollfd entry{fd, POLLIN, 0};
  // A silent client gets whatever arrived after five seconds. Bytes past the blank line that came
  // in the same chunk stay in the head.
  while (head.find("\r\n\r\n") == std::string::npos && poll(&entry, 1, 5000) > 0) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    head.append(chunk, std::size_t(n));
  }
  {
    std::lock_guard lock(mutex_);
    heads_.push_back(head);
  }
  // An empty answer sends nothing, so the client sees a close without a reply.
  send_all(fd, handler_(head));
  shutdown(fd, SHUT_WR);
  close(fd);
  // Closing the listener ends the serve loop, which checks listener_ on each turn, and frees the
  // port for the launcher.
  if (quit_frees_port_ && head.starts_with("POST /quitter ")) {
    close(listener_);
    listener_ = -1;
  }
}

}  // namespace vonka::test
