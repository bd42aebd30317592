#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/platform.hpp"

namespace vonka::platform {

namespace {

constexpr UINT kQuestionFlags = 4132;  // MB_YESNO | MB_ICONQUESTION | MB_SYSTEMMODAL
constexpr UINT kErrorFlags = 4112;     // MB_ICONERROR | MB_SYSTEMMODAL

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring out(std::size_t(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
  return out;
}

// user32.dll is loaded on first use only; without it no box is shown (0).
int message_box(const std::string& caption, const std::string& text, UINT flags) {
  using MessageBoxWFn = int(WINAPI*)(HWND, LPCWSTR, LPCWSTR, UINT);
  static const MessageBoxWFn box = [] {
    HMODULE user32 = LoadLibraryW(L"user32.dll");
    return user32 ? reinterpret_cast<MessageBoxWFn>(GetProcAddress(user32, "MessageBoxW")) : nullptr;
  }();
  if (!box) return 0;
  return box(nullptr, wide(text).c_str(), wide(caption).c_str(), flags);
}

bool valid(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE;
}

}  // namespace

void setup_standard_streams() {
  const bool out = valid(STD_OUTPUT_HANDLE), err = valid(STD_ERROR_HANDLE);
  if ((!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
  }
  // Lines end with a bare line feed, as on every other system.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

bool ask_yes_no(const std::string& caption, const std::string& text) {
  return message_box(caption, text, kQuestionFlags) == IDYES;
}

void show_error(const std::string& caption, const std::string& text) {
  message_box(caption, text, kErrorFlags);
}

void open_browser(const std::string& url) {
  // A full path: a bare name would also be looked up in the current folder.
  wchar_t system_dir[MAX_PATH];
  const UINT n = GetSystemDirectoryW(system_dir, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return;
  const std::wstring exe = std::wstring(system_dir, n) + L"\\rundll32.exe";
  std::wstring command = L"\"" + exe + L"\" url.dll,FileProtocolHandler " + wide(url);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace vonka::platform
