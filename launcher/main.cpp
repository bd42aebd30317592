// Vonk'a launcher: takes the local port over from an older release if needed,
// serves the carried page and opens the browser on it.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>
#include <thread>

#include "embedded.hpp"
#include "platform/platform.hpp"
#include "product.hpp"
#include "server.hpp"
#include "takeover.hpp"

namespace {

using namespace vonka;

const std::string kVersionText(kVersion);
const std::string kStartupCaption = "Vonk’a " + kVersionText + " — Démarrage";
const std::string kErrorCaption = "Vonk’a " + kVersionText + " — Erreur";

void log_line(const std::string& text) {
  const std::time_t now = std::time(nullptr);
  char stamp[32] = "";
  if (const std::tm* local = std::localtime(&now)) std::strftime(stamp, sizeof stamp, "%Y/%m/%d %H:%M:%S", local);
  std::fprintf(stderr, "%s %s\n", stamp, text.c_str());
  std::fflush(stderr);
}

void report(const std::string& caption, const std::string& text) {
  platform::show_error(caption, text);
  log_line(text);
}

bool browser_suppressed() {
  const char* value = std::getenv("VONKA_NO_BROWSER");
  return value != nullptr && std::string_view(value) == "1";
}

void open_page() {
  if (!browser_suppressed()) platform::open_browser(std::string(kRootUrl));
}

// T1 to T7: the listener, taken over from an older release when it holds the port. When this
// release already runs, a second start only shows its page: closing it would lose nothing but
// could interrupt the user's work, and nothing would be gained.
std::unique_ptr<Server> take_port() {
  std::string listen_error;
  if (auto server = Server::listen(listen_error)) return server;

  const Holder holder = port_holder();
  if (holder == Holder::current_release) {
    open_page();
    return nullptr;
  }
  if (holder == Holder::foreign) {
    report(kStartupCaption, "Le port " + std::string(kListenAddress) +
                                " est utilisé par un autre programme. Ferme ce programme avant de lancer "
                                "Vonk’a. (" + listen_error + ")");
    return nullptr;
  }
  if (!platform::ask_yes_no("Vonk’a " + kVersionText,
                            "Une ancienne version de Vonk’a est déjà ouverte. Voulez-vous la fermer pour "
                            "lancer Vonk’a " + kVersionText + " ?")) {
    report(kStartupCaption, "Démarrage annulé : l’ancienne version reste ouverte");
    return nullptr;
  }
  if (!ask_older_release_to_quit()) {
    report(kStartupCaption,
           "L’ancienne version n’a pas pu être fermée automatiquement. Ferme-la manuellement, puis relance "
           "Vonk’a");
    return nullptr;
  }
  for (int attempt = 0; attempt < kRelistenAttempts; ++attempt) {
    std::this_thread::sleep_for(kRelistenPause);
    if (auto server = Server::listen(listen_error)) return server;
  }
  report(kStartupCaption, "Le port local est toujours occupé. Ferme l’ancien Vonk’a, puis relance cette version");
  return nullptr;
}

void run() {
  const auto server = take_port();
  if (!server) return;
  std::printf("Vonk’a %s : %s\n", kVersionText.c_str(), std::string(kRootUrl).c_str());
  std::fflush(stdout);
  server->after(kBrowserDelay, open_page);
  const std::string error = server->serve(embedded_file);
  if (!error.empty()) report(kErrorCaption, error);
}

}  // namespace

int main() {
  platform::setup_standard_streams();
  try {
    run();
  } catch (const std::exception& e) {
    report(kErrorCaption, e.what());
  } catch (...) {
    report(kErrorCaption, "Erreur inconnue");
  }
  return 0;
}
