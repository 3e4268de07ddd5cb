# The case BackToStandIn of tests/sdk_configure.cmake (its variables: SOURCE, SDK, CASE, build):
# a build folder configured for the host against a tree that is then removed, configured again
# as the README configures the in-tree build. The error names the command that makes the folder
# the build against the stand-in; that command, run as given, does, with KELVANE_SDK_ROOT still
# in the environment.
file(COPY "${SDK}/" DESTINATION "${WORK}/${CASE}/sdk")
execute_process(COMMAND ${CMAKE_COMMAND} -S "${SOURCE}" -B "${build}" -G Ninja
                        "-DKELVANE_SDK_ROOT=${WORK}/${CASE}/sdk"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CASE}: the build for the host did not configure:\n${out}${err}")
endif()
file(REMOVE_RECURSE "${WORK}/${CASE}/sdk")
set(ENV{KELVANE_SDK_ROOT} "${WORK}/${CASE}/sdk")
execute_process(COMMAND ${CMAKE_COMMAND} -S . -B "${build}" -G Ninja WORKING_DIRECTORY "${SOURCE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "${CASE}: a build for the host configured without its tree:\n${out}")
endif()
if(NOT err MATCHES "\n *(cmake --fresh [^\n]*)")
  message(FATAL_ERROR "${CASE}: the error gives no command that starts the folder afresh:\n${err}")
endif()
separate_arguments(command UNIX_COMMAND "${CMAKE_MATCH_1}")
list(POP_FRONT command)
execute_process(COMMAND ${CMAKE_COMMAND} ${command} WORKING_DIRECTORY "${SOURCE}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CASE}: ${CMAKE_MATCH_1} failed:\n${out}${err}")
endif()
file(STRINGS "${build}/build.ninja" minihost REGEX "^build bin/minihost:")
if(NOT minihost OR NOT out MATCHES "KELVANE_SDK_ROOT of the environment is not used")
  message(FATAL_ERROR "${CASE}: ${CMAKE_MATCH_1} did not make the build against the stand-in, "
                      "or did not say that it leaves the environment's root unused:\n${out}")
endif()
message(STATUS "${CASE}: ${CMAKE_MATCH_1} made it the build against the stand-in")
