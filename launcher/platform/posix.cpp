#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/platform.hpp"

extern char** environ;

namespace vonka::platform {

namespace {

bool set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// Starts a program found on PATH, with no standard stream of ours (the output
// line stays alone on stdout) and none of our descriptors: a browser started
// from here must not keep the listening socket open after we end.
std::optional<pid_t> spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// zenity's answer (0 Yes/OK, 1 No/closed), or nothing without a desktop or zenity.
std::optional<int> zenity(const std::string& kind, const std::string& caption, const std::string& text) {
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY")) return std::nullopt;
  const auto pid = spawn({"zenity", kind, "--no-markup", "--title=" + caption, "--text=" + text});
  if (!pid) return std::nullopt;
  const int code = wait_for(*pid);
  if (code != 0 && code != 1) return std::nullopt;
  return code;
}

}  // namespace

void setup_standard_streams() {
  // A closed reader of the output line must not end the launcher.
  std::signal(SIGPIPE, SIG_IGN);
}

bool ask_yes_no(const std::string& caption, const std::string& text) {
  if (const auto answer = zenity("--question", caption, text)) return *answer == 0;
  std::fprintf(stderr, "%s\n%s [O/n] ", caption.c_str(), text.c_str());
  std::fflush(stderr);
  char line[256];
  if (std::fgets(line, sizeof line, stdin) == nullptr) return false;
  std::string_view answer(line);
  const auto first = answer.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return true;
  const char c = answer[first];
  return c == 'o' || c == 'O' || c == 'y' || c == 'Y';
}

void show_error(const std::string& caption, const std::string& text) {
  if (zenity("--error", caption, text)) return;
  std::fprintf(stderr, "%s : %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
}

void open_browser(const std::string& url) {
  if (const auto pid = spawn({"xdg-open", url})) std::thread([pid = *pid] { wait_for(pid); }).detach();
}

}  // namespace vonka::platform
