#pragma once
// The local asset server: request rules, the routes and the serving loop.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vonka {

// The bytes of a carried file, or nothing when it cannot be read.
using FileBytes = std::optional<std::string_view>;
using FileSource = std::function<FileBytes(std::string_view name)>;

struct Request {
  std::string_view method;  // exactly as sent, case kept
  std::string_view target;  // request target, query included
  std::optional<std::string_view> host;
  std::optional<std::string_view> origin;
};

struct Reply {
  unsigned status = 200;
  std::string_view body;
  std::vector<std::pair<std::string_view, std::string_view>> headers;
  bool quit = false;  // the launcher shuts down after this answer
};

// The whole request policy, free of any transport.
Reply answer(const Request& request, const FileSource& files);

class Server {
 public:
  // Opens the listener on the fixed address; on failure returns null and fills
  // `error` with the listen error text.
  static std::unique_ptr<Server> listen(std::string& error);
  ~Server();

  // Runs `task` once, `delay` after serving has begun.
  void after(std::chrono::milliseconds delay, std::function<void()> task);

  // Serves until a quit request has shut the server down (returns "") or a
  // serving error stops it (returns the error text).
  std::string serve(FileSource files);

  struct Impl;

 private:
  explicit Server(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vonka
