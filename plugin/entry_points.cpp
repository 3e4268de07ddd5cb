/*
 * Registers the kelvane command and its menu with the host when the plug-in loads, and logs the
 * plug-in's name when it unloads. The host then calls kelvane_Init to set up the command, and
 * kelvane_Menu_Init to fill the menu registered as "kelvane_Menu" with one item that runs the same
 * command.
 */
#include <xsi_application.h>
#include <xsi_command.h>
#include <xsi_context.h>
#include <xsi_decl.h>
#include <xsi_menu.h>
#include <xsi_menuitem.h>
#include <xsi_string.h>

#include "kelvane.h"
using namespace XSI;

namespace {
// The command's name, its scripting name, and its menu item's label and command.
const wchar_t* const kCommand = L"kelvane";
}  // namespace

CStatus XSILoadPlugin(PluginRegistrar& registrar) {
  registrar.PutAuthor(L"tuv");
  registrar.PutName(L"kelvanePlugin");
  registrar.PutEmail(L"");
  registrar.PutURL(L"");
  registrar.PutVersion(KELVANE_VERSION_MAJOR, KELVANE_VERSION_MINOR);
  // One literal gives both the command's name and its scripting name; kelvane_Menu_Init adds its
  // item under that same literal.
  registrar.RegisterCommand(kCommand, kCommand);
  // The host's number for the menu place the command lives in.
  constexpr LONG menuAnchor = 26;
  // The plain number is cast to the enumeration that RegisterMenu takes.
  registrar.RegisterMenu(static_cast<siMenuAnchorPoints>(menuAnchor), L"kelvane_Menu", false,
                         false);
  return CStatus::OK;
}

CStatus XSIUnloadPlugin(const PluginRegistrar& registrar) {
  const CString name = registrar.GetName();
  Application().LogMessage(name + L" has been unloaded.", siInfoMsg);
  return CStatus::OK;
}

CStatus kelvane_Init(CRef& context) {
  Context ctxt(context);
  Command command(ctxt.GetSource());
  command.PutDescription(L"");
  // Lets the command hand a return value back to its caller.
  command.EnableReturnValue(true);
  return CStatus::OK;
}

CStatus kelvane_Menu_Init(CRef& context) {
  Context ctxt(context);
  Menu menu(ctxt.GetSource());
  MenuItem item;
  menu.AddCommandItem(kCommand, kCommand, item);
  return CStatus::OK;
}
