# The package: the plug-in in the layout of its install (cmake/Install.cmake), as an archive to
# unpack in a user or workgroup folder.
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
# A plug-in linked against the stand-in's sicppsdk, not the host's, says so in its package's
# name, so that it is never taken for one to hand to a team: built in-tree (whose install stops
# unless asked for by name, while cpack in build/ packs it all the same), or against the
# stand-in installed as an SDK tree, which carries a mark.
if(NOT KELVANE_SDK_REQUIRED OR XSISDK_IS_STANDIN)
  string(APPEND KELVANE_PACKAGE_SYSTEM -standin)
endif()
set(CPACK_PACKAGE_FILE_NAME "kelvane-${PROJECT_VERSION}-${KELVANE_PACKAGE_SYSTEM}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The plug-in only: the stand-in SDK (installed only when asked for by name) is for building;
# the host brings its own.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
