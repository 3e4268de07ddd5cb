# A test run leaves nothing in the temporary folder: the tests TESTS selects with FILTER run with
# TMPDIR set to a folder of their own, WORK, which must be empty afterwards. Run by ctest as
#   cmake -DTESTS=<test program> -DFILTER=<gtest filter> -DWORK=<scratch> -P leaves_no_files.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env "TMPDIR=${WORK}" "${TESTS}"
                        "--gtest_filter=${FILTER}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                        ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The tests failed:\n${out}")
endif()
string(REGEX MATCH "[0-9]+ tests? from [0-9]+ test suites? ran" ran "${out}")
file(GLOB left RELATIVE "${WORK}" "${WORK}/*")
if(left)
  list(JOIN left "\n  " left)
  message(FATAL_ERROR "The tests (${ran}) left in the temporary folder:\n  ${left}")
endif()
message(STATUS "${ran}, and left nothing in the temporary folder")
