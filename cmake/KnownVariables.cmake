# Every KELVANE_ variable given to the build, on the command line or in the environment, must be
# one that it reads: CMake drops a mistyped -D with a warning at the end, and a mistyped export
# without a word, and the build would go on as if nothing had been given (a build against the
# stand-in where KELVANE_SDK_RO0T was meant to ask for one for the host). Such a name stops the
# configuration, naming the nearest one the build knows; it is taken out of the cache, so that
# the command given again with the right name goes through.
set(KELVANE_KNOWN_VARIABLES
  KELVANE_BENCH KELVANE_COVERAGE KELVANE_FUZZ KELVANE_GLIBCXX_USE_CXX11_ABI
  KELVANE_INSTALL_STANDIN KELVANE_PLUGIN_CXX_STANDARD KELVANE_SANITIZE KELVANE_SDK_REQUIRED
  KELVANE_SDK_ROOT KELVANE_TESTS KELVANE_WERROR)
# (The environment is read for these two alone: the root, and the ABI, which is refused there.)
set(KELVANE_KNOWN_ENVIRONMENT KELVANE_SDK_ROOT KELVANE_GLIBCXX_USE_CXX11_ABI)

# The edit distance between `a` and `b`: the fewest characters inserted, removed or replaced.
function(kelvane_edit_distance a b out)
  string(LENGTH "${a}" la)
  string(LENGTH "${b}" lb)
  set(previous "")
  foreach(j RANGE 0 ${lb})
    list(APPEND previous ${j})
  endforeach()
  foreach(i RANGE 1 ${la})
    math(EXPR at "${i} - 1")
    string(SUBSTRING "${a}" ${at} 1 ca)
    set(current ${i})
    foreach(j RANGE 1 ${lb})
      math(EXPR bt "${j} - 1")
      string(SUBSTRING "${b}" ${bt} 1 cb)
      list(GET previous ${bt} diagonal)
      list(GET previous ${j} above)
      list(GET current ${bt} left)
      if(NOT ca STREQUAL cb)
        math(EXPR diagonal "${diagonal} + 1")
      endif()
      math(EXPR above "${above} + 1")
      math(EXPR left "${left} + 1")
      set(best ${diagonal})
      foreach(cost IN ITEMS ${above} ${left})
        if(cost LESS best)
          set(best ${cost})
        endif()
      endforeach()
      list(APPEND current ${best})
    endforeach()
    set(previous ${current})
  endforeach()
  list(GET previous ${lb} distance)
  set(${out} ${distance} PARENT_SCOPE)
endfunction()

# The name of `known` nearest to `name` (the first of those as near).
function(kelvane_nearest name known out)
  set(nearest "")
  set(least 1000)
  foreach(candidate IN LISTS known)
    kelvane_edit_distance("${name}" "${candidate}" distance)
    if(distance LESS least)
      set(least ${distance})
      set(nearest ${candidate})
    endif()
  endforeach()
  set(${out} ${nearest} PARENT_SCOPE)
endfunction()

function(kelvane_check_variables)
  set(faults "")
  get_cmake_property(cached CACHE_VARIABLES)
  foreach(name IN LISTS cached)
    # (KELVANE_TAKES_* hold the compiler's answers, cmake/PluginCode.cmake.)
    if(name MATCHES "^KELVANE_" AND NOT name IN_LIST KELVANE_KNOWN_VARIABLES
       AND NOT name MATCHES "^KELVANE_TAKES_")
      kelvane_nearest(${name} "${KELVANE_KNOWN_VARIABLES}" nearest)
      string(APPEND faults "  -D${name}: is ${nearest} meant? (-D${nearest}=${${name}})\n")
      unset(${name} CACHE)
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E environment OUTPUT_VARIABLE environment)
  string(REGEX MATCHALL "(^|\n)KELVANE_[A-Za-z0-9_]*=" given "${environment}")
  foreach(name IN LISTS given)
    string(REGEX REPLACE "^\n?(.*)=$" "\\1" name "${name}")
    if(NOT name IN_LIST KELVANE_KNOWN_ENVIRONMENT)
      kelvane_nearest(${name} "${KELVANE_KNOWN_ENVIRONMENT}" nearest)
      string(APPEND faults "  ${name} in the environment: is ${nearest} meant? (unset ${name})\n")
    endif()
  endforeach()
  if(faults)
    list(JOIN KELVANE_KNOWN_VARIABLES " " known)
    message(FATAL_ERROR "The build reads no variable of these names, and would go on as if "
      "they were not given, so the configuration stops here:\n${faults}"
      "Give each by the name the build reads, and configure again. The build's variables: "
      "${known}; of the environment it reads KELVANE_SDK_ROOT.")
  endif()
endfunction()
kelvane_check_variables()
