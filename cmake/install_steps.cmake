# The steps of an install of kelvane that CMake's own rules do not take, run by the install
# script that cmake/Install.cmake writes (cmake --install, and cpack, which installs into a
# staging folder of the build). KELVANE_STEP says which:
#   RefuseStandIn  a build whose plug-in is linked against the stand-in, configured without
#                  KELVANE_INSTALL_STANDIN: stop before anything is written
#   Begin          stop before anything is written when the plug-in is not built
#                  (KELVANE_PLUGIN_FILE), or when the prefix is a folder the host does not load
#                  plug-ins from (the platform's default, which an unset folder variable gives;
#                  a ~ the shell left alone inside quotes; the plug-ins folder itself); note
#                  which of the prefix and KELVANE_FOLDERS (relative to it) do not exist yet,
#                  and record them before the first file is written
#   Record         record what this install has written so far, and the folders it created, in
#                  a file of KELVANE_RECORDS of its own for this prefix, for `uninstall`: after
#                  each rule, so that an install that fails part-way leaves its record too
# An install into a staging folder (cpack's, or one under DESTDIR) is no install into a folder
# of the host's: it is neither refused for its prefix nor recorded; cpack's is not refused for
# the stand-in either (its package is named -standin). A relative prefix is the folder it names
# from where the install runs, and is recorded as that folder.

set(_kelvane_given "${CMAKE_INSTALL_PREFIX}")
string(FIND "${_kelvane_given}/" "${KELVANE_BUILD}/_CPack_Packages/" _kelvane_at)
set(_kelvane_cpack FALSE)
if(_kelvane_at EQUAL 0)
  set(_kelvane_cpack TRUE)
endif()
set(_kelvane_staging ${_kelvane_cpack})
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  set(_kelvane_staging TRUE)
endif()
# (In an install script, a relative path is taken from the folder the install runs in.)
get_filename_component(_kelvane_prefix "${_kelvane_given}" ABSOLUTE)

if(KELVANE_STEP STREQUAL "RefuseStandIn" AND NOT _kelvane_cpack)
  include("${CMAKE_CURRENT_LIST_DIR}/install_refusals.cmake")
  kelvane_refuse_standin()
elseif(KELVANE_STEP STREQUAL "Begin")
  include("${CMAKE_CURRENT_LIST_DIR}/install_refusals.cmake")
  kelvane_refuse_unbuilt()
  if(NOT _kelvane_staging)
    kelvane_refuse_prefix()
  endif()
  # The prefix and each folder above it that is not there: the install makes them all.
  set(_kelvane_created "")
  set(_kelvane_folder "${_kelvane_prefix}")
  set(_kelvane_above "")
  while(NOT EXISTS "${_kelvane_folder}" AND NOT _kelvane_folder STREQUAL _kelvane_above)
    list(APPEND _kelvane_created "${_kelvane_folder}")
    set(_kelvane_above "${_kelvane_folder}")
    get_filename_component(_kelvane_folder "${_kelvane_folder}" DIRECTORY)
  endwhile()
  foreach(_kelvane_folder IN LISTS KELVANE_FOLDERS)
    if(NOT EXISTS "${_kelvane_prefix}/${_kelvane_folder}")
      list(APPEND _kelvane_created "${_kelvane_prefix}/${_kelvane_folder}")
    endif()
  endforeach()
endif()

if(KELVANE_STEP MATCHES "^(Begin|Record)$" AND NOT _kelvane_staging)
  # One record a folder: an install into another folder keeps the records of the earlier ones.
  string(MD5 _kelvane_key "${_kelvane_prefix}")
  set(_kelvane_record "${KELVANE_RECORDS}/${_kelvane_key}.cmake")
  # What an earlier install into the same folder wrote and created is still this build's to
  # remove.
  set(KELVANE_INSTALLED_FILES "")
  set(KELVANE_INSTALLED_FOLDERS "")
  if(EXISTS "${_kelvane_record}")
    include("${_kelvane_record}")
  endif()
  set(_kelvane_folders ${KELVANE_INSTALLED_FOLDERS} ${_kelvane_created})
  list(REMOVE_DUPLICATES _kelvane_folders)
  # (CMake lists each file installed by its full path.)
  set(_kelvane_files ${KELVANE_INSTALLED_FILES} ${CMAKE_INSTALL_MANIFEST_FILES})
  list(REMOVE_DUPLICATES _kelvane_files)
  file(WRITE "${_kelvane_record}"
    "# What the installs of this build into this folder wrote, for `uninstall`.\n"
    "set(KELVANE_INSTALLED_PREFIX [==[${_kelvane_prefix}]==])\n"
    "set(KELVANE_INSTALLED_FILES [==[${_kelvane_files}]==])\n"
    "set(KELVANE_INSTALLED_FOLDERS [==[${_kelvane_folders}]==])\n")
endif()
