/*
 * Serves the carried files over HTTP on the fixed loopback address, using Boost.Beast on a
 * single-threaded io_context. answer holds the request policy apart from any socket; each Session
 * reads one request at a time, hands it to answer and writes the Reply, looping while the
 * connection stays alive. Server::Impl owns the acceptor, the timers and the set of live sessions
 * that shutdown consults. listen must succeed first, after queues delayed tasks, and serve runs
 * the loop until a quit answer or an accept failure ends it. A quit answer leads to
 * begin_shutdown, which stops accepting, closes idle sessions and gives busy ones until a deadline
 * before close_all stops the loop.
 */
#include "server.hpp"

#include <algorithm>
#include <array>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <exception>
#include <unordered_set>

#include "product.hpp"

namespace vonka {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr std::string_view kPlainText = "text/plain; charset=utf-8";
constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kNotAllowed = "Méthode non autorisée\n";
constexpr std::string_view kForbidden = "Accès refusé\n";
constexpr std::string_view kNotFound = "404 page not found\n";
constexpr std::string_view kMissing = "Ressource manquante\n";
constexpr std::string_view kQuitPath = "/quitter";
// No route takes a body; this only bounds what is read and dropped.
constexpr std::uint64_t kRequestBodyLimit = 64 * 1024;
// The pause before accepting again after an error that passes, so a full descriptor table does not
// make the loop spin.
constexpr auto kAcceptRetryPause = std::chrono::milliseconds(50);

struct Route {
  std::string_view path;
  std::string_view file;
  std::string_view content_type;
};

// Paths are compared exactly, after the query is cut off; "/" and "/index.html" serve the same
// file.
constexpr std::array kRoutes{
    Route{"/", "index.html", kHtml},
    Route{"/index.html", "index.html", kHtml},
    Route{"/config.json", "config.json", "application/json; charset=utf-8"},
    Route{"/brand_logo.png", "brand_logo.png", "image/png"},
    Route{"/academy_fingers.png", "academy_fingers.png", "image/png"},
};

// nosniff keeps browsers from guessing another type for the plain-text body.
Reply plain_error(unsigned status, std::string_view message) {
  return Reply{status, message, {{"Content-Type", kPlainText}, {"X-Content-Type-Options", "nosniff"}}};
}

template <std::size_t N>
bool one_of(std::string_view value, const std::string_view (&allowed)[N]) {
  return std::ranges::find(allowed, value) != std::end(allowed);
}

}  // namespace

// The Host check comes first, so every route, the quit route included, needs an allowed Host, and
// a request without Host is refused. The query is cut off before routing: "/config.json?v=2"
// matches "/config.json". Methods are compared case-sensitively, so "get" receives 405.
Reply answer(const Request& request, const FileSource& files) {
  if (!request.host || !one_of(*request.host, kAllowedHosts)) return plain_error(403, kForbidden);
  const std::string_view path = request.target.substr(0, request.target.find('?'));
  if (path == kQuitPath) {
    if (request.method != "POST") return plain_error(405, kNotAllowed);
    // A page of another site may post here blindly; browsers always name it.
    if (request.origin && !one_of(*request.origin, kAllowedOrigins)) return plain_error(403, kForbidden);
    return Reply{200, "OK", {{"Content-Type", kPlainText}}, true};
  }
  if (request.method != "GET") return plain_error(405, kNotAllowed);
  const auto route = std::ranges::find(kRoutes, path, &Route::path);
  if (route == kRoutes.end()) return plain_error(404, kNotFound);
  // A null FileSource and a missing file both end in 500.
  const FileBytes bytes = files ? files(route->file) : std::nullopt;
  if (!bytes) return plain_error(500, kMissing);
  // The body is a view of the FileSource's bytes, not a copy, so they must outlive the write of
  // the answer.
  Reply reply{200, *bytes, {{"Content-Type", route->content_type}, {"Cache-Control", "no-store"}, {kReleaseHeader, kVersion}}};
  if (route->content_type == kHtml) {
    // No other site may frame the page and lay its own buttons over the app's.
    reply.headers.emplace_back("X-Frame-Options", "DENY");
    reply.headers.emplace_back("Content-Security-Policy", "frame-ancestors 'none'");
  }
  return reply;
}

class Session;

// Every member is used only from the thread running ioc, since after and listen run before serve
// starts it.
struct Server::Impl {
  // Declared before the io_context: handlers destroyed with it still unregister.
  std::unordered_set<Session*> sessions;
  // The hint of 1 tells Asio that a single thread runs the context.
  asio::io_context ioc{1};
  tcp::acceptor acceptor{ioc};
  asio::steady_timer accept_retry{ioc};
  asio::steady_timer deadline{ioc};
  // Timers of after, kept so begin_shutdown can cancel the tasks that have not run yet.
  std::vector<std::unique_ptr<asio::steady_timer>> tasks;
  FileSource files;
  // Set once by begin_shutdown; it stops accepting and keeping connections alive.
  bool shutting_down = false;
  // Members are destroyed in reverse order, so the timers are gone before the io_context destroys
  // the handlers that still own sessions; this flag keeps session_ended from touching the
  // destroyed deadline timer.
  bool tearing_down = false;
  std::string error;

  // Sessions may still be destroyed with the io_context, after the timers.
  ~Impl() { tearing_down = true; }

  void accept();
  void schedule_shutdown();
  void begin_shutdown();
  void fail(std::string text);
  void close_all();
  void session_ended(Session* session);
};

class Session : public std::enable_shared_from_this<Session> {
 public:
  // Registered here and unregistered in the destructor; a Session lives only as long as a pending
  // handler holds a shared_from_this reference.
  Session(Server::Impl& server, tcp::socket socket) : server_(server), stream_(std::move(socket)) {
    server_.sessions.insert(this);
  }
  ~Session() { server_.session_ended(this); }

  void start() { read_header(); }

  // Waiting for a request of which no byte has arrived yet.
  bool idle() const { return waiting_for_request_ && buffer_.size() == 0; }

  // Closing cancels the pending read or write, whose handler then ends with an error and drops the
  // last reference.
  void close() { stream_.close(); }

 private:
  void read_header() {
    // A Beast parser handles one message, so each request gets a fresh one; buffer_ is kept, so
    // bytes of a following pipelined request already read are not lost.
    parser_.emplace();
    parser_->body_limit(kRequestBodyLimit);
    waiting_for_request_ = true;
    // This timeout also covers the wait for the next request on a kept-alive connection, so an
    // idle connection is closed after it.
    stream_.expires_after(kReadHeaderTimeout);
    http::async_read_header(stream_, buffer_, *parser_,
                            [self = shared_from_this()](beast::error_code ec, std::size_t) {
                              self->on_header(ec);
                            });
  }

  void on_header(beast::error_code ec) {
    // Cleared before anything else, so begin_shutdown no longer counts a session as idle once a
    // header has arrived.
    waiting_for_request_ = false;
    if (ec) return close();
    // The body deadline is counted from the end of the header and covers the whole body.
    stream_.expires_after(kReadBodyTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code ec2, std::size_t) {
                       self->on_request(ec2);
                     });
  }

  static std::optional<std::string_view> field(const http::request<http::string_body>& request,
                                               http::field name) {
    const auto it = request.find(name);
    if (it == request.end()) return std::nullopt;
    return it->value();
  }

  void on_request(beast::error_code ec) {
    if (ec) return close();
    const auto& request = parser_->get();
    // The views in Request point into the parser's message, which stays untouched until the next
    // read_header.
    const Reply reply = answer({request.method_string(), request.target(),
                                field(request, http::field::host), field(request, http::field::origin)},
                               server_.files);
    // Only a timer is started here; shutting_down is still false, so this answer is written
    // normally.
    if (reply.quit) server_.schedule_shutdown();

    // The write has no deadline; only the reads are timed.
    stream_.expires_never();
    response_ = {};
    response_.version(request.version());
    response_.result(reply.status);
    for (const auto& [name, value] : reply.headers) response_.set(name, value);
    // The span points at what reply.body views, a literal or the FileSource's bytes, not into the
    // local Reply, so it stays valid after this function returns.
    response_.body() = {reply.body.data(), reply.body.size()};
    response_.prepare_payload();
    // A HEAD answer announces the length of the body it leaves out.
    if (request.method() == http::verb::head) response_.body() = {};
    // The connection is kept only when the client asks for it and no shutdown has begun.
    response_.keep_alive(request.keep_alive() && !server_.shutting_down);
    http::async_write(stream_, response_, [self = shared_from_this()](beast::error_code ec2, std::size_t) {
      self->on_written(ec2);
    });
  }

  void on_written(beast::error_code ec) {
    // Otherwise the send side is shut first so the client sees the answer end, then the socket is
    // closed; errors of that shutdown are ignored.
    if (!ec && response_.keep_alive() && !server_.shutting_down) return read_header();
    stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
    close();
  }

  Server::Impl& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  http::response<http::span_body<const char>> response_;
  bool waiting_for_request_ = false;
};

// Each accepted socket becomes a started Session before the next accept is queued. After
// begin_shutdown closes the acceptor, the pending accept completes with an error and the handler
// returns without queueing another.
void Server::Impl::accept() {
  acceptor.async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (shutting_down) return;
    if (ec) {
      // Running out of descriptors or memory passes; anything else ends serving.
      const bool passing = ec == asio::error::connection_aborted || ec == asio::error::no_descriptors ||
                           ec == asio::error::no_buffer_space || ec == asio::error::no_memory ||
                           ec == boost::system::errc::too_many_files_open_in_system;
      if (!passing) return fail(ec.message());
      accept_retry.expires_after(kAcceptRetryPause);
      accept_retry.async_wait([this](beast::error_code wait_ec) {
        if (!wait_ec && !shutting_down) accept();
      });
      return;
    }
    socket.set_option(tcp::no_delay(true), ec);
    std::make_shared<Session>(*this, std::move(socket))->start();
    accept();
  });
}

// The shared timer is owned by its own handler, which keeps it alive until it fires; the delay
// gives the quit answer time to be written first.
void Server::Impl::schedule_shutdown() {
  // One timer per quit request; a second request only repeats a harmless call.
  auto timer = std::make_shared<asio::steady_timer>(ioc, kShutdownDelay);
  timer->async_wait([this, timer](beast::error_code ec) {
    if (!ec) begin_shutdown();
  });
}

// Idle sessions are closed at once; busy ones finish their answer and close in on_written. The
// deadline forces close_all after 2 s when some session is still open.
void Server::Impl::begin_shutdown() {
  if (shutting_down) return;
  shutting_down = true;
  beast::error_code ignored;
  acceptor.close(ignored);
  accept_retry.cancel();
  for (auto& task : tasks) task->cancel();
  deadline.expires_after(kShutdownDeadline);
  deadline.async_wait([this](beast::error_code ec) {
    if (!ec) close_all();
  });
  // Iterates a copy, since sessions erase themselves from the set when destroyed.
  const std::vector<Session*> open(sessions.begin(), sessions.end());
  for (Session* session : open)
    if (session->idle()) session->close();
  // With no session left, cancelling the deadline leaves the loop without work, so run returns
  // without waiting 2 s.
  if (sessions.empty()) deadline.cancel();
}

// The text is stored before the loop stops, so serve returns it.
void Server::Impl::fail(std::string text) {
  error = std::move(text);
  begin_shutdown();
  close_all();
}

void Server::Impl::close_all() {
  const std::vector<Session*> open(sessions.begin(), sessions.end());
  for (Session* session : open) session->close();
  // stop makes run return even with handlers still pending; they are destroyed with the
  // io_context.
  ioc.stop();
}

void Server::Impl::session_ended(Session* session) {
  sessions.erase(session);
  // The last session to go during shutdown cancels the deadline, letting run return early.
  if (shutting_down && !tearing_down && sessions.empty()) deadline.cancel();
}

Server::Server(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Server::~Server() = default;

std::unique_ptr<Server> Server::listen(std::string& error) {
  auto impl = std::make_unique<Impl>();
  tcp::acceptor& acceptor = impl->acceptor;
  const tcp::endpoint endpoint(asio::ip::make_address_v4(std::string(kListenHost)), kPort);
  beast::error_code ec;
  std::string_view step = "socket";
  acceptor.open(endpoint.protocol(), ec);
#if !defined(_WIN32)
  // Lets a successor bind while the closed predecessor's connections linger in
  // TIME_WAIT; Linux never admits a second live listener with it. On Windows the
  // option would let another socket bind over ours, and SO_EXCLUSIVEADDRUSE
  // would keep the port closed through TIME_WAIT, so neither is set there.
  if (!ec) acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
  if (!ec) {
    step = "bind";
    acceptor.bind(endpoint, ec);
  }
  if (!ec) {
    step = "listen";
    acceptor.listen(asio::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    error = "listen tcp " + std::string(kListenAddress) + ": " + std::string(step) + ": " + ec.message();
    return nullptr;
  }
  // new is used because the constructor is private, out of reach of make_unique.
  return std::unique_ptr<Server>(new Server(std::move(impl)));
}

void Server::after(std::chrono::milliseconds delay, std::function<void()> task) {
  auto& timer = *impl_->tasks.emplace_back(std::make_unique<asio::steady_timer>(impl_->ioc, delay));
  // The handler can only run inside ioc.run, on the serving thread; a cancel from begin_shutdown
  // skips the task.
  timer.async_wait([task = std::move(task)](beast::error_code ec) {
    if (!ec) task();
  });
}

std::string Server::serve(FileSource files) {
  impl_->files = std::move(files);
  // The first accept must be queued before run, which would otherwise find no work and return at
  // once.
  impl_->accept();
  try {
    impl_->ioc.run();
  } catch (const std::exception& e) {
    // An exception escaping a handler ends run and is returned as the serving error.
    return e.what();
  }
  return impl_->error;
}

}  // namespace vonka
