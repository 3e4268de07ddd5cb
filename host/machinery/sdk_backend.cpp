// What the SDK's classes ask of the host, on the host's records: the implementation of
// machinery.h.
#include <xsihost/text.h>

#include "backend.h"
#include "names.h"
#include "representation.h"
#include "store.h"

namespace xsihost::machinery {

using XSI::CRef;
using XSI::CRefArray;
using XSI::CStatus;
using XSI::CString;
using XSI::CValue;
using XSI::LONG;
using XSI::Representation;

namespace {

// Walks every object in the property's list and returns the first Parameter whose script name
// equals `scriptName` exactly, or nullptr when none does; AddParameter relies on this to refuse a
// second parameter with the same script name.
Object* FindParameter(const Object& property, const CString& scriptName) {
  Object* found = nullptr;
  ForEachInList(property, [&](Object& p) {
    // The walk visits every child in the list, so the `found == nullptr` test is what keeps the
    // first match rather than the last.
    if (found == nullptr && p.kind == Kind::Parameter && DetailsOf(p).scriptName == scriptName)
      found = &p;
  });
  return found;
}

// Whether a parameter of `dataType` can have `defaultValue` and `range`: integers, each least
// bound at most its greatest, the suggested range inside the range, the default inside it.
bool RangeHolds(LONG dataType, const CValue& defaultValue, const ParameterRange& range) {
  // All five values must hold 32-bit integers before Representation::Long reads them; a value of
  // any other type, including an empty CValue, rejects the whole range.
  for (const CValue* value : {&defaultValue, &range.minimum, &range.maximum,
                              &range.suggestedMinimum, &range.suggestedMaximum}) {
    if (value->GetType() != CValue::siInt4)
      return false;
  }
  const LONG least = Representation::Long(range.minimum);
  const LONG greatest = Representation::Long(range.maximum);
  const LONG suggestedLeast = Representation::Long(range.suggestedMinimum);
  const LONG suggestedGreatest = Representation::Long(range.suggestedMaximum);
  const LONG value = Representation::Long(defaultValue);
  // For example, a range of 0 to 10 with a suggested range of 2 to 8 and a default of 5 holds; a
  // default of 11, or a suggested range of -1 to 8, does not. `dataType` must be the integer type
  // too.
  return dataType == CValue::siInt4 && least <= suggestedLeast &&
         suggestedLeast <= suggestedGreatest && suggestedGreatest <= greatest && least <= value &&
         value <= greatest;
}

}  // namespace

// Checks a value against the minimum and maximum that AddParameter stored for the parameter. With
// a range of 0 to 10, the value 10 is taken, 11 is refused, and a string is refused whatever it
// holds.
bool TakesValue(const Object& parameter, const CValue& value) {
  const Details& details = DetailsOf(parameter);
  if (value.GetType() != CValue::siInt4)
    return false;
  const LONG number = Representation::Long(value);
  return details.minimum <= number && number <= details.maximum;
}

HostMachinery::HostMachinery() : Machinery(theCounting) {}

HostMachinery& TheMachinery() {
  // Made on first use and never destroyed: plug-in libraries may still call while the process
  // exits.
  static HostMachinery* const machinery = new HostMachinery;
  return *machinery;
}

namespace {

// The SDK's classes work on this host from the moment the host library is loaded.
const bool theBinding = (Representation::BindMachinery(TheMachinery()), true);

}  // namespace

// True only while Find resolves the reference to a record.
bool HostMachinery::Exists(const CRef& ref) {
  return Find(ref) != nullptr;
}

// A reference that Find does not resolve gives an empty CString rather than a failure.
CString HostMachinery::NameOf(const CRef& ref) {
  const Object* o = Find(ref);
  return o != nullptr ? o->name : CString();
}

CString HostMachinery::FullNameOf(const CRef& ref) {
  const Object* o = Find(ref);
  return o != nullptr ? FullName(*o) : CString();
}

CString HostMachinery::TypeOf(const CRef& ref) {
  const Object* o = Find(ref);
  return o != nullptr ? TypeText(*o) : CString();
}

// Checks run in this order: an unresolved reference or an empty name fails, then the scene root is
// refused, and only then does the name change. A scene object goes through NameApart, which first
// drops its old name from the table and may number the new one, so "L_arm" beside another "L_arm"
// of the same model becomes "L_arm1". Other kinds take the name as given, even if it is shared.
CStatus HostMachinery::Rename(const CRef& ref, const CString& name) {
  Object* o = Find(ref);
  if (o == nullptr || name.Length() == 0)
    return CStatus::Fail;
  if (o->self == Host().sceneRoot)
    return CStatus::AccessDenied;
  if (o->kind == Kind::SceneObject)
    NameApart(*o, name);
  else
    o->name = name;
  return CStatus::OK;
}

// Makes two passes over the list. The first counts the scene-object children so that Reserve sizes
// the array once; the second adds them. Properties and other kinds in the list are skipped. A
// reference that is not a scene object gives an empty array.
CRefArray HostMachinery::ChildrenOf(const CRef& ref) {
  CRefArray children;
  if (const Object* o = FindKind(ref, Kind::SceneObject)) {
    std::size_t count = 0;
    ForEachInList(*o, [&](const Object& child) { count += child.kind == Kind::SceneObject; });
    if (count == 0)
      return children;
    Representation::Reserve(children, count);
    ForEachInList(*o, [&](const Object& child) {
      if (child.kind == Kind::SceneObject)
        children.Add(RefOf(child));
    });
  }
  return children;
}

bool HostMachinery::IsProperty(const CRef& ref) {
  return FindKind(ref, Kind::Property) != nullptr;
}

// The owner must be a scene object, otherwise the call fails. The preset must be the string
// "CustomProperty" and the name must be non-empty, otherwise the argument is invalid. The
// property's name is not kept apart from others, and the new property goes last in the owner's
// list.
CStatus HostMachinery::AddProperty(const CRef& owner, const CValue& preset, const CString& name,
                                   CRef& created) {
  Object* o = FindKind(owner, Kind::SceneObject);
  if (o == nullptr)
    return CStatus::Fail;
  if (preset.GetType() != CValue::siString || Representation::String(preset) != L"CustomProperty" ||
      name.Length() == 0) {
    return CStatus::InvalidArgument;
  }
  Object& property = Create(Kind::Property);
  property.type = TypeNumber(L"customparamset");
  property.name = name;
  Append(*o, property);
  created = RefOf(property);
  return CStatus::OK;
}

// A reference that is not a property fails. An empty script name, a script name already used in
// this property, or a range that RangeHolds refuses is an invalid argument, and in those cases
// nothing is created.
CStatus HostMachinery::AddParameter(const CRef& property, const CString& scriptName, LONG dataType,
                                    LONG capabilities, const CString& name,
                                    const CString& description, const CValue& defaultValue,
                                    const ParameterRange& range, CRef& created) {
  Object* owner = FindKind(property, Kind::Property);
  if (owner == nullptr)
    return CStatus::Fail;
  if (scriptName.Length() == 0 || FindParameter(*owner, scriptName) != nullptr ||
      !RangeHolds(dataType, defaultValue, range)) {
    return CStatus::InvalidArgument;
  }
  Object& parameter = Create(Kind::Parameter);
  parameter.type = TypeNumber(L"Parameter");
  // A parameter created without a display name is known by its script name.
  parameter.name = name.Length() != 0 ? name : scriptName;
  Details& details = DetailsOf(parameter);
  details.scriptName = scriptName;
  details.description = description;
  details.dataType = dataType;
  details.capabilities = capabilities;
  details.value = defaultValue;
  // Of the range, only the minimum and maximum are kept; TakesValue later checks values against
  // them.
  details.minimum = Representation::Long(range.minimum);
  details.maximum = Representation::Long(range.maximum);
  Append(*owner, parameter);
  created = RefOf(parameter);
  return CStatus::OK;
}

// Uses Find rather than FindKind, so the owner may be an object of any kind. A missing owner or
// parameter gives an empty CValue.
CValue HostMachinery::ParameterValueOf(const CRef& owner, const CString& scriptName) {
  const Object* o = Find(owner);
  const Object* parameter = o != nullptr ? FindParameter(*o, scriptName) : nullptr;
  return parameter != nullptr ? DetailsOf(*parameter).value : CValue();
}

// `items` alternates label and value, so an odd count is refused. For example, {"Low", 0, "High",
// 10} with a range of 0 to 10 makes two items. The control is appended only after every pair
// passes, so a bad pair leaves the property unchanged.
bool HostMachinery::AddEnumControl(const CRef& property, const CString& scriptName,
                                   const XSI::CValueArray& items, const CString& label,
                                   const CValue& style) {
  Object* owner = FindKind(property, Kind::Property);
  const Object* parameter = owner != nullptr ? FindParameter(*owner, scriptName) : nullptr;
  if (parameter == nullptr || items.GetCount() % 2 != 0)
    return false;
  DialogControl control;
  control.scriptName = scriptName;
  control.label = label;
  // A style that is not a string is ignored, and the control keeps its default style.
  if (style.GetType() == CValue::siString)
    control.style = Representation::String(style);
  for (LONG i = 0; i + 1 < items.GetCount(); i += 2) {
    const CValue& itemLabel = items[i];
    if (itemLabel.GetType() != CValue::siString || !TakesValue(*parameter, items[i + 1]))
      return false;
    control.items.push_back(DialogItem{Representation::String(itemLabel), items[i + 1]});
  }
  auto& controls = DetailsOf(*owner).controls;
  controls.push_back(std::move(control));
  return true;
}

// A negative index or one past the end gives an empty CRef. The selection holds handles, which
// MakeRef turns back into references.
CRef HostMachinery::SelectedItem(LONG index) {
  const auto& selection = Host().selection;
  if (index < 0 || static_cast<size_t>(index) >= selection.size())
    return CRef();
  return Representation::MakeRef(selection[static_cast<size_t>(index)]);
}

LONG HostMachinery::SelectionCount() {
  return static_cast<LONG>(Host().selection.size());
}

CRef HostMachinery::SceneRootRef() {
  return RefOf(SceneRootSlot());
}

// The listener is given the entry already stored in the log, after it has been added.
void HostMachinery::AppendLog(const CString& message, XSI::siSeverityType severity) {
  State& state = Host();
  state.log.push_back(LogEntry{message, severity});
  if (state.logListener)
    state.logListener(state.log.back());
}

// The call and its arguments, both as values and as ValueText, are recorded before Enter, so
// faulted and failing calls appear in commandCalls as well.
CStatus HostMachinery::ExecuteCommand(const CString& name, const XSI::CValueArray& arguments,
                                      CValue& result) {
  auto& calls = Host().commandCalls;
  calls.push_back(CommandCall{name, {}, {}});
  for (LONG i = 0; i < arguments.GetCount(); ++i) {
    calls.back().arguments.push_back(arguments[i]);
    calls.back().texts.push_back(ValueText(arguments[i]));
  }

  // When Enter returns no fault, the command runs normally and its own status is returned.
  const auto fault = Enter(*this, "Application::ExecuteCommand", Op::Change, &name);
  if (!fault)
    return RunCommand(name, arguments, result);
  switch (*fault) {
    // Clears the selection, yet still reports failure.
    case FaultMode::RefuseClearingSelection:
      Host().selection.clear();
      return CStatus::Fail;
    // Reports success without running the command, after changing the selection instead.
    case FaultMode::SucceedSelectingOther:
      SelectNextObject();
      return CStatus::OK;
    // Runs the command but discards its status and reports failure.
    case FaultMode::FailAfterRunning:
      RunCommand(name, arguments, result);
      return CStatus::Fail;
    default:
      return CStatus::Fail;
  }
}

// The source is kept as a handle in the context's details and is returned only while Find still
// resolves it, so a freed source gives an empty CRef.
CRef HostMachinery::SourceOf(const CRef& context) {
  const Object* o = FindKind(context, Kind::Context);
  if (o == nullptr)
    return CRef();
  const std::uint64_t source = DetailsOf(*o).source;
  return Find(source) != nullptr ? Representation::MakeRef(source) : CRef();
}

// Searches the attributes linearly by exact name: an existing attribute is overwritten in place,
// keeping its position, and a new one is appended.
CStatus HostMachinery::PutAttribute(const CRef& context, const CString& name, const CValue& value) {
  Object* o = FindKind(context, Kind::Context);
  if (o == nullptr)
    return CStatus::Fail;
  auto& attributes = DetailsOf(*o).attributes;
  for (auto& attribute : attributes) {
    if (attribute.first == name) {
      attribute.second = value;
      return CStatus::OK;
    }
  }
  attributes.emplace_back(name, value);
  return CStatus::OK;
}

// A missing context or a missing attribute gives an empty CValue.
CValue HostMachinery::AttributeOf(const CRef& context, const CString& name) {
  const Object* o = FindKind(context, Kind::Context);
  if (o == nullptr)
    return CValue();
  for (const auto& attribute : DetailsOf(*o).attributes) {
    if (attribute.first == name)
      return attribute.second;
  }
  return CValue();
}

CStatus HostMachinery::SetDescription(const CRef& command, const CString& description) {
  Object* o = FindKind(command, Kind::Command);
  if (o == nullptr)
    return CStatus::Fail;
  DetailsOf(*o).description = description;
  return CStatus::OK;
}

CStatus HostMachinery::SetReturnValue(const CRef& command, bool enabled) {
  Object* o = FindKind(command, Kind::Command);
  if (o == nullptr)
    return CStatus::Fail;
  DetailsOf(*o).returnValueEnabled = enabled;
  return CStatus::OK;
}

// The item is recorded twice: as a label-and-command pair in the menu's details, and as a MenuItem
// child record whose script name holds the command.
CStatus HostMachinery::AddMenuItem(const CRef& menu, const CString& label, const CString& command,
                                   CRef& item) {
  Object* o = FindKind(menu, Kind::Menu);
  if (o == nullptr)
    return CStatus::Fail;
  DetailsOf(*o).items.push_back(MenuItemInfo{label, command});
  Object& created = Create(Kind::MenuItem);
  created.name = label;
  DetailsOf(created).scriptName = command;
  Append(*o, created);
  item = RefOf(created);
  return CStatus::OK;
}

// Author and Email pick their own fields; any other value of `which` writes the url.
CStatus HostMachinery::SetRegistrarText(const CRef& registrar, RegistrarText which,
                                        const CString& text) {
  Object* o = FindKind(registrar, Kind::Registrar);
  if (o == nullptr)
    return CStatus::Fail;
  Details& details = DetailsOf(*o);
  (which == RegistrarText::Author  ? details.author
   : which == RegistrarText::Email ? details.email
                                   : details.url) = text;
  return CStatus::OK;
}

CStatus HostMachinery::SetRegistrarVersion(const CRef& registrar, LONG major, LONG minor) {
  Object* o = FindKind(registrar, Kind::Registrar);
  if (o == nullptr)
    return CStatus::Fail;
  DetailsOf(*o).major = major;
  DetailsOf(*o).minor = minor;
  return CStatus::OK;
}

// Failure is reported as an empty CRef rather than a status. The command is appended to the
// registrar's list under the given name, without going through NameApart.
CRef HostMachinery::RegisterCommand(const CRef& registrar, const CString& name,
                                    const CString& scriptName) {
  Object* o = FindKind(registrar, Kind::Registrar);
  if (o == nullptr)
    return CRef();
  Object& command = Create(Kind::Command);
  command.name = name;
  command.type = TypeNumber(L"Command");
  DetailsOf(command).scriptName = scriptName;
  Append(*o, command);
  return RefOf(command);
}

// The anchor and the display flags are stored in the menu's details.
CRef HostMachinery::RegisterMenu(const CRef& registrar, LONG anchor, const CString& name,
                                 bool displayName, bool dynamic) {
  Object* o = FindKind(registrar, Kind::Registrar);
  if (o == nullptr)
    return CRef();
  Object& menu = Create(Kind::Menu);
  menu.name = name;
  menu.type = TypeNumber(L"Menu");
  Details& details = DetailsOf(menu);
  details.anchor = anchor;
  details.displayName = displayName;
  details.dynamic = dynamic;
  Append(*o, menu);
  return RefOf(menu);
}

}  // namespace xsihost::machinery
