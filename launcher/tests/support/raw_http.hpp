#pragma once
// A plain-socket HTTP client for the launcher's fixed port, sending bytes exactly as given.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vonka::test {

struct HttpReply {
  int status = 0;
  std::map<std::string, std::string> headers;
  std::string body;
};

// A connected socket to 127.0.0.1:48219, or -1.
int connect_local();
// Everything the peer sends until it closes (or a long wait runs out).
std::string read_until_closed(int fd);
void send_all(int fd, const std::string& bytes);

// Sends `raw`, returns every byte answered until the server closes.
std::string exchange(const std::string& raw);
// The successive answers in `raw`, bodies cut by their Content-Length.
std::vector<HttpReply> parse_replies(const std::string& raw);

// One request with "Connection: close".
HttpReply request(const std::string& method, const std::string& target,
                  const std::string& host = "127.0.0.1:48219",
                  const std::optional<std::string>& origin = std::nullopt);

// Whether a listener can be opened on the port now / within a long wait.
bool port_free();
bool wait_port_free();

}  // namespace vonka::test
