#include <gtest/gtest.h>

#include <map>

#include "server.hpp"

namespace vonka {
namespace {

using Headers = std::map<std::string, std::string>;

// Headers of every refusal and error reply: plain text marked nosniff, with no no-store and no
// release header.
const Headers kPlain{{"Content-Type", "text/plain; charset=utf-8"}, {"X-Content-Type-Options", "nosniff"}};
// Headers of the page: only the page carries framing protection, alongside no-store and the
// release value that the startup tests send back as a holder's X-Vonka-Release.
const Headers kHtml{{"Content-Type", "text/html; charset=utf-8"},
                    {"Cache-Control", "no-store"},
                    {"X-Vonka-Release", "5.0.0"},
                    {"X-Frame-Options", "DENY"},
                    {"Content-Security-Policy", "frame-ancestors 'none'"}};

// An empty optional host or origin means the request has no such header at all, which differs from
// a header with an empty value.
struct Case {
  std::string name;
  std::string method, target;
  std::optional<std::string> host, origin;
  unsigned status;
  std::string body;
  Headers headers;
  bool quit = false;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// Serves four names from memory and gives nullopt for any other name, the same signal an
// unreadable file gives. The transparent comparator lets find take the string_view without
// building a string.
FileBytes fake_files(std::string_view name) {
  static const std::map<std::string, std::string, std::less<>> files{
      {"index.html", "<title>Vonk'a</title>"},
      {"config.json", "{}"},
      {"brand_logo.png", "logo"},
      {"academy_fingers.png", "fingers"}};
  const auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

class RequestRules : public testing::TestWithParam<Case> {};

TEST_P(RequestRules, Answer) {
  const Case& c = GetParam();
  std::optional<std::string_view> host, origin;
  if (c.host) host = *c.host;
  if (c.origin) origin = *c.origin;
  // Turns the owned optional strings into views pointing into the case, which outlives the call.
  const Reply reply = answer({c.method, c.target, host, origin}, fake_files);
  EXPECT_EQ(reply.status, c.status);
  EXPECT_EQ(reply.body, c.body);
  // Both sides become ordered maps, so the comparison does not depend on the order in which
  // answer() lists its headers.
  EXPECT_EQ(Headers(reply.headers.begin(), reply.headers.end()), c.headers);
  EXPECT_EQ(reply.quit, c.quit);
}

// Images get no-store and the release header but no framing headers; quit replies get only a
// content type.
const Headers kPng{{"Content-Type", "image/png"}, {"Cache-Control", "no-store"}, {"X-Vonka-Release", "5.0.0"}};
const Headers kOk{{"Content-Type", "text/plain; charset=utf-8"}};
constexpr auto kLocal = "localhost:48219";
constexpr auto kIp = "127.0.0.1:48219";

INSTANTIATE_TEST_SUITE_P(
    Table, RequestRules,
    testing::Values(
        Case{"root", "GET", "/", kIp, {}, 200, "<title>Vonk'a</title>", kHtml},
        Case{"index", "GET", "/index.html", kIp, {}, 200, "<title>Vonk'a</title>", kHtml},
        Case{"query_not_in_path", "GET", "/index.html?v=2&x", kIp, {}, 200, "<title>Vonk'a</title>", kHtml},
        Case{"config", "GET", "/config.json", kIp, {}, 200, "{}",
             {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}, {"X-Vonka-Release", "5.0.0"}}},
        Case{"logo", "GET", "/brand_logo.png", kIp, {}, 200, "logo", kPng},
        Case{"fingers", "GET", "/academy_fingers.png", kIp, {}, 200, "fingers", kPng},
        Case{"localhost_host", "GET", "/", kLocal, {}, 200, "<title>Vonk'a</title>", kHtml},
        Case{"other_case", "GET", "/Index.html", kIp, {}, 404, "404 page not found\n", kPlain},
        Case{"unknown", "GET", "/secret.txt", kIp, {}, 404, "404 page not found\n", kPlain},
        Case{"trailing_slash", "GET", "/config.json/", kIp, {}, 404, "404 page not found\n", kPlain},
        Case{"head_root", "HEAD", "/", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"post_root", "POST", "/", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"lowercase_get", "get", "/", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"put_unknown", "PUT", "/nowhere", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"quit", "POST", "/quitter", kIp, {}, 200, "OK", kOk, true},
        Case{"quit_query", "POST", "/quitter?now", kIp, {}, 200, "OK", kOk, true},
        Case{"quit_same_origin", "POST", "/quitter", kIp, "http://127.0.0.1:48219", 200, "OK", kOk, true},
        Case{"quit_localhost_origin", "POST", "/quitter", kLocal, "http://localhost:48219", 200, "OK", kOk, true},
        Case{"get_quit", "GET", "/quitter", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"lowercase_post_quit", "post", "/quitter", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"quit_other_case", "POST", "/Quitter", kIp, {}, 405, "Méthode non autorisée\n", kPlain},
        Case{"quit_foreign_origin", "POST", "/quitter", kIp, "http://evil.example", 403, "Accès refusé\n", kPlain},
        Case{"quit_null_origin", "POST", "/quitter", kIp, "null", 403, "Accès refusé\n", kPlain},
        Case{"quit_other_port_origin", "POST", "/quitter", kIp, "http://127.0.0.1:8080", 403, "Accès refusé\n",
             kPlain},
        Case{"foreign_host", "GET", "/", "evil.example:48219", {}, 403, "Accès refusé\n", kPlain},
        Case{"host_without_port", "GET", "/", "127.0.0.1", {}, 403, "Accès refusé\n", kPlain},
        Case{"no_host", "GET", "/", std::nullopt, {}, 403, "Accès refusé\n", kPlain},
        Case{"foreign_host_quit", "POST", "/quitter", "evil.example:48219", {}, 403, "Accès refusé\n", kPlain},
        Case{"get_origin_ignored", "GET", "/", kIp, "http://evil.example", 200, "<title>Vonk'a</title>", kHtml}),
    [](const auto& info) { return info.param.name; });

// A known name whose reader returns nullopt gives 500, not 404, and keeps the plain-text headers.
TEST(RequestRulesGuard, UnreadableFileGives500) {
  const Reply reply = answer({"GET", "/config.json", "127.0.0.1:48219", std::nullopt},
                             [](std::string_view) -> FileBytes { return std::nullopt; });
  EXPECT_EQ(reply.status, 500u);
  EXPECT_EQ(reply.body, "Ressource manquante\n");
  EXPECT_EQ(Headers(reply.headers.begin(), reply.headers.end()), kPlain);
}

}  // namespace
}  // namespace vonka
