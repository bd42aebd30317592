// Start-up against whatever holds the port: foreign programs, older releases.
#include <chrono>
#include <optional>
#include <thread>

#include "support/fake_holder.hpp"
#include "support/port_test.hpp"

namespace vonka::test {
namespace {

using namespace std::chrono_literals;

// Begins like a real page and names the product early, so it passes the 2048-byte check.
const std::string kPage = "<!doctype html><html><head><title>Vonk'a</title>";
// The expected French messages: the port is held by another program, the takeover question, a
// declined takeover, a quit that failed, and a port still held after the quit.
const std::string kPortInUse =
    "Le port 127.0.0.1:48219 est utilisé par un autre programme. Ferme ce programme avant de lancer "
    "Vonk'a. (listen tcp 127.0.0.1:48219: bind: Address already in use)";
const std::string kQuestion =
    "Une ancienne version de Vonk'a est déjà ouverte. Voulez-vous la fermer pour lancer Vonk'a 5.0.0 ?";
const std::string kCancelled = "Démarrage annulé : l'ancienne version reste ouverte";
const std::string kNotClosed =
    "L'ancienne version n'a pas pu être fermée automatiquement. Ferme-la manuellement, puis relance Vonk'a";
const std::string kStillHeld = "Le port local est toujours occupé. Ferme l'ancien Vonk'a, puis relance cette version";

// A request head counts as a quit only with the exact method and path followed by a space.
bool is_quit(const std::string& head) { return head.starts_with("POST /quitter "); }

// An older release whose quit answer is `quit_answer`.
FakeHolder::Handler older_release(std::string quit_answer = http_answer(200, "OK")) {
  // Sends no release header, so the launcher treats this holder as older and offers to close it.
  return [quit_answer](const std::string& head) { return is_quit(head) ? quit_answer : http_answer(200, kPage); };
}

// Counts the recorded heads that were quit requests, to prove whether the launcher asked the
// holder to quit.
int quit_requests(const FakeHolder& holder) {
  int count = 0;
  for (const auto& head : holder.heads()) count += is_quit(head);
  return count;
}

struct HolderCase {
  std::string name;
  FakeHolder::Handler handler;
};
std::ostream& operator<<(std::ostream& out, const HolderCase& c) { return out << c.name; }

class ForeignHolder : public PortTest, public testing::WithParamInterface<HolderCase> {};

// Each holder in the table must be judged foreign: the launcher reports the port in use, never
// asks the question, and sends no quit, even though stdin would answer yes.
TEST_P(ForeignHolder, GivesPortInUseWithoutQuestion) {
  FakeHolder holder(GetParam().handler);
  LauncherProcess launcher({.input = "o\n"});
  expect_startup_error(launcher, kPortInUse);
  EXPECT_EQ(plain(launcher.errors()).find(kQuestion), std::string::npos);
  EXPECT_EQ(quit_requests(holder), 0);
}

// Holders that must count as foreign: a page without the name; a page too slow to arrive; a name
// ending at byte 2061 (2048 spaces, then seven bytes of "<title>" and six of the name); the page
// with status 404; and a connection closed without an answer.
INSTANTIATE_TEST_SUITE_P(
    Table, ForeignHolder,
    testing::Values(
        HolderCase{"answers_without_name", [](auto&) { return http_answer(200, "<title>Autre</title>"); }},
        HolderCase{"answers_after_900ms",
                   [](auto& head) {
                     // An older release whose page arrives only after 900 ms is still taken as
                     // foreign, so the launcher's wait for the page must end sooner.
                     std::this_thread::sleep_for(900ms);
                     return older_release()(head);
                   }},
        HolderCase{"name_beyond_2048_bytes",
                   [](auto&) { return http_answer(200, std::string(2048, ' ') + "<title>Vonk'a</title>"); }},
        HolderCase{"name_with_404", [](auto&) { return http_answer(404, kPage); }},
        HolderCase{"closes_without_answer", [](auto&) { return std::string(); }}),
    [](const auto& info) { return info.param.name; });

struct AnswerCase {
  std::string name;
  std::string input;
};
std::ostream& operator<<(std::ostream& out, const AnswerCase& c) { return out << c.name; }

class DeclinedTakeover : public PortTest, public testing::WithParamInterface<AnswerCase> {};

// An answer of n or non, or a stdin closed before any line, declines. The prompt with its [O/n]
// choice appears, the start is cancelled, and no quit is sent.
TEST_P(DeclinedTakeover, LeavesOlderReleaseRunning) {
  FakeHolder holder(older_release());
  LauncherProcess launcher({.input = GetParam().input});
  expect_startup_error(launcher, kCancelled);
  EXPECT_NE(plain(launcher.errors()).find(kQuestion + " [O/n]"), std::string::npos);
  EXPECT_EQ(quit_requests(holder), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DeclinedTakeover,
                         testing::Values(AnswerCase{"no", "n\n"}, AnswerCase{"non", "non\n"},
                                         AnswerCase{"closed_stdin", ""}),
                         [](const auto& info) { return info.param.name; });

class RefusedQuit : public PortTest, public testing::WithParamInterface<HolderCase> {};

// The user accepts and the launcher sends exactly one quit. A 500, a connection closed without an
// answer, or an answer two seconds late all count as a refusal.
TEST_P(RefusedQuit, GivesNotClosed) {
  FakeHolder holder(GetParam().handler);
  LauncherProcess launcher({.input = "o\n"});
  expect_startup_error(launcher, kNotClosed);
  EXPECT_EQ(quit_requests(holder), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedQuit,
    testing::Values(HolderCase{"status_500", older_release(http_answer(500, "OK"))},
                    HolderCase{"no_answer", older_release("")},
                    HolderCase{"answer_after_2s",
                               [](auto& head) {
                                 // Only the quit answer is late; the page probe is answered at
                                 // once, so the holder is first judged older.
                                 if (is_quit(head)) std::this_thread::sleep_for(2s);
                                 return older_release()(head);
                               }}),
    [](const auto& info) { return info.param.name; });

using Takeover = PortTest;

TEST_F(Takeover, PortStillHeldAfterQuitGivesUpAfterRetries) {
  // The holder accepts the quit but keeps listening, so the port never frees; the launcher must
  // give up without sending a second quit.
  FakeHolder holder(older_release());
  LauncherProcess launcher({.input = "o\n"});
  expect_startup_error(launcher, kStillHeld);
  EXPECT_EQ(quit_requests(holder), 1);
}

class AcceptedTakeover : public PortTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(AcceptedTakeover, ClosesOlderReleaseAndServes) {
  // Here the listener closes right after the quit is answered, which lets the launcher bind the
  // port.
  FakeHolder holder(older_release(), /*quit_frees_port=*/true);
  LauncherProcess launcher({.input = GetParam().input});
  EXPECT_EQ(plain(launcher.wait_output_line()), kOutputLine);
  EXPECT_EQ(request("GET", "/").body, carried_file("index.html"));

  // The older release was asked as a newer launcher asks: right Host, no Origin.
  const auto heads = holder.heads();
  // Exactly two requests reach the holder: the page probe, then the quit, with no retry or extra
  // probe.
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_TRUE(heads[0].starts_with("GET / HTTP/1.1\r\n"));
  EXPECT_TRUE(is_quit(heads[1]));
  for (const auto& head : heads) {
    // Each request carries a Host that passes the request rules and no Origin, which those rules
    // would otherwise check on the quit.
    EXPECT_NE(head.find("\r\nHost: 127.0.0.1:48219\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Origin"), std::string::npos) << head;
  }
  EXPECT_EQ(request("POST", "/quitter").body, "OK");
  EXPECT_EQ(launcher.wait_exit(), 0);
}

// An empty line accepts, unlike a closed stdin, which declines.
INSTANTIATE_TEST_SUITE_P(Table, AcceptedTakeover,
                         testing::Values(AnswerCase{"o", "o\n"}, AnswerCase{"empty_line", "\n"},
                                         AnswerCase{"oui", "oui\n"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Takeover, SecondStartOfSameReleaseShowsRunningCopy) {
  // Guards the assumption the rest of the test relies on: the real carried page must pass the same
  // 2048-byte name check, or the running copy would be judged foreign.
  const std::string head = carried_file("index.html").substr(0, 2048);
  ASSERT_TRUE(head.find("Vonk'a") != std::string::npos || head.find("Vonk\u2019a") != std::string::npos)
      << "the carried page must name the product within its first 2048 bytes";
  LauncherProcess running;
  ASSERT_EQ(plain(running.wait_output_line()), kOutputLine);
  // The browser variable is left unset so that the second start may open the page.
  LauncherProcess second({.input = "o\n", .no_browser = std::nullopt});
  // Finding the same release, the second start exits 0, opens the running copy's address and
  // prints nothing, while the first copy keeps serving.
  EXPECT_EQ(second.wait_exit(), 0);
  EXPECT_EQ(second.wait_browser_log(), "http://127.0.0.1:48219/\n");
  EXPECT_EQ(second.output(), "");
  EXPECT_EQ(second.errors(), "");
  EXPECT_TRUE(running.running());
  EXPECT_EQ(request("GET", "/").body, carried_file("index.html"));
  EXPECT_EQ(request("POST", "/quitter").body, "OK");
  EXPECT_EQ(running.wait_exit(), 0);
}

struct ReleaseCase {
  std::string name;
  std::string release;  // the holder's release header line, or nothing
  bool older;
};
std::ostream& operator<<(std::ostream& out, const ReleaseCase& c) { return out << c.name; }

class ReleaseOfHolder : public PortTest, public testing::WithParamInterface<ReleaseCase> {};

// Only an older release is offered to be closed; the same or a newer one is shown as it is.
TEST_P(ReleaseOfHolder, AsksOnlyAnOlderRelease) {
  // An empty release leaves the header out entirely, as an older release without it would.
  const std::string header = GetParam().release.empty() ? "" : "X-Vonka-Release: " + GetParam().release + "\r\n";
  FakeHolder holder([header](const std::string& head) {
    return is_quit(head) ? http_answer(200, "OK") : http_answer(200, kPage, header);
  });
  // Answers no. An older holder gets the question and then a cancelled start, still with exit 0;
  // the same or a newer release is opened in the browser without any question.
  LauncherProcess launcher({.input = "n\n", .no_browser = std::nullopt});
  EXPECT_EQ(launcher.wait_exit(), 0);
  if (GetParam().older) {
    EXPECT_NE(plain(launcher.errors()).find(kQuestion), std::string::npos);
    EXPECT_EQ(launcher.browser_log(), "");
  } else {
    EXPECT_EQ(launcher.errors(), "");
    EXPECT_EQ(launcher.wait_browser_log(), "http://127.0.0.1:48219/\n");
  }
  EXPECT_EQ(quit_requests(holder), 0);
}

// 4.9.12 is older than 5.0.0 because the first differing part is compared as a number.
INSTANTIATE_TEST_SUITE_P(Table, ReleaseOfHolder,
                         testing::Values(ReleaseCase{"without_header", "", true},
                                         ReleaseCase{"older_patch", "4.9.12", true},
                                         ReleaseCase{"same", "5.0.0", false},
                                         ReleaseCase{"newer", "5.10.0", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vonka::test
