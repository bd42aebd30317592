#pragma once
// Detecting and closing an older release that holds the port.
#include <string_view>

namespace vonka {

// Whether an answer to GET / comes from a release of this product: status 200 and
// the product name, with either apostrophe, within the first bytes of the body.
bool looks_like_older_release(unsigned status, std::string_view body);

// Asks the holder of the port for its page and judges the answer.
bool older_release_listening();

// Asks the older release to quit; true when it accepted.
bool ask_older_release_to_quit();

}  // namespace vonka
