// Load generator for the launcher benchmark.
//   load startup PORT PROGRAM [ARGS...]  exec PROGRAM, print microseconds until GET / answers 200
//   load rps PORT SECONDS CONNECTIONS    keep-alive GET / on each connection, print requests per second
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Returns a connected descriptor or -1, closing the socket when connect fails. Nagle is turned off
// so each small request leaves at once instead of waiting to coalesce, which would distort the
// timings.
int connect_to(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  const int on = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

std::string get_request(int port) {
  return "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n\r\n";
}

// Sends GET / and reads one whole answer; returns its status, or -1.
int exchange(int fd, const std::string& request, std::string& buffer) {
  // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of SIGPIPE ending the
  // whole run; a short send also counts as failure.
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size())) return -1;
  buffer.clear();
  char chunk[65536];
  std::size_t head_end = std::string::npos, need = 0;
  for (;;) {
    if (head_end == std::string::npos) {
      head_end = buffer.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        // The field name is matched exactly, case and single space included, and only inside the
        // header; an answer without it fails.
        const std::size_t at = buffer.find("Content-Length: ");
        if (at == std::string::npos || at > head_end) return -1;
        // The total length is the header, its 4-byte blank line and the body. Example: the blank
        // line found at index 100 with "Content-Length: 12" gives need = 100 + 4 + 12 = 116.
        need = head_end + 4 + std::stoul(buffer.substr(at + 16));
      }
    }
    // Offset 9 skips "HTTP/1.1 ", so atoi reads the status code. Bytes past need are dropped by
    // the next call's clear.
    if (head_end != std::string::npos && buffer.size() >= need) return std::atoi(buffer.c_str() + 9);
    const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
    if (n <= 0) return -1;
    buffer.append(chunk, std::size_t(n));
  }
}

// The clock starts before fork, so the time includes process creation and exec. The child's
// standard streams go to /dev/null, and it exits with 127 when exec fails.
int startup(int port, char** argv) {
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_RDWR);
    for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
    execvp(argv[0], argv);
    _exit(127);
  }
  const std::string request = get_request(port);
  std::string buffer;
  long micros = -1;
  // Each attempt opens a fresh connection, since the server may not be listening yet; attempts
  // repeat every 200 µs for at most 20 s.
  while (Clock::now() - start < std::chrono::seconds(20)) {
    const int fd = connect_to(port);
    const int status = fd < 0 ? -1 : exchange(fd, request, buffer);
    if (fd >= 0) close(fd);
    if (status == 200) {
      micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
      break;
    }
    usleep(200);
  }
  // The child is ended and reaped whether or not it answered; without a 200 nothing is printed and
  // the exit code is 1.
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (micros < 0) return 1;
  std::printf("%ld\n", micros);
  return 0;
}

// Each connection gets its own thread, which counts its answered requests locally and adds them to
// done once at the end. The rate is the total over the whole run, e.g. 50000 answers in 10 s
// prints 5000.
int rps(int port, int seconds, int connections) {
  std::atomic<long> done{0};
  std::atomic<bool> failed{false};
  const auto end = Clock::now() + std::chrono::seconds(seconds);
  std::vector<std::thread> workers;
  for (int i = 0; i < connections; ++i)
    workers.emplace_back([&] {
      const std::string request = get_request(port);
      std::string buffer;
      int fd = connect_to(port);
      long count = 0;
      while (fd >= 0 && Clock::now() < end) {
        if (exchange(fd, request, buffer) != 200) {
          // A server may end a keep-alive connection after some requests: reconnect once.
          close(fd);
          fd = connect_to(port);
          if (fd < 0 || exchange(fd, request, buffer) != 200) break;
        }
        ++count;
      }
      // A worker fails when it could not connect or reconnect, or when it stopped before the end
      // time.
      if (fd < 0 || Clock::now() < end) failed = true;
      if (fd >= 0) close(fd);
      done += count;
    });
  for (auto& worker : workers) worker.join();
  if (failed) return 1;
  std::printf("%.0f\n", double(done) / seconds);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  // argv + 3 starts at PROGRAM and keeps main's closing null pointer, as execvp requires.
  if (mode == "startup" && argc > 3) return startup(std::atoi(argv[2]), argv + 3);
  if (mode == "rps" && argc == 5) return rps(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr, "usage: load startup PORT PROGRAM [ARGS...] | load rps PORT SECONDS CONNECTIONS\n");
  return 2;
}
