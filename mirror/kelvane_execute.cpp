// The kelvane command: check the selection, ask for the rename rule, build the copy.
#include <xsi_application.h>
#include <xsi_context.h>
#include <xsi_customproperty.h>
#include <xsi_decl.h>
#include <xsi_model.h>
#include <xsi_parameter.h>
#include <xsi_ppgitem.h>
#include <xsi_ppglayout.h>
#include <xsi_selection.h>
#include <xsi_value.h>
#include <xsi_x3dobject.h>

#include <cfloat>

#include "host_protocol.h"
#include "kelvane.h"
#include "report.h"
#include "scene_helpers.h"
#include "scoped_deletion.h"
#include "symmetric_copy.h"

using namespace XSI;

namespace {

using kelvane::kDefaultRule;
using kelvane::kDialogTitle;
using kelvane::kLeftRightRule;
using kelvane::kRuleParameter;
using kelvane::kRuleProperty;
using kelvane::kUnderscoreRule;

// Gives the rename-rule property its "EnumCtrl" parameter and a combo box offering the two
// naming rules. False, logged, when the host refuses either.
bool DescribeRenameRule(CustomProperty& rule) {
  Parameter parameter;
  // The two rules' values are the least and the greatest.
  const LONG least = kLeftRightRule.value, greatest = kUnderscoreRule.value;
  if (!rule.AddParameter(kRuleParameter, CValue::siInt4, siPersistable, L"", L"",
                         kDefaultRule.value, least, greatest, least, greatest, parameter)
           .Succeeded()) {
    kelvane::Report(L"The host refused to add the parameter " + kelvane::Quoted(kRuleParameter) +
                    L" to " + kelvane::Quoted(kRuleProperty) + L" (AddParameter).");
    return false;
  }
  PPGLayout layout = rule.GetPPGLayout();
  CValueArray items(4);
  items[0] = kLeftRightRule.item;
  items[1] = kLeftRightRule.value;
  items[2] = kUnderscoreRule.item;
  items[3] = kUnderscoreRule.value;
  if (!layout.AddEnumControl(kRuleParameter, items, kelvane::kRuleLabel, siControlCombo)
           .IsValid()) {
    kelvane::Report(L"The host refused to add the choice " + kelvane::Quoted(kRuleParameter) +
                    L" to the page of " + kelvane::Quoted(kRuleProperty) + L" (AddEnumControl).");
    return false;
  }
  return true;
}

enum class Answer { NotShown, Cancelled, Confirmed };

// Shows the rule as a modal dialog and gives the user's answer.
Answer AskForRule(const CustomProperty& rule) {
  CValueArray arguments(5);
  arguments[0] = rule.GetRef();
  arguments[2] = kDialogTitle;
  arguments[3] = kelvane::kInspectModal;
  arguments[4] = false;
  CValue cancelled;
  if (!kelvane::ExecuteHostCommand(kelvane::kInspectObj, arguments, cancelled).Succeeded()) {
    kelvane::Report(L"The host refused to show the dialog " + kelvane::Quoted(kDialogTitle) +
                    L" (InspectObj).");
    return Answer::NotShown;
  }
  return static_cast<bool>(cancelled) ? Answer::Cancelled : Answer::Confirmed;
}

}  // namespace

CStatus kelvane_Execute(CRef& context) {
  Context ctxt(context);
  Application app;
  app.LogMessage(L"kelvane_Execute called", siInfoMsg);
  ctxt.PutAttribute(kelvane::kReturnValue, true);

  Selection selection = app.GetSelection();
  // The chain is the one checked here, whatever a host command selects later.
  const CRef root = selection[0];
  if (X3DObject(root).GetType() != kelvane::kChainRootType) {
    app.LogMessage(L"Select Root", siInfoMsg);
    return CStatus::OK;
  }

  // The property is for this run only: it leaves the scene on every path out of here.
  Model sceneRoot = app.GetActiveSceneRoot();
  CustomProperty rule;
  if (!sceneRoot.AddProperty(kelvane::kCustomPropertyPreset, false, kRuleProperty, rule)
           .Succeeded()) {
    kelvane::Report(L"The host refused to create the property " + kelvane::Quoted(kRuleProperty) +
                    L" (AddProperty).");
    kelvane::Report(kelvane::kNoCopyMade);
    return CStatus::OK;
  }
  const CString what = L"the temporary property";
  kelvane::ScopedDeletion temporary(rule.GetRef(), what,
                                    what + L" " + kelvane::Quoted(kRuleProperty));
  // Without the whole dialog the user chose nothing: no copy is made on a guess.
  const Answer answer = DescribeRenameRule(rule) ? AskForRule(rule) : Answer::NotShown;
  const bool leftRight =
      answer == Answer::Confirmed &&
      rule.GetParameterValue(kRuleParameter, DBL_MAX) == CValue(kLeftRightRule.value);
  // The property goes before the copy is made, so that the copy is the last thing the run
  // changes: a host that raises after it can no longer leave a copy behind.
  temporary.Delete();
  if (answer == Answer::NotShown) {
    kelvane::Report(kelvane::kNoCopyMade);
  } else if (answer == Answer::Cancelled) {
    app.LogMessage(L"User cancelled", siInfoMsg);
  } else {
    const kelvane::NamingRule& chosen = leftRight ? kLeftRightRule : kUnderscoreRule;
    kelvane::BuildSymmetricCopyOf(root, chosen.fromToken, chosen.toToken);
  }
  return CStatus::OK;
}
