# The plug-in as riggers get it, installed or packed, in the layout of the host's user and
# workgroup folders:
#   Application/Plugins/kelvane.so (kelvane.dll)   where the host loads plug-ins from
#   share/doc/kelvane/README.md, LICENSE, CHANGELOG.md   the guide for the host, in a folder of
#                                                 kelvane's own that the host does not scan
# and nothing else: the folder's top stays as it was. `cmake --install` writes
# install_manifest.txt, and the target `uninstall` removes what it lists.
set(KELVANE_DOC_DIR share/doc/kelvane)
install(FILES docs/host-guide.md DESTINATION ${KELVANE_DOC_DIR} RENAME README.md COMPONENT plugin)
install(FILES LICENSE CHANGELOG.md DESTINATION ${KELVANE_DOC_DIR} COMPONENT plugin)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what the last install of this build wrote"
  VERBATIM)

set(CPACK_PACKAGE_NAME kelvane)
set(CPACK_PACKAGE_VENDOR tuv)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mirrors a skeleton chain in the XSI host, side tokens flipped")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
if(WIN32)
  set(KELVANE_PACKAGE_SYSTEM windows-x64)
  set(CPACK_GENERATOR ZIP)
else()
  string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" KELVANE_PACKAGE_SYSTEM)
  set(CPACK_GENERATOR "ZIP;TGZ")
endif()
# A plug-in built in-tree is linked against the stand-in's sicppsdk, not the host's: its package
# says so in its name, so that it is never taken for one to install.
if(NOT KELVANE_SDK_REQUIRED)
  string(APPEND KELVANE_PACKAGE_SYSTEM -standin)
endif()
set(CPACK_PACKAGE_FILE_NAME "kelvane-${PROJECT_VERSION}-${KELVANE_PACKAGE_SYSTEM}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The plug-in only: the stand-in SDK (installed only when asked for by name) is for building;
# the host brings its own.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
