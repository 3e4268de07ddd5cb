# A plug-in loads on the host's era's Linux systems: what its dynamic symbol table needs is no
# newer than glibc 2.12, libstdc++'s GLIBCXX_3.4.13 and CXXABI_1.3.3 (GCC 4.4) and libgcc_s's
# GCC_4.4.0, no symbol of libstdc++'s new ABI (cxx11) is among them, and it names no library
# beyond the C and C++ runtimes and the SDK's. As auditwheel checks a wheel against its policy:
#   cmake -DOBJDUMP=objdump -DLIBRARY=<kelvane.so> -P symbol_floor.cmake
# fails naming every symbol and library beyond that floor, and otherwise prints the newest
# version it needs of each. With -DEXPECT=<name>,<name>... it checks the check: it passes only
# when the library is refused and each name (a version and symbol, or "cxx11") is among what it
# names. With -DDELETE_BEYOND=ON (a build's own step) a library beyond the floor is deleted, so
# that no later install or package takes it.
cmake_minimum_required(VERSION 3.25)
if(NOT OBJDUMP)
  set(OBJDUMP objdump)
endif()
set(floor_GLIBC 2.12)
set(floor_GLIBCXX 3.4.13)
set(floor_CXXABI 1.3.3)
set(floor_GCC 4.4.0)
set(allowed_libraries libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 libgcc_s.so.1
    libstdc++.so.6 libsicppsdk.so libsicoresdk.so)

execute_process(COMMAND "${OBJDUMP}" -T -p "${LIBRARY}" RESULT_VARIABLE status
                OUTPUT_VARIABLE table ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${LIBRARY}: ${errors}")
endif()
string(REPLACE ";" "\\;" table "${table}")
string(REPLACE "\n" ";" lines "${table}")

set(beyond "")
set(versioned 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^ +NEEDED +([^ ]+)$")
    if(NOT CMAKE_MATCH_1 IN_LIST allowed_libraries)
      list(APPEND beyond "library ${CMAKE_MATCH_1}")
    endif()
  elseif(line MATCHES "[ (](GLIBC|GLIBCXX|CXXABI|GCC)_([0-9.]+)\\)? +([^ ]+)$")
    set(library ${CMAKE_MATCH_1})
    set(version ${CMAKE_MATCH_2})
    set(symbol ${CMAKE_MATCH_3})
    math(EXPR versioned "${versioned} + 1")
    if(version VERSION_GREATER floor_${library})
      list(APPEND beyond "${library}_${version} ${symbol}")
    elseif(NOT newest_${library} OR version VERSION_GREATER newest_${library})
      set(newest_${library} ${version})
    endif()
    if(symbol MATCHES "cxx11")
      list(APPEND beyond "new C++ ABI ${symbol}")
    endif()
  endif()
endforeach()
if(versioned EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} lists no versioned symbol in ${LIBRARY}: nothing was checked")
endif()
list(REMOVE_DUPLICATES beyond)
list(SORT beyond)

if(DEFINED EXPECT)
  if(NOT beyond)
    message(FATAL_ERROR "the check passed ${LIBRARY}, which needs: ${EXPECT}")
  endif()
  string(REPLACE "," ";" expected "${EXPECT}")
  foreach(name IN LISTS expected)
    string(FIND "${beyond}" "${name}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the check did not name ${name} in ${LIBRARY}; it named: ${beyond}")
    endif()
  endforeach()
  message(STATUS "refused, as it should be: ${beyond}")
  return()
endif()
if(beyond)
  list(JOIN beyond "\n  " beyond)
  set(deleted "")
  if(DELETE_BEYOND)
    file(REMOVE "${LIBRARY}")
    set(deleted "It was deleted: nothing beyond the floor is left to install or pack.")
  endif()
  message(FATAL_ERROR "${LIBRARY} needs what the host's era's systems lack (glibc "
    "${floor_GLIBC}, GLIBCXX_${floor_GLIBCXX}, CXXABI_${floor_CXXABI}, GCC_${floor_GCC}):\n"
    "  ${beyond}\n${deleted}")
endif()
set(summary "")
foreach(library GLIBC GLIBCXX CXXABI GCC)
  if(newest_${library})
    string(APPEND summary " ${library}_${newest_${library}}")
  endif()
endforeach()
message(STATUS "${LIBRARY}: ${versioned} versioned symbols, the newest of each:${summary}")
