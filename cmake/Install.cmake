# The plug-in as riggers get it, installed or packed, in the layout of the host's user and
# workgroup folders:
#   Application/Plugins/kelvane.so (kelvane.dll)   where the host loads plug-ins from
#   share/doc/kelvane/README.md, LICENSE, CHANGELOG.md   the guide for the host, in a folder of
#                                                 kelvane's own that the host does not scan
# and nothing else: the folder's top stays as it was. Only a build for the host installs it: the
# in-tree build's plug-in is linked against the stand-in, and its install stops with the way to
# a build for the host. An install into the platform's default prefix stops before it writes
# anything. The target `uninstall` removes what the last install into a folder wrote and the
# folders it created (cmake/install_steps.cmake, cmake/uninstall.cmake).
set(KELVANE_PLUGIN_DIR Application/Plugins)
set(KELVANE_DOC_DIR share/doc/kelvane)
set(KELVANE_INSTALL_RECORD "${PROJECT_BINARY_DIR}/kelvane_installed.cmake")

# One install step of cmake/install_steps.cmake, in the plug-in's component.
function(kelvane_install_step step)
  install(CODE "
    set(KELVANE_STEP ${step})
    set(KELVANE_BUILD [==[${PROJECT_BINARY_DIR}]==])
    set(KELVANE_RECORD [==[${KELVANE_INSTALL_RECORD}]==])
    set(KELVANE_FOLDERS Application ${KELVANE_PLUGIN_DIR} share share/doc ${KELVANE_DOC_DIR})
    include([==[${PROJECT_SOURCE_DIR}/cmake/install_steps.cmake]==])"
    COMPONENT plugin)
endfunction()

if(NOT KELVANE_SDK_REQUIRED)
  kelvane_install_step(RefuseStandIn)
  return()
endif()
kelvane_install_step(Begin)
install(TARGETS kelvane
  LIBRARY DESTINATION ${KELVANE_PLUGIN_DIR} COMPONENT plugin
  RUNTIME DESTINATION ${KELVANE_PLUGIN_DIR} COMPONENT plugin)
install(FILES docs/host-guide.md DESTINATION ${KELVANE_DOC_DIR} RENAME README.md COMPONENT plugin)
install(FILES LICENSE CHANGELOG.md DESTINATION ${KELVANE_DOC_DIR} COMPONENT plugin)
kelvane_install_step(End)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DRECORD=${KELVANE_INSTALL_RECORD}
          -P ${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing what the last install of this build into a folder wrote"
  VERBATIM)
