/*
 * Runs the launcher binary as a child process in its own temporary directory. Stdin is a pipe fed
 * the given input and then closed, and stdout and stderr go to files in that directory. A small
 * xdg-open script placed first on PATH appends each address it is given to browser.log. The
 * readers re-read those files on each call, and the wait methods poll every 10 ms for up to 30
 * seconds, so a hung child fails a check instead of blocking.
 */
#include "support/launcher_process.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace vonka::test {

namespace {

using namespace std::chrono_literals;

// Bounds for waits on a child that hangs; never a measure of speed.
constexpr auto kLongWait = 30s;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool poll_until(const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + kLongWait;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// Copies the parent's environment minus the display variables, an inherited VONKA_NO_BROWSER and
// PATH. It then adds PATH with the script's directory first, the browser log path, and
// VONKA_NO_BROWSER only when the options give a value.
std::vector<std::string> child_environment(const std::filesystem::path& dir, const LaunchOptions& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view var(*entry);
    // No desktop: questions go through stdin, errors to stderr.
    constexpr std::string_view kDropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "VONKA_NO_BROWSER=", "PATH="};
    if (std::ranges::none_of(kDropped, [&](std::string_view name) { return var.starts_with(name); }))
      env.emplace_back(var);
  }
  const char* path = std::getenv("PATH");
  // Falls back to /usr/bin:/bin when the parent has no PATH.
  env.push_back("PATH=" + (dir / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
  env.push_back("VONKA_TEST_BROWSER_LOG=" + (dir / "browser.log").string());
  if (options.no_browser) env.push_back("VONKA_NO_BROWSER=" + *options.no_browser);
  return env;
}

}  // namespace

LauncherProcess::LauncherProcess(const LaunchOptions& options) {
  // Writing to the child's stdin after it exits, or to a closed socket in a test, then fails with
  // an error instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);
  std::string pattern = (std::filesystem::temp_directory_path() / "vonka-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  dir_ = pattern;
  std::filesystem::create_directory(dir_ / "bin");
  {
    std::ofstream opener(dir_ / "bin" / "xdg-open");
    opener << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$VONKA_TEST_BROWSER_LOG\"\n";
  }
  std::filesystem::permissions(dir_ / "bin" / "xdg-open", std::filesystem::perms::owner_all);

  int input[2];
  if (pipe(input) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, (dir_ / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, (dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Keeps the pipe's write end and the test's sockets out of the child; an inherited write end
  // would hold the child's stdin open forever.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  auto env = child_environment(dir_, options);
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(VONKA_LAUNCHER_PATH), nullptr};
  const int rc = posix_spawn(&pid_, VONKA_LAUNCHER_PATH, &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  if (rc != 0) {
    close(input[1]);
    throw std::runtime_error("cannot start " VONKA_LAUNCHER_PATH);
  }
  // The input is written in one call and the pipe is then closed, so the child reads the input and
  // then end of file. Empty input means an immediate end of file.
  if (!options.input.empty()) (void)!write(input[1], options.input.data(), options.input.size());
  close(input[1]);
}

LauncherProcess::~LauncherProcess() {
  if (running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

bool LauncherProcess::running() {
  if (status_) return false;
  int status = 0;
  // Any result but the pid counts as still running; once reaped, the status is cached, because the
  // pid cannot be waited on twice.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  // A death by signal is stored as 128 plus the signal number, as a shell reports it.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return false;
}

std::optional<int> LauncherProcess::wait_exit() {
  // Returns nullopt when the child is still running after the long wait.
  poll_until([this] { return !running(); });
  return status_;
}

std::string LauncherProcess::wait_output_line() {
  // Also returns when the child exits first, giving whatever it printed, possibly nothing.
  poll_until([this] { return output().find('\n') != std::string::npos || !running(); });
  return output();
}

std::string LauncherProcess::output() const { return read_file(dir_ / "out"); }
std::string LauncherProcess::errors() const { return read_file(dir_ / "err"); }
std::string LauncherProcess::browser_log() const { return read_file(dir_ / "browser.log"); }

std::string LauncherProcess::wait_browser_log() const {
  poll_until([this] { return !browser_log().empty(); });
  return browser_log();
}

}  // namespace vonka::test
