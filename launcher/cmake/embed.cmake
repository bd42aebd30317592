# Carries files inside the executable: each is copied at build time into a
# snapshot folder (what the tests compare with, even if the source changes
# later), a generated assembler file pulls the copies in with .incbin (GNU as,
# for both the ELF and the PE/COFF targets), and a generated X-macro list names
# the symbols for embedded.cpp.
function(vonka_embed_web_files out_var dir)
  set(gen "${CMAKE_CURRENT_BINARY_DIR}/generated")
  set(snapshot "${CMAKE_CURRENT_BINARY_DIR}/carried")
  set(asm "/* Generated: files carried inside the launcher. */\n")
  string(APPEND asm "#if defined(_WIN32)\n  .section .rdata,\"dr\"\n#else\n  .section .rodata,\"a\"\n#endif\n")
  set(table "/* Generated: VONKA_FILE(symbol, name) for each carried file. */\n")
  set(deps "")
  foreach(name IN LISTS ARGN)
    set(path "${dir}/${name}")
    get_filename_component(path "${path}" ABSOLUTE)
    set(copy "${snapshot}/${name}")
    if(EXISTS "${path}")
      add_custom_command(OUTPUT "${copy}"
        COMMAND ${CMAKE_COMMAND} -E copy "${path}" "${copy}"
        DEPENDS "${path}" VERBATIM)
    else()
      # Without the page, the libraries still build (they compile while the page's tools install); the
      # executable fails with the reason. Configuring again once the page is built makes the copy rule.
      add_custom_command(OUTPUT "${copy}"
        COMMAND ${CMAKE_COMMAND} -E echo "Missing ${path} when configured: build the page, then configure again (VONKA_WEB_DIR=${dir})"
        COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
    endif()
    string(MAKE_C_IDENTIFIER "vonka_file_${name}" sym)
    string(APPEND asm "  .balign 16\n  .globl ${sym}_begin\n${sym}_begin:\n  .incbin \"${copy}\"\n")
    string(APPEND asm "  .globl ${sym}_end\n${sym}_end:\n  .byte 0\n")
    string(APPEND table "VONKA_FILE(${sym}, \"${name}\")\n")
    list(APPEND deps "${copy}")
  endforeach()
  string(APPEND asm "#if !defined(_WIN32)\n  .section .note.GNU-stack,\"\",%progbits\n#endif\n")

  if(snapshot MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "Unsupported character in ${snapshot}")
  endif()
  file(CONFIGURE OUTPUT "${gen}/embedded_files.S" CONTENT "${asm}" @ONLY)
  file(CONFIGURE OUTPUT "${gen}/embedded_files.inc" CONTENT "${table}" @ONLY)
  # .incbin is invisible to dependency scanning: list the files by hand.
  set_source_files_properties("${gen}/embedded_files.S" PROPERTIES OBJECT_DEPENDS "${deps}")
  set(VONKA_GENERATED_DIR "${gen}" PARENT_SCOPE)
  set(VONKA_CARRIED_DIR "${snapshot}" PARENT_SCOPE)
  set(${out_var} "${gen}/embedded_files.S" ${deps} PARENT_SCOPE)
endfunction()
