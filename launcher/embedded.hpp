#pragma once
#include "server.hpp"

namespace vonka {

// The files carried inside the executable, by file name.
FileBytes embedded_file(std::string_view name);

}  // namespace vonka
