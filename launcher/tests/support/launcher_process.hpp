#pragma once
// The real launcher as a child process, with a fake browser opener on PATH.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vonka::test {

struct LaunchOptions {
  std::string input;                            // written to stdin, which is then closed
  std::optional<std::string> no_browser = "1";  // VONKA_NO_BROWSER; nothing = unset
};

class LauncherProcess {
 public:
  explicit LauncherProcess(const LaunchOptions& options = {});
  ~LauncherProcess();  // kills the launcher if it still runs
  LauncherProcess(const LauncherProcess&) = delete;
  LauncherProcess& operator=(const LauncherProcess&) = delete;

  // Standard output once it holds a whole line, or what is there when the
  // launcher ended or the (generous) wait ran out.
  std::string wait_output_line();
  // The exit status, or nothing if the launcher still runs after a long wait.
  std::optional<int> wait_exit();
  bool running();

  std::string output() const;
  std::string errors() const;
  // The URLs handed to the fake browser opener, once one arrived or the wait ran out.
  std::string wait_browser_log() const;
  std::string browser_log() const;

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace vonka::test
