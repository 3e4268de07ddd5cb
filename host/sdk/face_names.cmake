# What the SDK face's headers mark for export, read once for the version script that exports it
# (host/CMakeLists.txt) and for the test that checks the exports (tests/sdk_exports.cmake):
#   xsisdk_face_names(<include folder> <classes var> <functions var>)
# sets <classes var> to the names of `class XSISDKAPI <name>` and <functions var> to those of
# `XSISDKAPI <type> <function>(` ("operator+"), each once a header marks it.
function(xsisdk_face_names include_dir classes_var functions_var)
  set(classes "")
  set(functions "")
  file(GLOB headers "${include_dir}/xsi_*.h")
  foreach(header IN LISTS headers)
    file(STRINGS "${header}" marked REGEX "XSISDKAPI")
    foreach(line IN LISTS marked)
      if(line MATCHES "^class XSISDKAPI ([A-Za-z0-9_]+)")
        list(APPEND classes "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^XSISDKAPI [^(]* ([A-Za-z0-9_+]+)\\(")
        list(APPEND functions "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endforeach()
  set(${classes_var} "${classes}" PARENT_SCOPE)
  set(${functions_var} "${functions}" PARENT_SCOPE)
endfunction()
