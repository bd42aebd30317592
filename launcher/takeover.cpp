/*
 * Finds out what holds the launcher's port and asks an older release to give it up. exchange sends
 * one HTTP/1.1 request on a private io_context under a single deadline and returns the status, the
 * first body bytes and the release header. port_holder fetches the page and judge_holder
 * classifies it: anything that is not a page of the app is foreign, otherwise the release header
 * tells an older release from the current one. ask_older_release_to_quit posts to the quit path
 * and succeeds only on 200.
 */
#include "takeover.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "product.hpp"

namespace vonka {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

struct Answer {
  unsigned status;
  std::string body;  // at most the requested number of first bytes
  std::string release;
};

// One request to the fixed address, with a deadline on the whole exchange.
// Fails when no status line and header arrive in time; a later read error only
// ends the body early.
std::optional<Answer> exchange(http::verb method, std::string_view target,
                               std::chrono::milliseconds timeout, std::size_t body_limit) {
  asio::io_context ioc;
  beast::tcp_stream stream(ioc);
  beast::flat_buffer buffer;
  // 11 is HTTP/1.1; the first allowed Host is sent so that the server's Host check passes.
  http::request<http::empty_body> request{method, target, 11};
  request.set(http::field::host, kAllowedHosts[0]);
  request.set(http::field::user_agent, "Vonka-launcher/" + std::string(kVersion));
  request.keep_alive(false);
  request.prepare_payload();
  http::response_parser<http::buffer_body> parser;
  // Allocated in full up front, because the parser's buffer_body writes straight into it.
  std::string body(body_limit, '\0');
  std::size_t got = 0;
  std::optional<Answer> answer;

  // Only finish sets answer, so any failure before the header is complete leaves the result empty.
  const auto finish = [&] {
    const auto& head = parser.get();
    const auto release = head.find(kReleaseHeader);
    answer = Answer{head.result_int(), body.substr(0, got),
                    release == head.end() ? std::string() : std::string(release->value())};
  };
  // Each read points the parser at the unused tail of body. need_buffer only means that window is
  // full. Example: limit 2048 and 700 bytes read gives a window at 700 of 1348 bytes. With limit 0
  // it finishes right after the header.
  std::function<void()> read_body = [&] {
    if (parser.is_done() || got == body_limit) return finish();
    parser.get().body().data = body.data() + got;
    parser.get().body().size = body_limit - got;
    http::async_read_some(stream, buffer, parser, [&](beast::error_code ec, std::size_t) {
      got = body_limit - parser.get().body().size;
      if (ec && ec != http::error::need_buffer) return finish();
      read_body();
    });
  };

  // Set once, so the deadline covers connecting, writing and reading together; when it expires the
  // pending operation fails.
  stream.expires_after(timeout);
  const tcp::endpoint endpoint(asio::ip::make_address_v4(std::string(kListenHost)), kPort);
  stream.async_connect(endpoint, [&](beast::error_code ec) {
    if (ec) return;
    http::async_write(stream, request, [&](beast::error_code write_ec, std::size_t) {
      if (write_ec) return;
      http::async_read_header(stream, buffer, parser, [&](beast::error_code read_ec, std::size_t) {
        if (!read_ec) read_body();
      });
    });
  });
  // run returns once the chain has no operation left, whether it finished or failed.
  ioc.run();
  return answer;
}

}  // namespace

bool looks_like_release(unsigned status, std::string_view body) {
  // Only a 200 answer is checked, and only its first kDetectionBodyLimit bytes.
  if (status != 200) return false;
  const std::string_view window = body.substr(0, kDetectionBodyLimit);
  // Older releases wrote the straight apostrophe; escaped, it is code and not text to typeset.
  return window.find("Vonk\'a") != std::string_view::npos ||
         window.find("Vonk\u2019a") != std::string_view::npos;
}

namespace {

// The dotted numbers of a version text; a part that is not a number reads as 0.
std::vector<unsigned long> version_numbers(std::string_view text) {
  std::vector<unsigned long> numbers;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t dot = std::min(text.find('.', start), text.size());
    unsigned long value = 0;
    const auto part = text.substr(start, dot - start);
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    numbers.push_back(error == std::errc() && end == part.data() + part.size() ? value : 0);
    start = dot + 1;
  }
  return numbers;
}

}  // namespace

bool release_is_older(std::string_view release) {
  // An answer without the release header counts as older.
  if (release.empty()) return true;
  auto theirs = version_numbers(release);
  auto ours = version_numbers(kVersion);
  const std::size_t length = std::max(theirs.size(), ours.size());
  // Padding with zeros makes "5.0" equal to "5.0.0"; the vectors are then compared part by part,
  // so "4.9.3" is older than "5.0.0".
  theirs.resize(length, 0);
  ours.resize(length, 0);
  return theirs < ours;
}

Holder judge_holder(unsigned status, std::string_view body, std::string_view release) {
  if (!looks_like_release(status, body)) return Holder::foreign;
  // A release equal to or newer than this one counts as current.
  return release_is_older(release) ? Holder::older_release : Holder::current_release;
}

Holder port_holder() {
  const auto answer = exchange(http::verb::get, "/", kDetectionTimeout, kDetectionBodyLimit);
  // No answer in time counts as foreign.
  return answer ? judge_holder(answer->status, answer->body, answer->release) : Holder::foreign;
}

bool ask_older_release_to_quit() {
  // The body limit is 0, since only the status matters.
  const auto answer = exchange(http::verb::post, "/quitter", kQuitRequestTimeout, 0);
  return answer && answer->status == 200;
}

}  // namespace vonka
