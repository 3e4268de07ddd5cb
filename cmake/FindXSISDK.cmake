# Finds the XSI host's C++ SDK in an SDK tree, for building the plug-in against it.
#
#   cmake -S . -B build-host -G Ninja -DKELVANE_SDK_ROOT=/path/to/XSI_SDK
#
# Looks under KELVANE_SDK_ROOT only (never in system folders, where another SDK could hide):
# the headers in include/, the libraries sicppsdk and sicoresdk in lib/ or a platform subfolder
# of it (on Windows the .lib import libraries). XSISDK_HEADERS names the headers the caller
# needs (default: xsi_application.h); every one must be there. Gives:
#   XSISDK::sicppsdk   the SDK's classes (required)
#   XSISDK::sicoresdk  the core constants; where the tree has no such library, the headers alone
#   XSISDK_FOUND, XSISDK_INCLUDE_DIR, XSISDK_sicppsdk_LIBRARY, XSISDK_sicoresdk_LIBRARY
#   XSISDK_IS_STANDIN  true for kelvane's stand-in installed as an SDK tree (its mark,
#                      KELVANE_STANDIN.txt, at the top)
#
# It never guesses: with REQUIRED, a root that is empty, missing, or lacks a header or sicppsdk
# stops the configuration with a message that says which and how to give the right folder.
# Without REQUIRED, XSISDK_FOUND is false and XSISDK_NOT_FOUND_MESSAGE says why.
#
# On Linux with GCC's C++ library, KELVANE_GLIBCXX_USE_CXX11_ABI (a cache variable: 0 by
# default, the old C++ ABI that every host of its era was built with; 1 for a host built with
# GCC 5 or later) travels with XSISDK::sicppsdk as _GLIBCXX_USE_CXX11_ABI to everything that
# links it.

set(_xsisdk_root "${KELVANE_SDK_ROOT}")
if(NOT _xsisdk_root AND DEFINED ENV{KELVANE_SDK_ROOT})
  set(_xsisdk_root "$ENV{KELVANE_SDK_ROOT}")
endif()
if(NOT XSISDK_HEADERS)
  set(XSISDK_HEADERS xsi_application.h)
endif()

set(_xsisdk_lib_folders lib lib64)
if(WIN32)
  list(APPEND _xsisdk_lib_folders lib/nt-x86-64 lib/x64 lib/win64 lib/Win64)
else()
  list(APPEND _xsisdk_lib_folders lib/linux lib/linux-x86-64 lib/linux_x64 lib/x64)
endif()

# A search is cached: one made under another root is made again.
if(NOT "${_xsisdk_root}" STREQUAL "${_XSISDK_SEARCHED_ROOT}")
  unset(XSISDK_INCLUDE_DIR CACHE)
  unset(XSISDK_sicppsdk_LIBRARY CACHE)
  unset(XSISDK_sicoresdk_LIBRARY CACHE)
endif()
set(_XSISDK_SEARCHED_ROOT "${_xsisdk_root}" CACHE INTERNAL "The root the SDK was looked for in")

# What is wrong with the root, or "" when it holds everything needed.
set(_xsisdk_problem "")
if(_xsisdk_root STREQUAL "" AND NOT DEFINED ENV{KELVANE_SDK_ROOT})
  # What a preset reads from the environment: unset there in a new shell, or under a typo.
  string(CONCAT _xsisdk_problem "KELVANE_SDK_ROOT is empty: it names no SDK. The environment "
    "has no KELVANE_SDK_ROOT either (a new shell, or its name mistyped where it was set?).")
elseif(_xsisdk_root STREQUAL "")
  set(_xsisdk_problem "KELVANE_SDK_ROOT is empty: it names no SDK.")
elseif(NOT EXISTS "${_xsisdk_root}")
  set(_xsisdk_problem "KELVANE_SDK_ROOT is \"${_xsisdk_root}\", which does not exist.")
elseif(NOT IS_DIRECTORY "${_xsisdk_root}")
  set(_xsisdk_problem "KELVANE_SDK_ROOT is \"${_xsisdk_root}\", a file, not a folder.")
else()
  find_path(XSISDK_INCLUDE_DIR NAMES ${XSISDK_HEADERS}
    PATHS "${_xsisdk_root}" PATH_SUFFIXES include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  set(_xsisdk_include "${XSISDK_INCLUDE_DIR}")
  if(NOT XSISDK_INCLUDE_DIR)
    set(_xsisdk_include "${_xsisdk_root}/include")
  endif()
  set(_xsisdk_missing "")
  foreach(_xsisdk_header IN LISTS XSISDK_HEADERS)
    if(NOT EXISTS "${_xsisdk_include}/${_xsisdk_header}")
      list(APPEND _xsisdk_missing ${_xsisdk_header})
    endif()
  endforeach()
  find_library(XSISDK_sicppsdk_LIBRARY NAMES sicppsdk
    PATHS "${_xsisdk_root}" PATH_SUFFIXES ${_xsisdk_lib_folders} NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  find_library(XSISDK_sicoresdk_LIBRARY NAMES sicoresdk
    PATHS "${_xsisdk_root}" PATH_SUFFIXES ${_xsisdk_lib_folders} NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH)
  if(_xsisdk_missing)
    list(LENGTH _xsisdk_missing _xsisdk_count)
    list(JOIN _xsisdk_missing " " _xsisdk_missing)
    string(CONCAT _xsisdk_problem "KELVANE_SDK_ROOT is \"${_xsisdk_root}\", but "
      "\"${_xsisdk_include}\" lacks ${_xsisdk_count} of the SDK's headers that the plug-in "
      "includes:\n  ${_xsisdk_missing}")
  elseif(NOT XSISDK_sicppsdk_LIBRARY)
    list(JOIN CMAKE_FIND_LIBRARY_PREFIXES "" _xsisdk_prefix)
    list(GET CMAKE_FIND_LIBRARY_SUFFIXES 0 _xsisdk_suffix)
    list(JOIN _xsisdk_lib_folders " " _xsisdk_folders)
    string(CONCAT _xsisdk_problem "KELVANE_SDK_ROOT is \"${_xsisdk_root}\", but it holds no "
      "sicppsdk library (${_xsisdk_prefix}sicppsdk${_xsisdk_suffix}); looked in these folders "
      "of it:\n  ${_xsisdk_folders}")
  endif()
  # A root one folder too deep, at the SDK's own include/ or lib/: the folder above is meant.
  get_filename_component(_xsisdk_name "${_xsisdk_root}" NAME)
  if(_xsisdk_problem AND _xsisdk_name MATCHES "^(include|lib|lib64)$")
    get_filename_component(_xsisdk_above "${_xsisdk_root}" DIRECTORY)
    string(APPEND _xsisdk_problem "\nThat is the SDK's own ${_xsisdk_name}/ folder, it seems: "
      "give the folder above it, the one that holds include/ and lib/:\n"
      "  -DKELVANE_SDK_ROOT=${_xsisdk_above}")
  endif()
endif()

if(_xsisdk_problem)
  set(XSISDK_FOUND FALSE)
  set(_xsisdk_standin_again "${KELVANE_STANDIN_AGAIN}")
  if(NOT _xsisdk_standin_again)
    set(_xsisdk_standin_again "cmake --fresh -S . -B build -G Ninja -DKELVANE_SDK_REQUIRED=OFF")
  endif()
  # (CMake's error format: each line is a paragraph, wrapped; an indented one is kept as it is.)
  string(CONCAT XSISDK_NOT_FOUND_MESSAGE "${_xsisdk_problem}\n"
    "Give KELVANE_SDK_ROOT the folder of the host's C++ SDK, the one that holds include/ and "
    "lib/:\n"
    "  cmake -S . -B build-host -G Ninja -DKELVANE_SDK_ROOT=/path/to/XSI_SDK\n"
    "or set it in the environment first, where the presets linux-host and windows-msvc read "
    "it too:\n"
    "  export KELVANE_SDK_ROOT=/path/to/XSI_SDK    (Windows: set KELVANE_SDK_ROOT=C:\\XSI_SDK)\n"
    "A build for the host never falls back to the stand-in in host/. To make this build folder "
    "the build against the stand-in, with minihost and the tests, start it afresh:\n"
    "  ${_xsisdk_standin_again}")
  if(XSISDK_FIND_REQUIRED)
    message(FATAL_ERROR "${XSISDK_NOT_FOUND_MESSAGE}")
  endif()
  return()
endif()
set(XSISDK_FOUND TRUE)
# kelvane's stand-in, installed as an SDK tree, carries a mark that the host's SDK does not.
set(XSISDK_IS_STANDIN FALSE)
if(EXISTS "${_xsisdk_root}/KELVANE_STANDIN.txt")
  set(XSISDK_IS_STANDIN TRUE)
endif()
if(NOT XSISDK_FIND_QUIETLY)
  message(STATUS "Found the XSI SDK in ${_xsisdk_root}: ${XSISDK_sicppsdk_LIBRARY}")
  if(XSISDK_IS_STANDIN)
    message(STATUS "This SDK is kelvane's stand-in for the host's (KELVANE_STANDIN.txt): the "
                   "plug-in is for trying, not for the host, and its package is named -standin")
  endif()
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(KELVANE_GLIBCXX_USE_CXX11_ABI 0 CACHE STRING
      "The C++ ABI of the host SDK's libstdc++ (0: the old one, the host's era's; 1: GCC 5's)")
  set_property(CACHE KELVANE_GLIBCXX_USE_CXX11_ABI PROPERTY STRINGS 0 1)
  set(_xsisdk_abi "${KELVANE_GLIBCXX_USE_CXX11_ABI}")
  if(NOT _xsisdk_abi MATCHES "^[01]$")
    message(FATAL_ERROR "KELVANE_GLIBCXX_USE_CXX11_ABI is \"${_xsisdk_abi}\": it takes 0 (the "
      "old C++ ABI, the default, for a host of its era) or 1 (the ABI of GCC 5 and later), as "
      "in\n"
      "  cmake --preset linux-host -DKELVANE_GLIBCXX_USE_CXX11_ABI=1")
  endif()
  # Set in the environment, it would be silently ignored: only the cache variable counts.
  if(DEFINED ENV{KELVANE_GLIBCXX_USE_CXX11_ABI}
     AND NOT "$ENV{KELVANE_GLIBCXX_USE_CXX11_ABI}" STREQUAL _xsisdk_abi)
    message(FATAL_ERROR "KELVANE_GLIBCXX_USE_CXX11_ABI is $ENV{KELVANE_GLIBCXX_USE_CXX11_ABI} "
      "in the environment, but the build reads it only as a cache variable, which is "
      "${_xsisdk_abi}. Give it on the command line:\n"
      "  cmake --preset linux-host -DKELVANE_GLIBCXX_USE_CXX11_ABI=$ENV{KELVANE_GLIBCXX_USE_CXX11_ABI}")
  endif()
  # A _GLIBCXX_USE_CXX11_ABI in the compile flags (CXXFLAGS at the first configuration) comes
  # after the setting on every compile line, and wins: it must say the same.
  foreach(_xsisdk_flags IN ITEMS CMAKE_CXX_FLAGS CMAKE_CXX_FLAGS_${CMAKE_BUILD_TYPE})
    string(TOUPPER "${_xsisdk_flags}" _xsisdk_flags)
    if("${${_xsisdk_flags}}" MATCHES "-D *_GLIBCXX_USE_CXX11_ABI(=([^ ]*))?")
      set(_xsisdk_flag_abi "${CMAKE_MATCH_2}")
      if(NOT CMAKE_MATCH_1)
        set(_xsisdk_flag_abi 1)
      endif()
      if(NOT _xsisdk_flag_abi STREQUAL _xsisdk_abi)
        message(FATAL_ERROR "Two settings of the C++ ABI disagree: ${_xsisdk_flags} holds "
          "\"${CMAKE_MATCH_0}\" (from CXXFLAGS, if it was set at the first configuration), and "
          "KELVANE_GLIBCXX_USE_CXX11_ABI is ${_xsisdk_abi}. Give the ABI once, as "
          "KELVANE_GLIBCXX_USE_CXX11_ABI:\n"
          "  cmake --preset linux-host -DKELVANE_GLIBCXX_USE_CXX11_ABI=${_xsisdk_flag_abi}\n"
          "and take it out of ${_xsisdk_flags} (and CXXFLAGS, in a new build folder).")
      endif()
    endif()
  endforeach()
  if(_xsisdk_abi)
    set(_xsisdk_abi_name "the C++ ABI of GCC 5 and later")
  else()
    set(_xsisdk_abi_name "the old C++ ABI, the host's era's")
  endif()
  message(STATUS "Building for ${_xsisdk_abi_name}: _GLIBCXX_USE_CXX11_ABI=${_xsisdk_abi} "
                 "(-DKELVANE_GLIBCXX_USE_CXX11_ABI=0 or 1 to match the host)")
endif()

if(NOT TARGET XSISDK::sicppsdk)
  add_library(XSISDK::sicppsdk UNKNOWN IMPORTED)
  set_target_properties(XSISDK::sicppsdk PROPERTIES
    IMPORTED_LOCATION "${XSISDK_sicppsdk_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${XSISDK_INCLUDE_DIR}")
  if(DEFINED _xsisdk_abi)
    set_property(TARGET XSISDK::sicppsdk APPEND PROPERTY
      INTERFACE_COMPILE_DEFINITIONS _GLIBCXX_USE_CXX11_ABI=${_xsisdk_abi})
  endif()
  if(XSISDK_sicoresdk_LIBRARY)
    add_library(XSISDK::sicoresdk UNKNOWN IMPORTED)
    set_target_properties(XSISDK::sicoresdk PROPERTIES
      IMPORTED_LOCATION "${XSISDK_sicoresdk_LIBRARY}"
      INTERFACE_LINK_LIBRARIES XSISDK::sicppsdk)
  else()
    add_library(XSISDK::sicoresdk INTERFACE IMPORTED)
    set_target_properties(XSISDK::sicoresdk PROPERTIES INTERFACE_LINK_LIBRARIES XSISDK::sicppsdk)
  endif()
endif()
mark_as_advanced(XSISDK_INCLUDE_DIR XSISDK_sicppsdk_LIBRARY XSISDK_sicoresdk_LIBRARY)
