# The steps of an install of kelvane that CMake's own rules do not take, run by the install
# script that cmake/Install.cmake writes (cmake --install, and cpack, which installs into a
# staging folder of the build). KELVANE_STEP says which:
#   RefuseStandIn  a build whose plug-in is linked against the stand-in, configured without
#                  KELVANE_INSTALL_STANDIN: stop before anything is written
#   Begin          stop before anything is written when the prefix is the platform's default
#                  (an unset folder variable gives that); note which of the prefix and
#                  KELVANE_FOLDERS (relative to it) do not exist yet
#   End            record what this install wrote, and the folders it created, in a file of
#                  KELVANE_RECORDS of its own for this prefix, for `uninstall`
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
  if(KELVANE_SDK_REQUIRED)
    set(_kelvane_which "against the stand-in's SDK tree (it carries the mark KELVANE_STANDIN.txt)")
  else()
    set(_kelvane_which "in-tree, against the stand-in in host/")
  endif()
  message(FATAL_ERROR "This build's kelvane is built ${_kelvane_which}, linked against the "
    "stand-in for the host's sicppsdk, for trying and testing: the stand-in's classes are not "
    "laid out as the host's, and a host that loads this plug-in may crash. Nothing was written. "
    "For the host, build kelvane against the host's SDK, with KELVANE_SDK_ROOT set to the SDK's "
    "folder, and install that build:\n"
    "  cmake -S . -B build-host -G Ninja -DKELVANE_SDK_ROOT=/path/to/XSI_SDK\n"
    "  cmake --build build-host\n"
    "  cmake --install build-host --prefix \"$XSI_USER_FOLDER\"\n"
    "To try the install of this one, into a scratch folder that no host reads, ask for it by "
    "name:\n"
    "  cmake ${KELVANE_BUILD} -DKELVANE_INSTALL_STANDIN=ON\n"
    "The stand-in's own SDK tree installs from the in-tree build by name: cmake --install build "
    "--component sdk --prefix <folder>")
elseif(KELVANE_STEP STREQUAL "Begin" AND NOT _kelvane_staging)
  if(_kelvane_given STREQUAL "" OR _kelvane_given STREQUAL "/usr/local"
     OR _kelvane_given MATCHES "^[A-Za-z]:/Program Files( \\(x86\\))?(/|$)")
    message(FATAL_ERROR "The install would go to ${_kelvane_given}, the platform's default, "
      "not to a folder the host loads plug-ins from; nothing was written. Give your user or "
      "workgroup folder with --prefix, and check that the variable you name it by is set in "
      "this shell (an unset one gives the default):\n"
      "  cmake --install ${KELVANE_BUILD} --prefix \"$XSI_USER_FOLDER\"")
  endif()
  set(_kelvane_created "")
  if(NOT EXISTS "${_kelvane_prefix}")
    set(_kelvane_created "${_kelvane_prefix}")
  endif()
  foreach(_kelvane_folder IN LISTS KELVANE_FOLDERS)
    if(NOT EXISTS "${_kelvane_prefix}/${_kelvane_folder}")
      list(APPEND _kelvane_created "${_kelvane_prefix}/${_kelvane_folder}")
    endif()
  endforeach()
elseif(KELVANE_STEP STREQUAL "End" AND NOT _kelvane_staging)
  # One record a folder: an install into another folder keeps the records of the earlier ones.
  string(MD5 _kelvane_key "${_kelvane_prefix}")
  set(_kelvane_record "${KELVANE_RECORDS}/${_kelvane_key}.cmake")
  # Folders an earlier install into the same folder created are still this install's to remove.
  set(KELVANE_INSTALLED_FOLDERS "")
  if(EXISTS "${_kelvane_record}")
    include("${_kelvane_record}")
  endif()
  set(_kelvane_folders ${KELVANE_INSTALLED_FOLDERS} ${_kelvane_created})
  list(REMOVE_DUPLICATES _kelvane_folders)
  # (CMake lists each file installed by its full path.)
  set(_kelvane_files ${CMAKE_INSTALL_MANIFEST_FILES})
  list(REMOVE_DUPLICATES _kelvane_files)
  file(WRITE "${_kelvane_record}"
    "# What the last install of this build into this folder wrote, for `uninstall`.\n"
    "set(KELVANE_INSTALLED_PREFIX [==[${_kelvane_prefix}]==])\n"
    "set(KELVANE_INSTALLED_FILES [==[${_kelvane_files}]==])\n"
    "set(KELVANE_INSTALLED_FOLDERS [==[${_kelvane_folders}]==])\n")
endif()
