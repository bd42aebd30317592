#pragma once
// What the launcher needs from the operating system, beside sockets.
#include <string>

namespace vonka::platform {

// Makes standard output and error usable when started from a console, even
// for a program without a console of its own, and harmless when their reader
// has gone away.
void setup_standard_streams();

// A modal Yes/No question, Yes being the default; true on Yes.
bool ask_yes_no(const std::string& caption, const std::string& text);

// A modal error message.
void show_error(const std::string& caption, const std::string& text);

// Opens the URL in the default browser, without waiting; failures are ignored.
void open_browser(const std::string& url);

}  // namespace vonka::platform
