# A build for the host configures against a good SDK tree and refuses every other: one case a
# run, by ctest:
#   cmake -DSOURCE=<project> -DWORK=<scratch> -DSDK=<a good SDK tree> -DCASE=<case> -P sdk_configure.cmake
# The cases:
#   Unset           the linux-host preset with KELVANE_SDK_ROOT not in the environment
#   Empty           -DKELVANE_SDK_ROOT= (given, but empty; in the environment too, so no word of
#                   a variable missing there)
#   Missing         a folder that does not exist
#   NotAFolder      a file
#   NoHeaders       a tree without one of the headers the plug-in includes
#   NoLibrary       a tree without sicppsdk
#   Good            the linux-host preset with a good tree: C++11 and the old ABI, the host's
#                   era's, in every compile command
#   NewAbi          -DKELVANE_GLIBCXX_USE_CXX11_ABI=1 reaches every compile command
#   LaterStandard, LaterStandard14, LaterStandard20
#                   -DKELVANE_PLUGIN_CXX_STANDARD=17 (14, 20) reaches every compile command
#   HostTree        a tree without the stand-in's mark, as the host's SDK: no word of the
#                   stand-in, and a package name without "-standin" (the Good tree has both);
#                   with no build type given, Release
#   AbiInFlags      CXXFLAGS with the other _GLIBCXX_USE_CXX11_ABI than the setting is refused
#   AbiInEnvironment  the ABI set in the environment alone is refused, not ignored
#   BadAbi          an ABI other than 0 or 1
#   AbiFlagNoValue, AbiFlagNoValueAgrees, AbiFlagZeroAgrees, AbiInConfigFlags
#                   the ways a compile flag states the ABI: -D_GLIBCXX_USE_CXX11_ABI alone means
#                   1; CMAKE_CXX_FLAGS_<build type> counts as CMAKE_CXX_FLAGS does
#   OldCompiler     a compiler that refuses what GCC 4.8 does not know, as GCC refuses an
#                   unknown option, builds the plug-in (Debug), without those options
#   Gcc6            a compiler that knows -fno-plt and -fno-sized-deallocation, but not C++17,
#                   is asked about them as the plug-in is compiled, in C++11, and they are added
#   NoPlt, NoSizedDeallocation
#                   a compiler that refuses the one option and takes the other: each is added by
#                   its own answer
#   MinSizeRel      builds; the build's own step checks the plug-in against the floor
#   FloorStep       a plug-in linked beyond the floor stops the build, naming the symbol, and
#                   is deleted
#   Environment     KELVANE_SDK_ROOT in the environment alone, without the preset, asks for a
#                   build for the host, as -DKELVANE_SDK_ROOT does
#   Misspelt, MisspeltOption, MisspeltInEnvironment
#                   a KELVANE_ name the build does not read, given with -D or in the
#                   environment, stops the configuration, naming the one meant; given again by
#                   its right name, in the same folder, it goes through
#   IncludeFolder, LibFolder
#                   a root at the SDK's own include/ or lib/ names the folder above it
#   BackToStandIn   a build folder for the host whose tree was since removed: the error gives
#                   the command that makes it the build against the stand-in, which does so
#                   (with KELVANE_SDK_ROOT still in the environment)
# Good (Release) builds too, with -fno-plt and -fno-sized-deallocation, which GCC 12 takes.
cmake_minimum_required(VERSION 3.25)
set(build "${WORK}/${CASE}/build")
file(REMOVE_RECURSE "${WORK}/${CASE}")
file(MAKE_DIRECTORY "${WORK}/${CASE}")
unset(ENV{KELVANE_SDK_ROOT})
unset(ENV{KELVANE_GLIBCXX_USE_CXX11_ABI})
unset(ENV{CXXFLAGS})

# A copy of the good tree less one file or folder.
function(tree_without what out)
  set(tree "${WORK}/${CASE}/sdk")
  file(COPY "${SDK}/" DESTINATION "${tree}")
  file(REMOVE_RECURSE "${tree}/${what}")
  set(${out} "${tree}" PARENT_SCOPE)
endfunction()

set(preset FALSE)
set(launcher "")
set(args "")
set(expect_error "")
set(expect_absent "")
set(expect_flags "")
set(standin TRUE)
set(build_it FALSE)
set(build_error "")
if(CASE STREQUAL "Unset")
  set(preset TRUE)
  string(CONCAT expect_error "KELVANE_SDK_ROOT is empty: it names no SDK. The environment has "
                              "no KELVANE_SDK_ROOT either")
elseif(CASE STREQUAL "Empty")
  set(args -DKELVANE_SDK_ROOT=)
  set(launcher ${CMAKE_COMMAND} -E env KELVANE_SDK_ROOT=)  # (set(ENV) cannot make it empty)
  set(expect_error "KELVANE_SDK_ROOT is empty: it names no SDK")
  set(expect_absent "The environment has no KELVANE_SDK_ROOT")
elseif(CASE STREQUAL "Missing")
  set(args "-DKELVANE_SDK_ROOT=${WORK}/${CASE}/no-such-sdk")
  set(expect_error "KELVANE_SDK_ROOT is \"${WORK}/${CASE}/no-such-sdk\", which does not exist")
elseif(CASE STREQUAL "NotAFolder")
  set(args "-DKELVANE_SDK_ROOT=${SDK}/include/xsi_decl.h")
  set(expect_error "\"${SDK}/include/xsi_decl.h\", a file, not a folder")
elseif(CASE STREQUAL "NoHeaders")
  tree_without(include/xsi_x3dobject.h tree)
  set(args "-DKELVANE_SDK_ROOT=${tree}")
  string(CONCAT expect_error "\"${tree}/include\" lacks 1 of the SDK's headers that the "
                              "plug-in includes: xsi_x3dobject.h")
elseif(CASE STREQUAL "NoLibrary")
  tree_without(lib tree)
  set(args "-DKELVANE_SDK_ROOT=${tree}")
  set(expect_error "KELVANE_SDK_ROOT is \"${tree}\", but it holds no sicppsdk library")
  set(expect_absent "it seems")
elseif(CASE STREQUAL "Good")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -fno-plt -fno-sized-deallocation)
  set(build_it TRUE)
elseif(CASE STREQUAL "NewAbi")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(args -DKELVANE_GLIBCXX_USE_CXX11_ABI=1)
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=1 -std=c++11)
elseif(CASE MATCHES "^LaterStandard(14|20)?$")
  set(standard 17)
  if(CMAKE_MATCH_1)
    set(standard ${CMAKE_MATCH_1})
  endif()
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(args -DKELVANE_PLUGIN_CXX_STANDARD=${standard})
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++${standard})
elseif(CASE STREQUAL "HostTree")
  tree_without(KELVANE_STANDIN.txt tree)
  set(args "-DKELVANE_SDK_ROOT=${tree}")
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -O3)  # Release, as the presets
  set(standin FALSE)
elseif(CASE STREQUAL "AbiInFlags")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(ENV{CXXFLAGS} "-O1 -D_GLIBCXX_USE_CXX11_ABI=1")
  string(CONCAT expect_error "Two settings of the C++ ABI disagree: CMAKE_CXX_FLAGS holds "
    "\"-D_GLIBCXX_USE_CXX11_ABI=1\" (from CXXFLAGS, if it was set at the first configuration), "
    "and KELVANE_GLIBCXX_USE_CXX11_ABI is 0")
elseif(CASE STREQUAL "AbiInEnvironment")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(ENV{KELVANE_GLIBCXX_USE_CXX11_ABI} 1)
  set(expect_error "the build reads it only as a cache variable, which is 0")
elseif(CASE STREQUAL "AbiFlagNoValue")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(ENV{CXXFLAGS} "-D _GLIBCXX_USE_CXX11_ABI")  # (a space after -D, as the compiler takes it)
  set(expect_error "KELVANE_GLIBCXX_USE_CXX11_ABI is 0. Give the ABI once, as KELVANE_GLIBCXX_USE_CXX11_ABI: cmake --preset linux-host -DKELVANE_GLIBCXX_USE_CXX11_ABI=1")
elseif(CASE STREQUAL "AbiFlagNoValueAgrees")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(ENV{CXXFLAGS} "-D_GLIBCXX_USE_CXX11_ABI")
  set(args -DKELVANE_GLIBCXX_USE_CXX11_ABI=1)
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=1 -std=c++11)
elseif(CASE STREQUAL "AbiFlagZeroAgrees")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(args -DCMAKE_CXX_FLAGS_RELEASE=-D_GLIBCXX_USE_CXX11_ABI=0)
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11)
elseif(CASE STREQUAL "AbiInConfigFlags")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(args -DKELVANE_GLIBCXX_USE_CXX11_ABI=1 "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -D_GLIBCXX_USE_CXX11_ABI=0")
  set(expect_error "CMAKE_CXX_FLAGS_RELEASE holds \"-D_GLIBCXX_USE_CXX11_ABI=0\"")
elseif(CASE MATCHES "^(OldCompiler|Gcc6|NoPlt|NoSizedDeallocation)$")
  # A g++ that stops, as GCC does, at each option it does not know: GCC 4.8 knows none of
  # these; GCC 6 knows all but C++17's.
  set(refused "-std=c++17" "-std=gnu++17")
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -fno-plt -fno-sized-deallocation)
  if(CASE STREQUAL "OldCompiler")
    list(APPEND refused -fno-plt -fno-sized-deallocation -fno-semantic-interposition
      "-fdiagnostics-color*" "-std=c++14" "-std=gnu++14" "-fstack-protector-strong"
      "-fsanitize=undefined" "-fcf-protection*" "-ffile-prefix-map=*")
    set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11)
    set(expect_absent "-fno-plt ")
    set(build_it TRUE)
  elseif(CASE STREQUAL "NoPlt")
    list(APPEND refused -fno-plt)
    set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -fno-sized-deallocation)
    set(expect_absent "-fno-plt ")
  elseif(CASE STREQUAL "NoSizedDeallocation")
    list(APPEND refused -fno-sized-deallocation)
    set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -fno-plt)
    set(expect_absent "-fno-sized-deallocation ")
  endif()
  list(JOIN refused "|" patterns)
  file(WRITE "${WORK}/${CASE}/g++" "#!/bin/sh\nfor option in \"$@\"; do\n"
    "  case \"$option\" in\n    ${patterns})\n"
    "      echo \"g++: error: unrecognized command line option '$option'\" >&2; exit 1;;\n"
    "  esac\ndone\nexec g++ \"$@\"\n")
  file(CHMOD "${WORK}/${CASE}/g++" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(args "-DKELVANE_SDK_ROOT=${SDK}" -DCMAKE_BUILD_TYPE=Debug
           "-DCMAKE_CXX_COMPILER=${WORK}/${CASE}/g++")
elseif(CASE STREQUAL "MinSizeRel")
  set(args "-DKELVANE_SDK_ROOT=${SDK}" -DCMAKE_BUILD_TYPE=MinSizeRel)
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -Os)
  set(build_it TRUE)
elseif(CASE STREQUAL "FloorStep")
  set(args "-DKELVANE_SDK_ROOT=${SDK}" "-DCMAKE_MODULE_LINKER_FLAGS=-Wl,--undefined=getrandom")
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11)
  set(build_it TRUE)
  set(build_error "GLIBC_2.25 getrandom")
elseif(CASE STREQUAL "Environment")
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(expect_flags -D_GLIBCXX_USE_CXX11_ABI=0 -std=c++11 -O3)
elseif(CASE STREQUAL "Misspelt")
  set(args "-DKELVANE_SDK_RO0T=${SDK}")
  set(expect_error "-DKELVANE_SDK_RO0T: is KELVANE_SDK_ROOT meant? (-DKELVANE_SDK_ROOT=${SDK})")
elseif(CASE STREQUAL "MisspeltOption")
  set(args "-DKELVANE_SDK_ROOT=${SDK}" -DKELVANE_INSTAL_STANDIN=ON -DKELVANE_WERROR=ON)
  set(expect_error "-DKELVANE_INSTAL_STANDIN: is KELVANE_INSTALL_STANDIN meant?")
  set(expect_absent "KELVANE_WERROR meant")
elseif(CASE STREQUAL "MisspeltInEnvironment")
  set(preset TRUE)
  set(ENV{KELVANE_SDK_ROOT} "${SDK}")
  set(ENV{KELVANE_GLIBCXX_USE_CXX11_ABl} 1)
  string(CONCAT expect_error "KELVANE_GLIBCXX_USE_CXX11_ABl in the environment: is "
    "KELVANE_GLIBCXX_USE_CXX11_ABI meant? (unset KELVANE_GLIBCXX_USE_CXX11_ABl)")
  set(expect_absent "KELVANE_SDK_ROOT in the environment")
elseif(CASE MATCHES "^(Include|Lib)Folder$")
  string(TOLOWER "${CMAKE_MATCH_1}" folder)
  set(args "-DKELVANE_SDK_ROOT=${SDK}/${folder}")
  string(CONCAT expect_error "That is the SDK's own ${folder}/ folder, it seems: give the folder "
    "above it, the one that holds include/ and lib/: -DKELVANE_SDK_ROOT=${SDK} Give")
elseif(CASE STREQUAL "BackToStandIn")
  include("${CMAKE_CURRENT_LIST_DIR}/sdk_configure_back.cmake")
  return()
elseif(CASE STREQUAL "BadAbi")
  set(args "-DKELVANE_SDK_ROOT=${SDK}" -DKELVANE_GLIBCXX_USE_CXX11_ABI=2)
  set(expect_error "KELVANE_GLIBCXX_USE_CXX11_ABI is \"2\": it takes 0")
else()
  message(FATAL_ERROR "no such case: ${CASE}")
endif()

if(preset)
  set(command ${CMAKE_COMMAND} --preset linux-host -B "${build}")
else()
  set(command ${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" -G Ninja)
endif()
execute_process(COMMAND ${launcher} ${command} ${args} -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  WORKING_DIRECTORY "${SOURCE}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
# CMake wraps its error text: compare with the white space folded.
string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")

if(expect_error)
  if(status EQUAL 0)
    message(FATAL_ERROR "${CASE}: the configuration went through:\n${out}${err}")
  endif()
  foreach(wanted IN ITEMS "${expect_error}" "-DKELVANE_SDK_ROOT=/path/to/XSI_SDK"
                          "never falls back to the stand-in")
    if(CASE MATCHES "Abi|Misspelt" AND NOT wanted STREQUAL expect_error)
      continue()
    endif()
    string(FIND "${said}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${CASE}: the error does not say \"${wanted}\":\n${err}")
    endif()
  endforeach()
  if(expect_absent)
    string(FIND "${said}" "${expect_absent}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${CASE}: the error says \"${expect_absent}\":\n${err}")
    endif()
  endif()
  if(EXISTS "${build}/build.ninja")
    message(FATAL_ERROR "${CASE}: a refused configuration left a build behind")
  endif()
  if(CASE STREQUAL "Misspelt")
    # Given again by its right name, in the same folder, the root goes through: the wrong name
    # stands in the way no longer.
    execute_process(COMMAND ${command} "-DKELVANE_SDK_ROOT=${SDK}" WORKING_DIRECTORY "${SOURCE}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CASE}: given by its right name, the root was refused:\n${out}${err}")
    endif()
  endif()
  return()
endif()

if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CASE}: the configuration failed:\n${out}${err}")
endif()
list(GET expect_flags 0 abi_flag)
string(REGEX REPLACE ".*=([01])$" "\\1" abi "${abi_flag}")
string(FIND "${said}" "_GLIBCXX_USE_CXX11_ABI=${abi} " at)
if(at EQUAL -1)
  message(FATAL_ERROR "${CASE}: the configuration does not say which ABI it builds for:\n${out}")
endif()
# Every compile command of the plug-in carries the ABI and the standard.
file(READ "${build}/compile_commands.json" commands)
string(REGEX MATCHALL "\"command\": \"[^\"]*\"" lines "${commands}")
list(LENGTH lines count)
if(count EQUAL 0)
  message(FATAL_ERROR "${CASE}: no compile commands")
endif()
foreach(line IN LISTS lines)
  foreach(flag IN LISTS expect_flags)
    string(FIND "${line} " "${flag} " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${CASE}: a compile command without ${flag}:\n${line}")
    endif()
  endforeach()
endforeach()
# Against an SDK tree there is the plug-in alone: nothing of host/, no minihost, no tests.
string(FIND "${commands}" "${SOURCE}/host/" at)
if(NOT at EQUAL -1 OR EXISTS "${build}/tools" OR EXISTS "${build}/tests")
  message(FATAL_ERROR "${CASE}: the build against an SDK tree builds more than the plug-in")
endif()
# A tree with the stand-in's mark says so, and so does its package's name; the host's does not.
string(FIND "${said}" "This SDK is kelvane's stand-in" says_standin)
file(STRINGS "${build}/CPackConfig.cmake" package REGEX "CPACK_PACKAGE_FILE_NAME")
string(FIND "${package}" "-standin\"" named_standin)
if(standin AND (says_standin EQUAL -1 OR named_standin EQUAL -1))
  message(FATAL_ERROR "${CASE}: the stand-in's tree is not named as such:\n${out}\n${package}")
elseif(NOT standin AND NOT (says_standin EQUAL -1 AND named_standin EQUAL -1))
  message(FATAL_ERROR "${CASE}: a tree without the mark is taken for the stand-in's:\n${out}")
endif()
if(expect_absent)
  string(FIND "${commands}" "${expect_absent}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${CASE}: a compile command with ${expect_absent}")
  endif()
endif()
if(build_it)
  execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  set(plugin "${build}/bin/kelvane.so")
  if(build_error)
    string(FIND "${said}" "${build_error}" at)
    if(status EQUAL 0 OR at EQUAL -1 OR EXISTS "${plugin}")
      message(FATAL_ERROR "${CASE}: the build did not stop naming ${build_error}, or left "
                          "kelvane.so:\n${out}${err}")
    endif()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${CASE}: the build failed:\n${out}${err}")
  else()
    string(FIND "${said}" "${plugin}: " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${CASE}: the build did not check kelvane.so against the floor:\n${out}")
    endif()
  endif()
endif()
message(STATUS "${CASE}: ${count} compile commands, each with ${expect_flags}")
