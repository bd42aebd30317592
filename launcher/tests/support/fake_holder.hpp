#pragma once
// A stand-in holder of the launcher's port: a foreign server or an older release.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vonka::test {

// A whole answer with "Connection: close"; `extra_headers` are whole lines ("Name: value\r\n").
std::string http_answer(int status, const std::string& body, const std::string& extra_headers = "");

class FakeHolder {
 public:
  // Gets each request's head, returns the raw bytes to answer ("" closes silently).
  using Handler = std::function<std::string(const std::string& head)>;

  // With `quit_frees_port`, a POST /quitter closes the listener once answered.
  explicit FakeHolder(Handler handler, bool quit_frees_port = false);
  ~FakeHolder();
  FakeHolder(const FakeHolder&) = delete;
  FakeHolder& operator=(const FakeHolder&) = delete;

  std::vector<std::string> heads() const;

 private:
  void serve();
  void answer(int fd);

  Handler handler_;
  bool quit_frees_port_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> heads_;
  std::thread thread_;
};

}  // namespace vonka::test
