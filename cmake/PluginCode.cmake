# How the plug-in's own code (plugin/, mirror/, text/) is compiled, in one place:
# - as C++11, no extensions, pedantic errors: the language of the host's era and of its SDK, so
#   the code builds with GCC 4.8 and Visual Studio 2015 as it does here. A rigger whose host is
#   built with a later compiler may ask for a later standard with KELVANE_PLUGIN_CXX_STANDARD;
# - on Linux, as a binary that loads on the host's era's systems (glibc 2.12, the libstdc++ of
#   GCC 4.4): no sized operator delete (CXXABI_1.3.9) and memcpy bound to its first version
#   (elf/old_memcpy.h). The code itself never uses array new of a run-time length
#   (CXXABI_1.3.8). The sanitizer, coverage and fuzzing builds, which never reach a rigger,
#   keep their compilers' defaults. .ci/symbol-floor checks what a built kelvane.so needs.
#
#   kelvane_plugin_target(<target>)   for every target of the plug-in's code

set(KELVANE_PLUGIN_CXX_STANDARD 11 CACHE STRING
    "The C++ standard the plug-in's code is compiled as (11: the host's era)")
set_property(CACHE KELVANE_PLUGIN_CXX_STANDARD PROPERTY STRINGS 11 14 17 20)
if(NOT KELVANE_PLUGIN_CXX_STANDARD MATCHES "^(11|14|17|20)$")
  message(FATAL_ERROR "KELVANE_PLUGIN_CXX_STANDARD is \"${KELVANE_PLUGIN_CXX_STANDARD}\": it "
    "takes 11 (the default, the host's era), 14, 17 or 20.")
endif()

add_library(kelvane_plugin_code INTERFACE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  target_compile_options(kelvane_plugin_code INTERFACE -pedantic-errors)
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  # Calls into the SDK go through the table of imports directly, not through a stub a call.
  target_compile_options(kelvane_plugin_code INTERFACE -fno-plt)
  if(NOT (KELVANE_SANITIZE OR KELVANE_COVERAGE OR KELVANE_FUZZ))
    target_compile_options(kelvane_plugin_code INTERFACE -fno-sized-deallocation)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
      target_compile_options(kelvane_plugin_code INTERFACE
        "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/elf/old_memcpy.h")
    endif()
  endif()
endif()

function(kelvane_plugin_target target)
  set_target_properties(${target} PROPERTIES
    CXX_STANDARD ${KELVANE_PLUGIN_CXX_STANDARD} CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${target} PRIVATE kelvane_build_options kelvane_plugin_code)
endfunction()
