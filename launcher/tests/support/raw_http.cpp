/*
 * Opens loopback TCP connections to port 48219, sends bytes as given, reads until the peer closes
 * or a 20-second poll runs out, and splits what was read into HTTP replies. request sends
 * "Connection: close", so the server closing the connection ends exchange's read. port_free probes
 * the port by binding to it, and wait_port_free repeats that every 20 ms for up to 30 s.
 */
#include "support/raw_http.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace vonka::test {

namespace {

using namespace std::chrono_literals;

sockaddr_in local_address() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(48219);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

int connect_local() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in address = local_address();
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

std::string read_until_closed(int fd) {
  std::string data;
  char chunk[4096];
  pollfd entry{fd, POLLIN, 0};
  // Each poll waits up to 20 s. A timeout, a poll error, end of stream or a failed recv ends the
  // loop, returning whatever arrived.
  while (poll(&entry, 1, 20000) > 0) {
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    data.append(chunk, std::size_t(n));
  }
  return data;
}

void send_all(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. A failed or zero send stops quietly
    // and leaves the rest unsent.
    const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += std::size_t(n);
  }
}

std::string exchange(const std::string& raw) {
  const int fd = connect_local();
  if (fd < 0) return {};
  send_all(fd, raw);
  std::string answer = read_until_closed(fd);
  close(fd);
  return answer;
}

std::vector<HttpReply> parse_replies(const std::string& raw) {
  std::vector<HttpReply> replies;
  std::size_t at = 0;
  while (at < raw.size()) {
    const std::size_t head_end = raw.find("\r\n\r\n", at);
    if (head_end == std::string::npos) break;
    HttpReply reply;
    std::size_t line_end = raw.find("\r\n", at);
    // The status code starts at offset 9 of the status line, so "HTTP/1.1 200 OK" gives 200.
    reply.status = std::stoi(raw.substr(at + 9, 3));
    // A header name that appears twice keeps its last value.
    while (line_end < head_end) {
      const std::size_t next = raw.find("\r\n", line_end + 2);
      const std::string line = raw.substr(line_end + 2, next - line_end - 2);
      const std::size_t colon = line.find(':');
      reply.headers[line.substr(0, colon)] = line.substr(line.find_first_not_of(' ', colon + 1));
      line_end = next;
    }
    at = head_end + 4;
    const auto length = reply.headers.find("Content-Length");
    // Without Content-Length the body takes all remaining bytes, which ends the loop. With
    // "Content-Length: 5" the next reply starts five bytes after the blank line.
    const std::size_t size = length == reply.headers.end() ? raw.size() - at : std::stoul(length->second);
    reply.body = raw.substr(at, size);
    at += reply.body.size();
    replies.push_back(std::move(reply));
  }
  return replies;
}

HttpReply request(const std::string& method, const std::string& target, const std::string& host,
                  const std::optional<std::string>& origin) {
  std::string raw = method + " " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
  if (origin) raw += "Origin: " + *origin + "\r\n";
  raw += "Content-Length: 0\r\nConnection: close\r\n\r\n";
  const auto replies = parse_replies(exchange(raw));
  // Status 0 means no connection or no complete reply head.
  return replies.empty() ? HttpReply{} : replies.front();
}

bool port_free() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // SO_REUSEADDR lets the bind succeed while old connections linger in TIME_WAIT.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in address = local_address();
  const bool free = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return free;
}

bool wait_port_free() {
  const auto end = std::chrono::steady_clock::now() + 30s;
  while (!port_free()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

}  // namespace vonka::test
