#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "support/launcher_process.hpp"
#include "support/raw_http.hpp"

namespace vonka::test {

// French texts are compared as plain text: the no-break spaces and the curly apostrophe of the
// typography read as a space and a straight one, so the expected texts stay readable.
inline std::string plain(std::string text) {
  static const std::pair<std::string_view, std::string_view> kPlain[] = {
      {"\u00a0", " "}, {"\u202f", " "}, {"\u2019", "'"}};
  for (const auto& [from, to] : kPlain) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

inline const std::string kOutputLine = "Vonk'a 5.0.0 : http://127.0.0.1:48219/\n";

// Every test owns port 48219 for its whole run.
class PortTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(wait_port_free()) << "port 48219 stays busy"; }
};

inline std::string carried_file(const std::string& name) {
  std::ifstream in(std::string(VONKA_CARRIED_DIR_PATH) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The log's time stamp, as "2026/12/16 08:05:09 ": a 0 stands for any digit. Checked by hand, since
// <regex> would double the compile time of the tests that include this.
inline constexpr std::string_view kStampShape = "0000/00/00 00:00:00 ";

inline bool is_stamp(std::string_view text) {
  if (text.size() != kStampShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kStampShape[i] == '0' ? !digit : text[i] != kStampShape[i]) return false;
  }
  return true;
}

inline bool ends_with_log_line(const std::string& errors, const std::string& text) {
  const std::string line = text + "\n";
  if (errors.size() < line.size() + kStampShape.size() || !errors.ends_with(line)) return false;
  const std::size_t start = errors.size() - line.size() - kStampShape.size();
  return (start == 0 || errors[start - 1] == '\n') && is_stamp(std::string_view(errors).substr(start, kStampShape.size()));
}

// The launcher showed `text` as a start-up error, logged it and ended with 0.
inline void expect_startup_error(LauncherProcess& launcher, const std::string& text) {
  EXPECT_EQ(launcher.wait_exit(), 0);
  EXPECT_EQ(launcher.output(), "");
  const std::string errors = plain(launcher.errors());
  EXPECT_NE(errors.find("Vonk'a 5.0.0 — Démarrage : " + text + "\n"), std::string::npos) << errors;
  EXPECT_TRUE(ends_with_log_line(errors, text)) << errors;
}

}  // namespace vonka::test
