#pragma once
// Fixed values of the launcher; none of them is configurable.
#include <chrono>
#include <string_view>

namespace vonka {

using namespace std::chrono_literals;

inline constexpr std::string_view kVersion = "5.0.0";
inline constexpr std::string_view kListenHost = "127.0.0.1";
inline constexpr unsigned short kPort = 48219;
inline constexpr std::string_view kListenAddress = "127.0.0.1:48219";
inline constexpr std::string_view kRootUrl = "http://127.0.0.1:48219/";

// Only these Host values are answered, so that a page of another site whose name
// was made to resolve to the loopback address cannot read or drive the launcher.
inline constexpr std::string_view kAllowedHosts[] = {"127.0.0.1:48219", "localhost:48219"};
inline constexpr std::string_view kAllowedOrigins[] = {"http://127.0.0.1:48219",
                                                       "http://localhost:48219"};

// Sent with every page answer, so that a second start can tell its own release from an older one.
inline constexpr std::string_view kReleaseHeader = "X-Vonka-Release";

inline constexpr auto kDetectionTimeout = 800ms;
inline constexpr std::size_t kDetectionBodyLimit = 2048;
inline constexpr auto kQuitRequestTimeout = 1500ms;
inline constexpr int kRelistenAttempts = 30;
inline constexpr auto kRelistenPause = 150ms;
inline constexpr auto kReadHeaderTimeout = 5s;
// The whole body, from the end of the header: a client trickling bytes cannot hold a connection.
inline constexpr auto kReadBodyTimeout = 5s;
inline constexpr auto kBrowserDelay = 350ms;
inline constexpr auto kShutdownDelay = 100ms;
inline constexpr auto kShutdownDeadline = 2s;

}  // namespace vonka
