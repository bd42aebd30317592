# Boost is used header-only. The include folder handed to the compiler holds
# nothing but boost/, so a cross compiler never picks up the host's other headers.
set(VONKA_BOOST_ROOT "/usr/include/boost" CACHE PATH "Boost headers (the folder named boost)")
if(NOT EXISTS "${VONKA_BOOST_ROOT}/beast.hpp")
  message(FATAL_ERROR "Boost.Beast headers not found in ${VONKA_BOOST_ROOT} (install libboost-dev)")
endif()
set(_boost_only "${CMAKE_CURRENT_BINARY_DIR}/boost-include")
file(MAKE_DIRECTORY "${_boost_only}")
file(CREATE_LINK "${VONKA_BOOST_ROOT}" "${_boost_only}/boost" SYMBOLIC)

add_library(vonka_boost_headers INTERFACE)
target_include_directories(vonka_boost_headers SYSTEM INTERFACE "${_boost_only}")
target_compile_definitions(vonka_boost_headers INTERFACE
  BOOST_ALL_NO_LIB BOOST_ASIO_NO_DEPRECATED BOOST_BEAST_USE_STD_STRING_VIEW
  # Windows error texts in UTF-8 rather than the ANSI code page.
  BOOST_SYSTEM_USE_UTF8)
