# An install cannot put the wrong plug-in in place or leave the right one behind: one case a
# run, by ctest, on a build of the plug-in against the stand-in's SDK tree:
#   cmake -DSOURCE=<project> -DBUILD=<that build> -DINTREE=<the in-tree build> -DWORK=<scratch>
#         -DCASE=<case> -P install_cases.cmake
# The cases (Build first, as their fixture):
#   Build               configures and builds BUILD against the SDK tree SDK (-DSDK=<tree>, the
#                       stand-in's), RelWithDebInfo, asking for its install by name
#                       (-DKELVANE_INSTALL_STANDIN=ON)
#   UninstallAfterPack  install into a user folder, cpack, uninstall: the user folder holds
#                       exactly what it held before (cpack's staging install is not what
#                       uninstall removes), the folders the install created are gone
#   Reinstall           two installs into an empty folder, then uninstall: the folder is empty;
#                       a second uninstall says there is nothing to remove, and succeeds
#   EmptyPrefix         --prefix "" (an unset folder variable) is refused before anything is
#                       written
#   ProgramFiles        the Windows default prefixes are refused too; a folder named alike is not
#   RefusedPrefixes     a prefix with the ~ a quoted shell word keeps, and one that names the
#                       plug-ins folder itself, are refused before anything is written, each
#                       naming the folder to give instead; prefixes alike but for either are not
#   NotBuilt            a build whose plug-in is not there: its install is refused before
#                       anything is written, naming the command that builds it
#   PartWay             an install that fails part-way (a file where it wants a folder) leaves
#                       a record: uninstall takes away what it wrote and the folders it made,
#                       and what an earlier install into the folder wrote
#   NoConfiguration     uninstall with the build's configuration failing (SDK root empty, or
#                       gone): cmake -P <build>/uninstall.cmake removes everything
#   ManualRemoval       the package unpacked into a folder, then the guide's commands that
#                       remove it by hand: the folder is as before
#   InTree              the in-tree build's install is refused, naming KELVANE_SDK_ROOT and
#                       KELVANE_INSTALL_STANDIN; so is its install script run by hand; its
#                       package is named -standin
#   StandInTree         BUILD configured without KELVANE_INSTALL_STANDIN: its install is
#                       refused, with the reason and both ways on; cpack still packs it
#   EveryFolder         installs into a user folder and a workgroup folder, then uninstall:
#                       both are as before, each named, but for a folder the install made that
#                       the user put a hidden file in; a second uninstall has nothing to remove
#   RelativePrefix      --prefix relpfx, run in a folder: recorded as that folder's relpfx,
#                       which uninstall, run elsewhere, removes whole (the install made it)
cmake_minimum_required(VERSION 3.25)
set(user "${WORK}/${CASE}/user folder")
file(REMOVE_RECURSE "${WORK}/${CASE}")
file(MAKE_DIRECTORY "${WORK}/${CASE}")
unset(ENV{KELVANE_SDK_ROOT})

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
  run(ok ${CMAKE_COMMAND} -S "${SOURCE}" -B "${BUILD}" -G Ninja "-DKELVANE_SDK_ROOT=${SDK}"
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVANE_INSTALL_STANDIN=ON)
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
  # Nothing is left to remove, and uninstall says so, as a script that runs it twice expects.
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_said("Nothing to remove")
elseif(CASE STREQUAL "EmptyPrefix")
  # As a shell passes "$XSI_USER_FOLDER" unset: an empty word (which execute_process drops).
  execute_process(COMMAND sh -c [[exec "$0" --install "$1" --prefix ""]] "${CMAKE_COMMAND}"
                          "${BUILD}" RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(EXISTS "/usr/local/Application/Plugins/kelvane.so")
    # Take it away again, as the install recorded it, so that no later run finds it there.
    execute_process(COMMAND ${CMAKE_COMMAND} -P "${BUILD}/uninstall.cmake")
    message(FATAL_ERROR "${CASE}: the plug-in went into /usr/local:\n${out}${err}")
  endif()
  if(status EQUAL 0)
    message(FATAL_ERROR "${CASE}: the install went through:\n${out}${err}")
  endif()
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  expect_said("The install would go to /usr/local, the platform's default")
  expect_said("--prefix \"$XSI_USER_FOLDER\"")
elseif(CASE STREQUAL "ProgramFiles")
  foreach(prefix IN ITEMS "C:/Program Files/kelvane" "C:/Program Files (x86)/kelvane"
                          "c:/Program Files")
    run(fails ${CMAKE_COMMAND} "-DCMAKE_INSTALL_PREFIX=${prefix}"
        -P "${BUILD}/cmake_install.cmake")
    expect_said("The install would go to ${prefix}, the platform's default")
  endforeach()
  # (On Linux a relative folder, in the case's own.)
  file(MAKE_DIRECTORY "${WORK}/${CASE}")
  run(ok ${CMAKE_COMMAND} -E chdir "${WORK}/${CASE}" ${CMAKE_COMMAND} --install "${BUILD}"
      --prefix "C:/Program Files Mine")
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
elseif(CASE STREQUAL "InTree")
  file(MAKE_DIRECTORY "${user}")
  run(fails ${CMAKE_COMMAND} --install "${INTREE}" --prefix "${user}")
  expect_said("in-tree, against the stand-in in host/")
  expect_said("-DKELVANE_SDK_ROOT=/path/to/XSI_SDK")
  expect_said("cmake ${INTREE} -DKELVANE_INSTALL_STANDIN=ON")
  expect_listing("")
  run(fails ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${WORK}/${CASE}/staging
      -P "${INTREE}/cmake_install.cmake")
  if(EXISTS "${WORK}/${CASE}/staging/Application")
    message(FATAL_ERROR "${CASE}: the in-tree build's install script wrote a plug-in")
  endif()
  # Its package, which cpack makes, says what it holds.
  file(STRINGS "${INTREE}/CPackConfig.cmake" package REGEX "CPACK_PACKAGE_FILE_NAME")
  if(NOT package MATCHES "-standin\"")
    message(FATAL_ERROR "${CASE}: the in-tree build's package is not named -standin: ${package}")
  endif()
elseif(CASE STREQUAL "StandInTree")
  file(MAKE_DIRECTORY "${user}")
  run(ok ${CMAKE_COMMAND} "${BUILD}" -DKELVANE_INSTALL_STANDIN=OFF)
  run(fails ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E chdir "${BUILD}" cpack -G TGZ
                  RESULT_VARIABLE packed OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(refused "${said}")
  # Put back as Build left it, whatever follows.
  run(ok ${CMAKE_COMMAND} "${BUILD}" -DKELVANE_INSTALL_STANDIN=ON)
  if(NOT packed EQUAL 0)
    message(FATAL_ERROR "${CASE}: cpack failed:\n${out}${err}")
  endif()
  set(said "${refused}")
  expect_said("against the stand-in's SDK tree (it carries the mark KELVANE_STANDIN.txt)")
  expect_said("a host that loads this plug-in may crash. Nothing was written.")
  expect_said("-DKELVANE_SDK_ROOT=/path/to/XSI_SDK")
  expect_said("cmake ${BUILD} -DKELVANE_INSTALL_STANDIN=ON")
  expect_listing("")
  file(GLOB packed "${BUILD}/kelvane-*-standin.tar.gz")
  if(NOT packed)
    message(FATAL_ERROR "${CASE}: cpack made no -standin package")
  endif()
elseif(CASE STREQUAL "EveryFolder")
  set(workgroup "${WORK}/${CASE}/workgroup")
  file(MAKE_DIRECTORY "${user}/Application/Plugins" "${workgroup}")
  listing(before)
  run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
  run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${workgroup}")
  file(WRITE "${workgroup}/Application/Plugins/.notes" "the user's own\n")
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_said("Removing kelvane from ${user} ")
  expect_said("Removed ${user}/Application/Plugins/kelvane.so")
  expect_said("Removing kelvane from ${workgroup} ")
  expect_said("Removed ${workgroup}/share/")
  expect_listing("${before}")
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${workgroup}" "${workgroup}/*")
  list(SORT left)
  if(NOT left STREQUAL "Application;Application/Plugins;Application/Plugins/.notes")
    message(FATAL_ERROR "${CASE}: the workgroup folder holds ${left}, not the user's file alone")
  endif()
  run(ok ${CMAKE_COMMAND} -P "${BUILD}/uninstall.cmake")
  expect_said("Nothing to remove")
elseif(CASE STREQUAL "RelativePrefix")
  file(MAKE_DIRECTORY "${WORK}/${CASE}/home")
  run(ok ${CMAKE_COMMAND} -E chdir "${WORK}/${CASE}/home" ${CMAKE_COMMAND} --install "${BUILD}"
      --prefix relpfx)
  if(NOT EXISTS "${WORK}/${CASE}/home/relpfx/Application/Plugins/kelvane.so")
    message(FATAL_ERROR "${CASE}: the install did not go into the folder relpfx named")
  endif()
  run(ok ${CMAKE_COMMAND} --build "${BUILD}" --target uninstall)
  expect_said("Removing kelvane from ${WORK}/${CASE}/home/relpfx ")
  expect_said("Removed ${WORK}/${CASE}/home/relpfx/")
  file(GLOB left "${WORK}/${CASE}/home/*")
  if(left)
    message(FATAL_ERROR "${CASE}: uninstall left ${left}")
  endif()
elseif(CASE STREQUAL "RefusedPrefixes")
  # Each row: the prefix as the install gets it; what the refusal gives instead, or "ok" for a
  # prefix that is no mistake. A ~ the shell expanded never reaches the install, so HOME is a
  # scratch folder here, which must stay empty.
  set(home "${WORK}/${CASE}/home")
  file(MAKE_DIRECTORY "${home}" "${user}")
  set(rows
    "~/XSI_User|--prefix \"$HOME/XSI_User\""
    "~|--prefix \"$HOME\""
    "~other/XSI_User|--prefix \"<the folder, written out in full>\""
    "${user}/Application/Plugins|--prefix \"${user}\""
    "${user}/Application/Plugins/|--prefix \"${user}\""
    "${user}/application/plugins|--prefix \"${user}\""
    "Application/Plugins|--prefix \"${WORK}/${CASE}\""
    "a~/XSI_User|ok"
    "${user}/Plugins|ok"
    "${user}/Application/Plugins2|ok"
    "${user}/Application/Plugins/Old|ok")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 prefix)
    list(GET row 1 instead)
    if(instead STREQUAL "ok")
      run(ok ${CMAKE_COMMAND} -E chdir "${WORK}/${CASE}" ${CMAKE_COMMAND} --install "${BUILD}"
          --prefix "${prefix}")
      run(ok ${CMAKE_COMMAND} -P "${BUILD}/uninstall.cmake")
      expect_said("Removed ")
    else()
      run(fails ${CMAKE_COMMAND} -E chdir "${WORK}/${CASE}" ${CMAKE_COMMAND} -E env
          "HOME=${home}" ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}")
      expect_said("Nothing was written")
      expect_said("${instead}")
    endif()
    file(GLOB_RECURSE written LIST_DIRECTORIES true "${WORK}/${CASE}/*")
    list(REMOVE_ITEM written "${home}" "${user}")
    if(written)
      message(FATAL_ERROR "${CASE}: --prefix ${prefix} left ${written}")
    endif()
  endforeach()
elseif(CASE STREQUAL "NotBuilt")
  file(MAKE_DIRECTORY "${user}")
  set(plugin "${BUILD}/bin/kelvane.so")
  file(RENAME "${plugin}" "${WORK}/${CASE}/kelvane.so")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(RENAME "${WORK}/${CASE}/kelvane.so" "${plugin}")
  string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
  if(status EQUAL 0)
    message(FATAL_ERROR "${CASE}: the install went through:\n${out}${err}")
  endif()
  expect_said("${plugin} is not there")
  expect_said("Nothing was written. Build it, then install again: cmake --build ${BUILD}")
  expect_listing("")
  if(EXISTS "${BUILD}/kelvane_installed")
    message(FATAL_ERROR "${CASE}: a refused install left a record")
  endif()
elseif(CASE STREQUAL "PartWay")
  # Each row: what an earlier install left (none, or a whole install); the folder that a file
  # stands in place of, so that the install fails part-way; a file uninstall then removes.
  foreach(row IN ITEMS
      "none|share/doc/kelvane|Application/Plugins/kelvane.so"
      "whole|Application/Plugins|share/doc/kelvane/CHANGELOG.md")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 earlier)
    list(GET row 1 obstacle)
    list(GET row 2 removed)
    file(REMOVE_RECURSE "${user}")
    file(MAKE_DIRECTORY "${user}/share/doc")
    listing(before)
    if(earlier STREQUAL "whole")
      run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
      file(REMOVE_RECURSE "${user}/${obstacle}")
    endif()
    file(WRITE "${user}/${obstacle}" "a file where the install wants a folder\n")
    run(fails ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
    run(ok ${CMAKE_COMMAND} -P "${BUILD}/uninstall.cmake")
    expect_said("Removed ${user}/${removed}")
    # The file in the way is the test's: take it away, and the folders it kept.
    file(REMOVE "${user}/${obstacle}")
    if(earlier STREQUAL "whole")
      file(REMOVE_RECURSE "${user}/Application")
    endif()
    expect_listing("${before}")
  endforeach()
elseif(CASE STREQUAL "NoConfiguration")
  # Each row: the SDK root of a configuration that fails after the install.
  foreach(root IN ITEMS "" "${WORK}/${CASE}/an SDK since removed")
    file(MAKE_DIRECTORY "${user}")
    run(ok ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${user}")
    run(fails ${CMAKE_COMMAND} "${BUILD}" "-DKELVANE_SDK_ROOT=${root}")
    execute_process(COMMAND ${CMAKE_COMMAND} -P "${BUILD}/uninstall.cmake"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    # Put back as Build left it, whatever follows.
    run(ok ${CMAKE_COMMAND} "${BUILD}" "-DKELVANE_SDK_ROOT=${SDK}")
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${out} ${err}")
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${CASE}: uninstall failed (root \"${root}\"):\n${out}${err}")
    endif()
    expect_said("Removed ${user}/Application/Plugins/kelvane.so")
    expect_listing("")
  endforeach()
elseif(CASE STREQUAL "ManualRemoval")
  # The guide's block that removes kelvane by hand.
  file(READ "${SOURCE}/docs/host-guide.md" guide)
  string(REGEX MATCH "```sh\n(rm -rf \"\\$XSI_USER_FOLDER[^`]*)```" block "${guide}")
  if(NOT block)
    message(FATAL_ERROR "${CASE}: the guide has no block that removes kelvane by hand")
  endif()
  set(block "${CMAKE_MATCH_1}")
  run(ok ${CMAKE_COMMAND} -E chdir "${BUILD}" cpack -G TGZ)
  file(GLOB package "${BUILD}/kelvane-*.tar.gz")
  # Into an empty folder, and into one whose share/doc holds another's documents.
  foreach(other IN ITEMS "" "share/doc/other/README")
    file(REMOVE_RECURSE "${user}")
    file(MAKE_DIRECTORY "${user}")
    if(other)
      file(WRITE "${user}/${other}" "another's\n")
    endif()
    listing(before)
    run(ok ${CMAKE_COMMAND} -E chdir "${user}" ${CMAKE_COMMAND} -E tar xzf "${package}")
    if(NOT EXISTS "${user}/share/doc/kelvane/README.md")
      message(FATAL_ERROR "${CASE}: the package did not unpack")
    endif()
    run(ok ${CMAKE_COMMAND} -E env "XSI_USER_FOLDER=${user}" sh -c "${block}")
    # (The host's folder for plug-ins stays, as the archive brought it.)
    set(wanted ${before} Application Application/Plugins)
    list(SORT wanted)
    expect_listing("${wanted}")
  endforeach()
else()
  message(FATAL_ERROR "no such case: ${CASE}")
endif()
message(STATUS "${CASE}: as it should be")
