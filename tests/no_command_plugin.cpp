// A plug-in that loads and registers nothing: a host finds no command of it to run.
#include <xsi_pluginregistrar.h>
#include <xsi_status.h>

#if defined(_WIN32)
#define NO_COMMAND_EXPORT extern "C" __declspec(dllexport)
#else
#define NO_COMMAND_EXPORT extern "C" __attribute__((visibility("default")))
#endif

#if defined(__clang__)
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

NO_COMMAND_EXPORT XSI::CStatus XSILoadPlugin(XSI::PluginRegistrar&) {
  return XSI::CStatus::OK;
}
