# How the plug-in's own code (plugin/, mirror/, text/) is compiled, in one place:
# - as C++11, no extensions, pedantic errors: the language of the host's era and of its SDK, so
#   the code builds with GCC 4.8 and Visual Studio 2015 as it does here. A rigger whose host is
#   built with a later compiler may ask for a later standard with KELVANE_PLUGIN_CXX_STANDARD;
# - on Linux, as a binary that loads on the host's era's systems (glibc 2.12, the libstdc++ of
#   GCC 4.4): no sized operator delete (CXXABI_1.3.9), memcpy bound to its first version
#   (elf/old_memcpy.h), and the one throw of a newer libstdc++'s headers kept inside the plug-in
#   (elf/old_throws.cpp). The code itself never uses array new of a run-time length
#   (CXXABI_1.3.8). The sanitizer, coverage and fuzzing builds, which never reach a rigger,
#   keep their compilers' defaults. Every build for the host checks the plug-in it links
#   against that floor (tests/symbol_floor.cmake) and stops, naming each symbol beyond it.
# An option that not every compiler of the host's era knows is added only where the compiler
# says it takes it (kelvane_checked_options); the rest are known to GCC 4.8 and Clang 3.3.
#
#   kelvane_plugin_target(<target>)   for every target of the plug-in's code
include(CheckCXXCompilerFlag)

set(KELVANE_PLUGIN_CXX_STANDARD 11 CACHE STRING
    "The C++ standard the plug-in's code is compiled as (11: the host's era)")
set_property(CACHE KELVANE_PLUGIN_CXX_STANDARD PROPERTY STRINGS 11 14 17 20)
if(NOT KELVANE_PLUGIN_CXX_STANDARD MATCHES "^(11|14|17|20)$")
  message(FATAL_ERROR "KELVANE_PLUGIN_CXX_STANDARD is \"${KELVANE_PLUGIN_CXX_STANDARD}\": it "
    "takes 11 (the default, the host's era), 14, 17 or 20.")
endif()

# Adds to <target>'s INTERFACE each option the compiler takes; the one it refuses is left out,
# with a line saying so. Each answer is cached as KELVANE_TAKES_<option, letters and digits>.
function(kelvane_checked_options target)
  # Asked as the plug-in's code is compiled, in its standard, not the project's.
  set(CMAKE_CXX_STANDARD ${KELVANE_PLUGIN_CXX_STANDARD})
  foreach(option IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER "KELVANE_TAKES${option}" answer)
    check_cxx_compiler_flag("${option}" ${answer})
    if(${answer})
      target_compile_options(${target} INTERFACE "${option}")
    else()
      message(STATUS "The compiler does not take ${option}: the plug-in is built without it")
    endif()
  endforeach()
endfunction()

add_library(kelvane_plugin_code INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(kelvane_plugin_code INTERFACE -pedantic-errors)
endif()
set(KELVANE_PLUGIN_FLOOR OFF)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   AND NOT (KELVANE_SANITIZE OR KELVANE_COVERAGE OR KELVANE_FUZZ))
  set(KELVANE_PLUGIN_FLOOR ON)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # Calls into the SDK go through the table of imports directly, not through a stub a call
  # (GCC 6, Clang 6).
  kelvane_checked_options(kelvane_plugin_code -fno-plt)
endif()
if(KELVANE_PLUGIN_FLOOR)
  # Sized deallocation exists from GCC 5 on (for C++14 and later); a compiler without it has
  # nothing to turn off.
  kelvane_checked_options(kelvane_plugin_code -fno-sized-deallocation)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    target_compile_options(kelvane_plugin_code INTERFACE
      "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/elf/old_memcpy.h")
  endif()
endif()

# Where the floor holds, the plug-in's library (not the objects the tests link) carries the throw
# of elf/old_throws.cpp and, in a build for the host, is checked against the floor as soon as it
# is linked: a library beyond it is deleted and the build stops, naming each symbol.
function(kelvane_plugin_target target)
  set_target_properties(${target} PROPERTIES
    CXX_STANDARD ${KELVANE_PLUGIN_CXX_STANDARD} CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE kelvane_build_options kelvane_plugin_code)
  get_target_property(type ${target} TYPE)
  if(NOT (KELVANE_PLUGIN_FLOOR AND type MATCHES "^(MODULE|SHARED)_LIBRARY$"))
    return()
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/elf/old_throws.cpp)
  if(KELVANE_SDK_REQUIRED)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DLIBRARY=$<TARGET_FILE:${target}>
              -DDELETE_BEYOND=ON -P ${PROJECT_SOURCE_DIR}/tests/symbol_floor.cmake
      COMMENT "Checking $<TARGET_FILE_NAME:${target}> against the host's era's floor"
      VERBATIM)
  endif()
endfunction()
