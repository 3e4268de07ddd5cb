# The steps of an install of kelvane that CMake's own rules do not take, run by the install
# script that cmake/Install.cmake writes (cmake --install, and cpack, which installs into a
# staging folder of the build). KELVANE_STEP says which:
#   RefuseStandIn  the in-tree build: its plug-in is linked against the stand-in and never goes
#                  into a host's folder
#   Begin          stop before anything is written when the prefix is the platform's default
#                  (an unset folder variable gives that); note which of KELVANE_FOLDERS (relative
#                  to the prefix) do not exist yet
#   End            record what this install wrote, and the folders it created, in
#                  KELVANE_RECORD, for `uninstall`
# An install into a staging folder (cpack's, or one under DESTDIR) is no install into a folder
# of the host's: it is neither refused for its prefix nor recorded.

set(_kelvane_prefix "${CMAKE_INSTALL_PREFIX}")
string(FIND "${_kelvane_prefix}/" "${KELVANE_BUILD}/_CPack_Packages/" _kelvane_at)
set(_kelvane_staging FALSE)
if(_kelvane_at EQUAL 0 OR NOT "$ENV{DESTDIR}" STREQUAL "")
  set(_kelvane_staging TRUE)
endif()

if(KELVANE_STEP STREQUAL "RefuseStandIn")
  message(FATAL_ERROR "This build's kelvane is linked against the stand-in for the host's SDK "
    "(host/), for trying and testing: it is never installed where a host loads plug-ins. Build "
    "kelvane for the host against its SDK, with KELVANE_SDK_ROOT set to the SDK's folder, and "
    "install that build:\n"
    "  cmake -S . -B build-host -G Ninja -DKELVANE_SDK_ROOT=/path/to/XSI_SDK\n"
    "  cmake --build build-host\n"
    "  cmake --install build-host --prefix \"$XSI_USER_FOLDER\"\n"
    "The stand-in's own SDK tree installs from here by name: cmake --install ${KELVANE_BUILD} "
    "--component sdk --prefix <folder>")
elseif(KELVANE_STEP STREQUAL "Begin" AND NOT _kelvane_staging)
  if(_kelvane_prefix STREQUAL "" OR _kelvane_prefix STREQUAL "/usr/local"
     OR _kelvane_prefix MATCHES "^[A-Za-z]:/Program Files( \\(x86\\))?(/|$)")
    message(FATAL_ERROR "The install would go to ${_kelvane_prefix}, the platform's default, "
      "not to a folder the host loads plug-ins from; nothing was written. Give your user or "
      "workgroup folder with --prefix, and check that the variable you name it by is set in "
      "this shell (an unset one gives the default):\n"
      "  cmake --install ${KELVANE_BUILD} --prefix \"$XSI_USER_FOLDER\"")
  endif()
  set(_kelvane_created "")
  foreach(_kelvane_folder IN LISTS KELVANE_FOLDERS)
    if(NOT EXISTS "${_kelvane_prefix}/${_kelvane_folder}")
      list(APPEND _kelvane_created "${_kelvane_prefix}/${_kelvane_folder}")
    endif()
  endforeach()
elseif(KELVANE_STEP STREQUAL "End" AND NOT _kelvane_staging)
  # Folders an earlier install into the same folder created are still this install's to remove.
  set(_kelvane_earlier_folders "")
  if(EXISTS "${KELVANE_RECORD}")
    include("${KELVANE_RECORD}")
    if(KELVANE_INSTALLED_PREFIX STREQUAL _kelvane_prefix)
      set(_kelvane_earlier_folders ${KELVANE_INSTALLED_FOLDERS})
    endif()
  endif()
  set(_kelvane_folders ${_kelvane_earlier_folders} ${_kelvane_created})
  list(REMOVE_DUPLICATES _kelvane_folders)
  set(_kelvane_files ${CMAKE_INSTALL_MANIFEST_FILES})
  list(REMOVE_DUPLICATES _kelvane_files)
  file(WRITE "${KELVANE_RECORD}"
    "# What the last install of this build into a folder wrote, for `uninstall`.\n"
    "set(KELVANE_INSTALLED_PREFIX [==[${_kelvane_prefix}]==])\n"
    "set(KELVANE_INSTALLED_FILES [==[${_kelvane_files}]==])\n"
    "set(KELVANE_INSTALLED_FOLDERS [==[${_kelvane_folders}]==])\n")
endif()
