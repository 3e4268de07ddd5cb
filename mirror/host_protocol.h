// What the kelvane command says to the host, by name and value, in one place: the rename-rule
// dialog, the naming rules it offers, and the host commands with the values they always get.
// Constants only (literals and numbers): loading the plug-in constructs nothing.
#pragma once

#include <xsi_decl.h>

namespace kelvane {

// ---- The command ----

// The type of a skeleton chain's root: the only object the command mirrors.
const wchar_t* const kChainRootType = L"root";
// The context attribute that carries the command's return value.
const wchar_t* const kReturnValue = L"ReturnValue";

// ---- The rename-rule dialog ----

// The preset of a custom property.
const wchar_t* const kCustomPropertyPreset = L"CustomProperty";

// The temporary custom property that carries the dialog, under the scene root, for one run.
const wchar_t* const kRuleProperty = L"Rule of Rename";
// Its one parameter, an enumeration, and the combo box that shows it.
const wchar_t* const kRuleParameter = L"EnumCtrl";
const wchar_t* const kRuleLabel = L"Choice";
const wchar_t* const kDialogTitle = L"Kelvane by TUV";

// A naming rule as the dialog offers it (an item's text, the parameter's value for it) and the
// two side tokens it passes on, in the order that sets the starting direction of the copy.
struct NamingRule {
  const wchar_t* item;
  XSI::LONG value;
  const wchar_t* fromToken;
  const wchar_t* toToken;
};
constexpr NamingRule kLeftRightRule{L"Left,Right", 4, L"Left", L"Right"};
constexpr NamingRule kUnderscoreRule{L"L_,R_", 6, L"L_", L"R_"};
// The parameter's default. A value that is not the "Left,Right" rule's means "L_,R_".
static constexpr const NamingRule& kDefaultRule = kLeftRightRule;

// ---- Host commands ----

const wchar_t* const kInspectObj = L"InspectObj";
// "InspectObj"'s mode that shows the property page as a modal dialog: the command waits for the
// user, and its value converts to true when the user cancelled.
constexpr XSI::LONG kInspectModal = 4;

const wchar_t* const kDeleteObj = L"DeleteObj";

// "DuplicateSymmetry" takes "B:" followed by the full name of the object to duplicate with its
// whole hierarchy as a mirror image, then these seven values, always the same: what they
// select is the host's.
const wchar_t* const kDuplicateSymmetry = L"DuplicateSymmetry";
const wchar_t* const kBranchPrefix = L"B:";
constexpr bool kSymmetryArgument2 = true;
constexpr XSI::LONG kSymmetryArgument3 = 1;
constexpr XSI::LONG kSymmetryArgument4 = 1;
constexpr XSI::LONG kSymmetryArgument5 = 0;
constexpr XSI::LONG kSymmetryArgument6 = 0;
constexpr XSI::LONG kSymmetryArgument7 = 0;
constexpr bool kSymmetryArgument8 = true;

}  // namespace kelvane
