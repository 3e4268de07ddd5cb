# KELVANE_STANDIN_AGAIN: the command that makes this build folder, configured for the host, the
# build against the stand-in again, with minihost and the tests. A build folder keeps its kind in
# its cache, so the command starts it afresh; KELVANE_SDK_REQUIRED=OFF keeps a KELVANE_SDK_ROOT of
# the environment from asking for a build for the host again.
file(RELATIVE_PATH _kelvane_binary "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
set(_kelvane_source .)
if(_kelvane_binary MATCHES "^\\.\\./" OR IS_ABSOLUTE "${_kelvane_binary}")
  set(_kelvane_source "${PROJECT_SOURCE_DIR}")
  set(_kelvane_binary "${PROJECT_BINARY_DIR}")
endif()
set(_kelvane_generator "${CMAKE_GENERATOR}")
if(_kelvane_generator MATCHES " ")
  set(_kelvane_generator "\"${_kelvane_generator}\"")
endif()
string(CONCAT KELVANE_STANDIN_AGAIN "cmake --fresh -S ${_kelvane_source} -B ${_kelvane_binary} "
  "-G ${_kelvane_generator} -DKELVANE_SDK_REQUIRED=OFF")
