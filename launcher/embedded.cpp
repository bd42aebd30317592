/*
 * Looks up a file carried in the executable by comparing its name with each entry of
 * embedded_files.inc, returning the bytes between that entry's begin and end symbols, or nothing.
 */
#include "embedded.hpp"

#define VONKA_FILE(sym, name) extern "C" const char sym##_begin[], sym##_end[];
#include "embedded_files.inc"
#undef VONKA_FILE

namespace vonka {

FileBytes embedded_file(std::string_view name) {
#define VONKA_FILE(sym, file_name) \
  if (name == file_name) return std::string_view(sym##_begin, sym##_end - sym##_begin);
#include "embedded_files.inc"
#undef VONKA_FILE
  return std::nullopt;
}

}  // namespace vonka
