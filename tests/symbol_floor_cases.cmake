# The floor check itself (symbol_floor.cmake), on made-up symbol tables: each version at the
# floor passes and the next one past it is refused, named, for each library; so is a symbol of
# the new C++ ABI and a library beyond the runtimes. One row a case: what objdump -T -p lists
# beside a symbol every table has, and what the check names ("" where it passes). Run by ctest as
#   cmake -DWORK=<scratch> -P symbol_floor_cases.cmake
cmake_minimum_required(VERSION 3.25)
set(rows
  "(GLIBC_2.12) clock_gettime|"             "(GLIBC_2.13) a_2_13|GLIBC_2.13 a_2_13"
  "(GLIBCXX_3.4.13) _ZSt4cout|"             "(GLIBCXX_3.4.14) b_3_4_14|GLIBCXX_3.4.14 b_3_4_14"
  "(CXXABI_1.3.3) __cxa_throw|"             "(CXXABI_1.3.4) c_1_3_4|CXXABI_1.3.4 c_1_3_4"
  "(GCC_4.4.0) _Unwind_Resume|"             "(GCC_4.5.0) d_4_5_0|GCC_4.5.0 d_4_5_0"
  "(GLIBCXX_3.4) _ZNSt7__cxx1112basic_stringB5cxx11|new C++ ABI _ZNSt7__cxx11"
  "NEEDED               libstdc++.so.6|"  "NEEDED               librt.so.1|library librt.so.1")
file(MAKE_DIRECTORY "${WORK}")
set(objdump "${WORK}/objdump")
file(WRITE "${objdump}" "#!/bin/sh\n# as objdump -T -p FILE: the table FILE holds\nexec cat \"$3\"\n")
file(CHMOD "${objdump}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(failed "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 entry)
  list(LENGTH row parts)
  set(named "")
  if(parts EQUAL 2)
    list(GET row 1 named)
  endif()
  if(entry MATCHES "^NEEDED")
    set(entry "  ${entry}")
  else()
    set(entry "0000000000000000      DF *UND*\t0000000000000000 ${entry}")
  endif()
  file(WRITE "${WORK}/table" "  NEEDED               libc.so.6\n"
    "0000000000000000      DF *UND*\t0000000000000000 (GLIBC_2.2.5) memcpy\n${entry}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${objdump} -DLIBRARY=${WORK}/table
    -P ${CMAKE_CURRENT_LIST_DIR}/symbol_floor.cmake RESULT_VARIABLE status OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  string(FIND "${said}" "${named}" at)
  if(named STREQUAL "" AND NOT status EQUAL 0)
    string(APPEND failed "\n${entry}: refused, but it is within the floor:\n${said}")
  elseif(NOT named STREQUAL "" AND (status EQUAL 0 OR at EQUAL -1))
    string(APPEND failed "\n${entry}: not refused naming \"${named}\":\n${said}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "The floor check is off:${failed}")
endif()
list(LENGTH rows count)
message(STATUS "The floor check holds in ${count} tables")
