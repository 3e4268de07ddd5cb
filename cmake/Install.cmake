# The plug-in as riggers get it, installed or packed, in the layout of the host's user and
# workgroup folders:
#   Application/Plugins/kelvane.so (kelvane.dll)   where the host loads plug-ins from
#   share/doc/kelvane/README.md, LICENSE, CHANGELOG.md   the guide for the host, in a folder of
#                                                 kelvane's own that the host does not scan
# and, of the folder's top, only share/ where it was not there. A plug-in linked against the
# stand-in (the in-tree build, or one against the stand-in's SDK tree, which carries a mark) is
# installed only when the configuration asks for it by name, -DKELVANE_INSTALL_STANDIN=ON (a
# trial, into a scratch folder); otherwise its install stops with the reason and the way to a
# build for the host. cpack's staging is no install and packs it either way, named -standin. An
# install of a plug-in not built, or into a folder the host does not load plug-ins from, stops
# before it writes anything. `cmake -P <build>/uninstall.cmake`, and the target `uninstall`,
# remove what the installs of this build wrote, from every folder, and the folders they created
# (cmake/install_steps.cmake, cmake/uninstall.cmake): the script in the build folder needs
# nothing but the records beside it, so it works where the build no longer configures.
set(KELVANE_PLUGIN_DIR Application/Plugins)
set(KELVANE_DOC_DIR share/doc/kelvane)
set(KELVANE_INSTALL_RECORDS "${PROJECT_BINARY_DIR}/kelvane_installed")
set(KELVANE_STANDIN OFF)
if(NOT KELVANE_SDK_REQUIRED OR XSISDK_IS_STANDIN)
  set(KELVANE_STANDIN ON)
endif()
option(KELVANE_INSTALL_STANDIN
  "Let the install put a plug-in linked against the stand-in into a folder (a trial)" OFF)

# One install step of cmake/install_steps.cmake, in the plug-in's component.
function(kelvane_install_step step)
  install(CODE "
    set(KELVANE_STEP ${step})
    set(KELVANE_BUILD [==[${PROJECT_BINARY_DIR}]==])
    set(KELVANE_RECORDS [==[${KELVANE_INSTALL_RECORDS}]==])
    set(KELVANE_SDK_REQUIRED ${KELVANE_SDK_REQUIRED})
    set(KELVANE_PLUGIN_FILE [==[$<TARGET_FILE:kelvane>]==])
    set(KELVANE_FOLDERS Application ${KELVANE_PLUGIN_DIR} share share/doc ${KELVANE_DOC_DIR})
    include([==[${PROJECT_SOURCE_DIR}/cmake/install_steps.cmake]==])"
    COMPONENT plugin)
endfunction()

if(KELVANE_STANDIN AND NOT KELVANE_INSTALL_STANDIN)
  kelvane_install_step(RefuseStandIn)
endif()
kelvane_install_step(Begin)
install(TARGETS kelvane
  LIBRARY DESTINATION ${KELVANE_PLUGIN_DIR} COMPONENT plugin
  RUNTIME DESTINATION ${KELVANE_PLUGIN_DIR} COMPONENT plugin)
kelvane_install_step(Record)
install(FILES docs/host-guide.md DESTINATION ${KELVANE_DOC_DIR} RENAME README.md COMPONENT plugin)
kelvane_install_step(Record)
install(FILES LICENSE CHANGELOG.md DESTINATION ${KELVANE_DOC_DIR} COMPONENT plugin)
kelvane_install_step(Record)
# The uninstall script beside the records it reads.
configure_file(cmake/uninstall.cmake ${PROJECT_BINARY_DIR}/uninstall.cmake COPYONLY)
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -P ${PROJECT_BINARY_DIR}/uninstall.cmake
  COMMENT "Removing kelvane from every folder this build installed it into"
  VERBATIM)
