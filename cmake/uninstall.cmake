# Removes kelvane from every folder a `cmake --install` of a build put it into, as the build
# recorded each (one file a folder in kelvane_installed/ of the build folder,
# cmake/install_steps.cmake; cpack's installs into its staging folders are not recorded): what
# the installs into that folder wrote, then the folders they created and that are now empty,
# deepest first; nothing else. The build folder holds a copy of this script beside the records,
# which needs nothing else, so that it works whatever became of the SDK or the configuration:
#   cmake -P build-host/uninstall.cmake
# The target `uninstall` runs it too, where the build still configures. RECORDS names another
# folder of records:
#   cmake -DRECORDS=build-host/kelvane_installed -P cmake/uninstall.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED RECORDS)
  set(RECORDS "${CMAKE_CURRENT_LIST_DIR}/kelvane_installed")
endif()
file(GLOB records "${RECORDS}/*.cmake")
if(NOT records)
  # A second uninstall has nothing left to do, which is no failure.
  message(STATUS "Nothing to remove: this build has installed nothing into a folder since its "
    "last uninstall (no record in ${RECORDS}).")
  return()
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
