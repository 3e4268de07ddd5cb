# The reasons an install of kelvane stops before it writes anything, each with what to do
# instead (cmake/install_steps.cmake calls them; they read its variables: _kelvane_given, the
# prefix as given, _kelvane_prefix, the folder it names, and KELVANE_BUILD, KELVANE_PLUGIN_FILE,
# KELVANE_SDK_REQUIRED).

# A plug-in linked against the stand-in, whose install was not asked for by name.
function(kelvane_refuse_standin)
  if(KELVANE_SDK_REQUIRED)
    set(which "against the stand-in's SDK tree (it carries the mark KELVANE_STANDIN.txt)")
  else()
    set(which "in-tree, against the stand-in in host/")
  endif()
  message(FATAL_ERROR "This build's kelvane is built ${which}, linked against the "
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
endfunction()

# A build folder whose plug-in was never built (or was deleted, as beyond the host's era's floor).
function(kelvane_refuse_unbuilt)
  if(NOT EXISTS "${KELVANE_PLUGIN_FILE}")
    message(FATAL_ERROR "This build has no kelvane to install: ${KELVANE_PLUGIN_FILE} is not "
      "there (the build was configured, but not built since). Nothing was written. Build it, "
      "then install again:\n"
      "  cmake --build ${KELVANE_BUILD}")
  endif()
endfunction()

# A prefix that is no user or workgroup folder of the host's.
function(kelvane_refuse_prefix)
  set(install "cmake --install ${KELVANE_BUILD} --prefix")
  get_filename_component(plugin "${KELVANE_PLUGIN_FILE}" NAME)
  string(TOLOWER "${_kelvane_prefix}" lower)
  if(_kelvane_given STREQUAL "" OR _kelvane_given STREQUAL "/usr/local"
     OR _kelvane_given MATCHES "^[A-Za-z]:/Program Files( \\(x86\\))?(/|$)")
    message(FATAL_ERROR "The install would go to ${_kelvane_given}, the platform's default, "
      "not to a folder the host loads plug-ins from; nothing was written. Give your user or "
      "workgroup folder with --prefix, and check that the variable you name it by is set in "
      "this shell (an unset one gives the default):\n"
      "  ${install} \"$XSI_USER_FOLDER\"")
  elseif(_kelvane_given MATCHES "^~")
    # The shell expands ~ only at the start of a word outside quotes; what CMake makes of one
    # is no folder to rely on.
    set(instead "<the folder, written out in full>")
    if(_kelvane_given MATCHES "^~(/.*)?$")
      set(instead "$HOME${CMAKE_MATCH_1}")
    endif()
    message(FATAL_ERROR "--prefix is \"${_kelvane_given}\", with the ~ as it was typed: the "
      "shell does not expand ~ inside quotes, and the install would not go to the folder you "
      "meant. Nothing was written. Name the home folder as $HOME, which the shell expands "
      "inside double quotes too:\n"
      "  ${install} \"${instead}\"")
  elseif(lower MATCHES "^(.*)/application/plugins$")
    # (The folder as a full path ends in no slash, and names a relative prefix in full.)
    string(LENGTH "${CMAKE_MATCH_1}" length)
    string(SUBSTRING "${_kelvane_prefix}" 0 ${length} folder)
    if(folder STREQUAL "")
      set(folder "/")
    endif()
    message(FATAL_ERROR "The install would put the plug-in into "
      "${_kelvane_prefix}/Application/Plugins/${plugin}, where the host does not look: "
      "--prefix names the plug-ins folder itself, and the install puts Application/Plugins "
      "under it. Nothing was written. Give the user or workgroup folder that holds "
      "Application/Plugins:\n"
      "  ${install} \"${folder}\"")
  endif()
endfunction()
