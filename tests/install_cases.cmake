# An install cannot put the wrong plug-in in place or leave the right one behind: one case a
# run, by ctest, on a build of the plug-in against the stand-in's SDK tree:
#   cmake -DSOURCE=<project> -DBUILD=<that build> -DINTREE=<the in-tree build> -DWORK=<scratch>
#         -DCASE=<case> -P install_cases.cmake
# The cases (Build first, as their fixture):
#   Build               configures and builds BUILD against the SDK tree SDK (-DSDK=<tree>)
#   UninstallAfterPack  install into a user folder, cpack, uninstall: the user folder holds
#                       exactly what it held before (cpack's staging install is not what
#                       uninstall removes), the folders the install created are gone
#   Reinstall           two installs into an empty folder, then uninstall: the folder is empty
#   EmptyPrefix         --prefix "" (an unset folder variable) is refused before anything is
#                       written
#   ProgramFiles        the Windows default prefix is refused too
#   InTree              the in-tree build's install is refused, naming KELVANE_SDK_ROOT; its
#                       packing too
cmake_minimum_required(VERSION 3.25)
set(user "${WORK}/${CASE}/user folder")
file(REMOVE_RECURSE "${WORK}/${CASE}")

# Runs a command; `expect` is "ok" or "fails"; its output, white space folded, goes to `said`.
function(run expect)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX REPLACE "[ \t\r\n]+" " " folded "${out} ${err}")
  set(said "${folded}" PARENT_SCOPE)
  if(expect STREQUAL "ok" AND NOT status EQUAL 0)
    message(FATAL_ERROR "${CASE}: ${ARGN} failed:\n${out}${err}")
  elseif(expect STREQUAL "fails" AND status EQUAL 0)
    message(FATAL_ERROR "${CASE}: ${ARGN} went through:\n${out}${err}")
  endif()
endfunction()
function(expect_said text)
  string(FIND "${said}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${CASE}: the output does not say \"${text}\":\n${said}")
  endif()
endfunction()
# Every file and folder under the user folder, relative to it.
function(listing out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${user}" "${user}/*")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()
function(expect_listing wanted)
  listing(now)
  if(NOT now STREQUAL wanted)
    message(FATAL_ERROR "${CASE}: the user folder holds\n  ${now}\nnot\n  ${wanted}")
  endif()
endfunction()

if(CASE STREQUAL "Build")
  file(REMOVE_RECURSE "${BUILD}")
  run(ok ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BUILD}" -G Ninja "-DKELVANE_SDK_ROOT=${SDK}")
  run(ok ${CMAKE_COMMAND} --build "${BUILD}")
elseif(CASE STREQUAL "UninstallAfterPack")
  file(MAKE_DIRECTORY "${user}/Application/Plugins")
  file(WRITE "${user}/README.md" "the user's own\n")
  file(WRITE "${user}/Application/Plugins/other.js" "another plug-in\n")
  listing(before)
  run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
  if(NOT EXISTS "${user}/Application/Plugins/kelvane.so")
    message(FATAL_ERROR "${CASE}: the install wrote no plug-in")
  endif()
  run(ok ${CMAKE_COMMAND} -E chdir "${BUILD}" cpack -G TGZ)
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_said("Removed ${user}/Application/Plugins/kelvane.so")
  expect_said("Removed ${user}/share/")
  string(FIND "${said}" "_CPack_Packages" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${CASE}: uninstall touched cpack's staging folder:\n${said}")
  endif()
  expect_listing("${before}")
elseif(CASE STREQUAL "Reinstall")
  file(MAKE_DIRECTORY "${user}")
  run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
  run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_listing("")
  # Nothing is left to remove, and uninstall says so.
  run(fails ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_said("Nothing to remove")
elseif(CASE STREQUAL "EmptyPrefix")
  # As a shell passes "$XSI_USER_FOLDER" unset: an empty word (which execute_process drops).
  run(fails sh -c [[exec "$0" --install "$1" --prefix ""]] "${CMAKE_COMMAND}" "${BUILD}")
  expect_said("The install would go to /usr/local, the platform's default")
  expect_said("--prefix \"$XSI_USER_FOLDER\"")
  if(EXISTS "/usr/local/Application/Plugins/kelvane.so")
    message(FATAL_ERROR "${CASE}: the plug-in went into /usr/local")
  endif()
elseif(CASE STREQUAL "ProgramFiles")
  run(fails ${CMAKE_COMMAND} "-DCMAKE_INSTALL_PREFIX=C:/Program Files/kelvane"
      -P "${BUILD}/cmake_install.cmake")
  expect_said("The install would go to C:/Program Files/kelvane, the platform's default")
elseif(CASE STREQUAL "InTree")
  file(MAKE_DIRECTORY "${user}")
  run(fails ${CMAKE_COMMAND} --install "${INTREE}" --prefix "${user}")
  expect_said("linked against the stand-in")
  expect_said("-DKELVANE_SDK_ROOT=/path/to/XSI_SDK")
  expect_listing("")
  run(fails ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${WORK}/${CASE}/staging
      -P "${INTREE}/cmake_install.cmake")
  if(EXISTS "${WORK}/${CASE}/staging/Application")
    message(FATAL_ERROR "${CASE}: the in-tree build's install script wrote a plug-in")
  endif()
else()
  message(FATAL_ERROR "no such case: ${CASE}")
endif()
message(STATUS "${CASE}: as it should be")
