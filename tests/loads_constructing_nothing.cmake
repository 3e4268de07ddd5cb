# Loading the plug-in constructs nothing: none of its own sources (plugin/, mirror/, text/) gives
# the library a static initializer (a global host string, say, made while the host maps the
# library, before any callback). What a toolchain links in for itself (coverage counters, say)
# is not the plug-in's. Run by ctest as
#   cmake -DNM=<nm> -DPLUGIN=<kelvane.so> -DSOURCE=<project> -P loads_constructing_nothing.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NM}" -C "${PLUGIN}" RESULT_VARIABLE status OUTPUT_VARIABLE symbols
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PLUGIN}: ${errors}")
endif()
string(FIND "${symbols}" "kelvane_Execute" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${NM} lists no kelvane_Execute in ${PLUGIN}: nothing was checked")
endif()
file(GLOB sources "${SOURCE}/plugin/*.cpp" "${SOURCE}/mirror/*.cpp" "${SOURCE}/text/*.cpp")
set(initializers "")
foreach(source IN LISTS sources)
  get_filename_component(name "${source}" NAME)
  string(FIND "${symbols}" "_GLOBAL__sub_I_${name}" at)
  if(NOT at EQUAL -1)
    list(APPEND initializers "${name}")
  endif()
endforeach()
if(initializers)
  list(JOIN initializers ", " initializers)
  message(FATAL_ERROR "loading ${PLUGIN} constructs objects, made in: ${initializers}")
endif()
