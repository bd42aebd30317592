// The running launcher: what it serves, what it refuses, how it ends.
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/port_test.hpp"

namespace vonka::test {
namespace {

class Serving : public PortTest {
 protected:
  // Every test in this fixture starts from a launcher that has already printed its expected start
  // line, so requests can be sent straight away.
  void SetUp() override {
    PortTest::SetUp();
    launcher_.emplace();
    ASSERT_EQ(plain(launcher_->wait_output_line()), kOutputLine);
  }

  // Quits through the page's endpoint and checks a clean end.
  void quit_and_expect_clean_end() {
    // Checks in order: the reply is OK, the exit status is 0, stderr is empty, and the port is
    // free again.
    const HttpReply reply = request("POST", "/quitter");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "OK");
    EXPECT_EQ(launcher_->wait_exit(), 0);
    EXPECT_EQ(launcher_->errors(), "");
    EXPECT_TRUE(wait_port_free());
  }

  std::optional<LauncherProcess> launcher_;
};

TEST_F(Serving, ServesEveryCarriedFileByteForByte) {
  const struct {
    const char* target;
    const char* file;
    const char* type;
  } routes[] = {{"/", "index.html", "text/html; charset=utf-8"},
                {"/index.html?v=5", "index.html", "text/html; charset=utf-8"},
                {"/config.json", "config.json", "application/json; charset=utf-8"},
                {"/brand_logo.png", "brand_logo.png", "image/png"},
                {"/academy_fingers.png", "academy_fingers.png", "image/png"}};
  for (const auto& route : routes) {
    HttpReply reply = request("GET", route.target);
    EXPECT_EQ(reply.status, 200) << route.target;
    EXPECT_EQ(reply.headers.at("Content-Type"), route.type) << route.target;
    EXPECT_EQ(reply.headers.at("Cache-Control"), "no-store") << route.target;
    // Compared with EXPECT_TRUE so that a mismatch reports the target rather than printing both
    // file bodies.
    EXPECT_TRUE(reply.body == carried_file(route.file)) << route.target;
    const bool page = reply.headers.at("Content-Type").starts_with("text/html");
    // Only the page needs guarding against framing by another site.
    EXPECT_EQ(reply.headers.contains("X-Frame-Options"), page) << route.target;
    if (page) {
      EXPECT_EQ(reply.headers.at("X-Frame-Options"), "DENY") << route.target;
      EXPECT_EQ(reply.headers.at("Content-Security-Policy"), "frame-ancestors 'none'") << route.target;
    }
  }
  quit_and_expect_clean_end();
}

TEST_F(Serving, EndsAConnectionWhoseBodyTrickles) {
  const int fd = connect_local();
  ASSERT_GE(fd, 0);
  // Announces a 1000-byte body, then feeds it far too slowly to finish within the test.
  send_all(fd, "GET /config.json HTTP/1.1\r\nHost: 127.0.0.1:48219\r\nContent-Length: 1000\r\n\r\n");
  // A byte a second keeps the connection busy without ever finishing the body; the server must end it.
  bool closed = false;
  // Runs up to 90 rounds of one byte and a one-second wait. A recv of 0 or an error means the
  // server closed the connection; any data read keeps the loop going.
  for (int second = 0; second < 90 && !closed; ++second) {
    send_all(fd, "x");
    pollfd entry{fd, POLLIN, 0};
    if (poll(&entry, 1, 1000) > 0) {
      char byte;
      closed = recv(fd, &byte, 1, 0) <= 0;
    }
  }
  close(fd);
  EXPECT_TRUE(closed);
  // Ending the slow connection must not end the launcher, which still answers a fresh request
  // afterwards.
  EXPECT_TRUE(launcher_->running());
  EXPECT_EQ(request("GET", "/config.json").status, 200);
  quit_and_expect_clean_end();
}

TEST_F(Serving, KeepsConnectionsAliveAcrossRequests) {
  const std::string get = "GET /config.json HTTP/1.1\r\nHost: localhost:48219\r\n\r\n";
  // Three pipelined requests on one connection; the last asks for close, so the connection ends
  // after its reply.
  const auto replies =
      parse_replies(exchange(get + get + "GET /nowhere HTTP/1.1\r\nHost: localhost:48219\r\nConnection: close\r\n\r\n"));
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[1].body, carried_file("config.json"));
  EXPECT_EQ(replies[2].status, 404);
  quit_and_expect_clean_end();
}

TEST_F(Serving, RefusalsLeaveTheLauncherRunning) {
  // A HEAD refusal must end right after its header block, with no body bytes.
  const std::string head_only = exchange("HEAD / HTTP/1.1\r\nHost: 127.0.0.1:48219\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(head_only.starts_with("HTTP/1.1 405 "));
  EXPECT_TRUE(head_only.ends_with("\r\n\r\n")) << "a HEAD answer carries no body";

  EXPECT_EQ(request("GET", "/quitter").status, 405);
  const HttpReply foreign_host = request("GET", "/", "attacker.example:48219");
  EXPECT_EQ(foreign_host.status, 403);
  EXPECT_EQ(foreign_host.body, "Accès refusé\n");
  EXPECT_EQ(foreign_host.headers.at("X-Content-Type-Options"), "nosniff");
  // A foreign Origin and a foreign Host each refuse the quit; the checks below prove neither
  // refusal stopped the launcher.
  EXPECT_EQ(request("POST", "/quitter", "127.0.0.1:48219", "http://attacker.example").status, 403);
  EXPECT_EQ(request("POST", "/quitter", "attacker.example:48219").status, 403);

  EXPECT_TRUE(launcher_->running());
  EXPECT_EQ(request("GET", "/").status, 200);
  quit_and_expect_clean_end();
}

TEST_F(Serving, SecondQuitDuringShutdownIsHarmless) {
  // Two quits are pipelined on one connection. The second arrives while the first is shutting the
  // launcher down, and it must still get OK without causing stderr output or a nonzero exit.
  const std::string quit = "POST /quitter HTTP/1.1\r\nHost: 127.0.0.1:48219\r\nContent-Length: 0\r\n\r\n";
  const auto replies = parse_replies(exchange(quit + quit));
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0].body, "OK");
  EXPECT_EQ(replies[1].body, "OK");
  EXPECT_EQ(launcher_->wait_exit(), 0);
  EXPECT_EQ(launcher_->errors(), "");
}

TEST_F(Serving, ShutdownEndsIdleAndUnfinishedConnections) {
  // One connection has a finished request and then sits idle; the other never completes its
  // header.
  const int idle = connect_local();
  send_all(idle, "GET / HTTP/1.1\r\nHost: 127.0.0.1:48219\r\n\r\n");  // then stays open
  const int slow = connect_local();
  send_all(slow, "GET / HTTP/1.1\r\nHost: 127.0.");                   // header never finished
  ASSERT_GE(idle, 0);
  ASSERT_GE(slow, 0);
  quit_and_expect_clean_end();
  // Shutdown must close both: the idle one after exactly its one reply, and the unfinished one
  // with nothing sent.
  EXPECT_EQ(parse_replies(read_until_closed(idle)).size(), 1u);
  EXPECT_EQ(read_until_closed(slow), "");
  close(idle);
  close(slow);
}

struct BrowserCase {
  std::string name;
  std::optional<std::string> no_browser;
  bool opens;
};
std::ostream& operator<<(std::ostream& out, const BrowserCase& c) { return out << c.name; }

class BrowserOpening : public PortTest, public testing::WithParamInterface<BrowserCase> {};

TEST_P(BrowserOpening, FollowsNoBrowserVariable) {
  // Only the exact value "1" stops the opener. " 1", "11", "true", empty and unset all open the
  // browser, which the test's xdg-open script records in its log.
  LauncherProcess launcher({.no_browser = GetParam().no_browser});
  ASSERT_EQ(plain(launcher.wait_output_line()), kOutputLine);
  if (GetParam().opens) {
    // The opener is given the local page address with port 48219.
    EXPECT_EQ(launcher.wait_browser_log(), "http://127.0.0.1:48219/\n");
  } else {
    // Well past the opening delay, the opener must still not have run.
    usleep(1500 * 1000);
    EXPECT_EQ(launcher.browser_log(), "");
  }
  EXPECT_EQ(request("POST", "/quitter").body, "OK");
  EXPECT_EQ(launcher.wait_exit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BrowserOpening,
                         testing::Values(BrowserCase{"one", "1", false}, BrowserCase{"unset", std::nullopt, true},
                                         BrowserCase{"true", "true", true}, BrowserCase{"eleven", "11", true},
                                         BrowserCase{"blank_then_one", " 1", true},
                                         BrowserCase{"empty", "", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vonka::test
