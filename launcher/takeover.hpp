#pragma once
// Detecting and closing an older release that holds the port.
#include <string_view>

namespace vonka {

// Who holds the port: something else, an older release, or this release (or a newer one).
enum class Holder { foreign, older_release, current_release };

// Whether an answer to GET / comes from a release of this product: status 200 and
// the product name, with either apostrophe, within the first bytes of the body.
bool looks_like_release(unsigned status, std::string_view body);

// Whether the release named by a holder's release header is older than this one. A holder without
// the header predates it, hence is older; versions compare number by number (5.10.0 after 5.9.1).
bool release_is_older(std::string_view release);

// Judges a holder's answer to GET / with the release header it sent (empty when absent).
Holder judge_holder(unsigned status, std::string_view body, std::string_view release);

// Asks the holder of the port for its page and judges the answer.
Holder port_holder();

// Asks the older release to quit; true when it accepted.
bool ask_older_release_to_quit();

}  // namespace vonka
