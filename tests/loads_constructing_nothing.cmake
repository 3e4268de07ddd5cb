# Loading the plug-in constructs nothing: no object of its code has a static initializer (a
# global host string, say, made while the host maps the library, before any callback). Run by
# ctest as `cmake -DNM=<nm> -DPLUGIN=<kelvane.so> -P loads_constructing_nothing.cmake`.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${NM}" -C "${PLUGIN}" RESULT_VARIABLE status OUTPUT_VARIABLE symbols
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${PLUGIN}: ${errors}")
endif()
string(REGEX MATCHALL "[^\n]*_GLOBAL__sub_I_[^\n]*" initializers "${symbols}")
if(initializers)
  list(JOIN initializers "\n" initializers)
  message(FATAL_ERROR "loading ${PLUGIN} constructs objects:\n${initializers}")
endif()
string(FIND "${symbols}" "kelvane_Execute" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${NM} lists no kelvane_Execute in ${PLUGIN}: nothing was checked")
endif()
