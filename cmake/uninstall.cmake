# Removes kelvane from every folder a `cmake --install` of a build put it into, as the build
# recorded each (one file a folder in RECORDS, cmake/install_steps.cmake; cpack's installs into
# its staging folders are not recorded): what the last install into that folder wrote, then the
# folders that install created and that are now empty, deepest first; nothing else. Run by the
# target `uninstall`:
#   cmake --build build-host --target uninstall
cmake_minimum_required(VERSION 3.25)
file(GLOB records "${RECORDS}/*.cmake")
if(NOT records)
  message(FATAL_ERROR "Nothing to remove: this build has installed nothing into a folder since "
    "its last uninstall (no record in ${RECORDS}).")
endif()
foreach(record IN LISTS records)
  include("${record}")
  message(STATUS "Removing kelvane from ${KELVANE_INSTALLED_PREFIX}")
  foreach(file IN LISTS KELVANE_INSTALLED_FILES)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      file(REMOVE "${file}")
      message(STATUS "Removed ${file}")
    else()
      message(STATUS "Already gone: ${file}")
    endif()
  endforeach()
  # Deepest first: a folder's own folders go before it.
  list(SORT KELVANE_INSTALLED_FOLDERS ORDER DESCENDING)
  foreach(folder IN LISTS KELVANE_INSTALLED_FOLDERS)
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}" AND NOT left)
      file(REMOVE_RECURSE "${folder}")
      message(STATUS "Removed ${folder}/")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE "${RECORDS}")
