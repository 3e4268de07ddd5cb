// Counting the host operations that a plug-in calls, and failing the ones a fault names.
#include <xsihost/host.h>
#include <xsihost/text.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "backend.h"
#include "representation.h"
#include "store.h"

namespace xsihost {

namespace machinery {

namespace {

// Whether `fault` names this call: the operation with or without its class, or the host command
// it runs.
bool Matches(const Fault& fault, std::string_view operation, const XSI::CString* command) {
  // An empty operation matches every call. ArmFault(k, mode) relies on this: ArmFault(3,
  // FaultMode::Refuse) fires on the third host operation of any kind.
  if (fault.operation.empty() || fault.operation == operation)
    return true;
  // A fault may name the operation without its class. A fault "GetName" matches
  // "SIObject::GetName" because the text after the last "::" is compared.
  const auto colons = operation.rfind("::");
  if (colons != std::string_view::npos && fault.operation == operation.substr(colons + 2))
    return true;
  // Only Application::ExecuteCommand passes a command name, so every other operation stops
  // matching here.
  if (command == nullptr)
    return false;
  // Host commands have ASCII names: compared unit by unit, with no text made.
  for (char byte : fault.operation) {
    // A byte of 0x80 or more means the fault's name is not plain ASCII. The unit-by-unit compare
    // below would not hold for it, so the command is converted to UTF-8 and compared whole.
    if (static_cast<unsigned char>(byte) >= 0x80)
      return ToUtf8(*command) == fault.operation;
  }
  if (command->Length() != fault.operation.size())
    return false;
  for (XSI::ULONG i = 0; i < command->Length(); ++i) {
    // Each UTF-16 unit is compared against the byte widened as unsigned, so only the exact same
    // ASCII spelling matches.
    if ((*command)[i] != static_cast<unsigned char>(fault.operation[i]))
      return false;
  }
  return true;
}

}  // namespace

// The operation count and armed flag that Enter() reads on every call. AddFault sets armed;
// ClearFaults and Reset replace the whole value, zeroing the count and disarming.
Counting theCounting;

std::optional<FaultMode> HostMachinery::EnterArmed(const char* operation, Op op,
                                                   const XSI::CString* command) {
  State& state = Host();
  const Fault* firing = nullptr;
  // Every matching fault counts the call, also when an earlier one already fires on it.
  for (auto& [fault, seen] : state.faults) {
    if (!Matches(fault, operation, command))
      continue;
    ++seen;
    // A one-shot fault with call 2 fires on the 2nd matching call only. Persistent, it fires on
    // the 2nd, 3rd, 4th and every later call. Only the first firing fault in list order is acted
    // on.
    const bool fires = seen == fault.call || (fault.persistent && seen > fault.call);
    if (fires && firing == nullptr)
      firing = &fault;
  }
  if (firing == nullptr)
    return std::nullopt;
  const FaultMode mode = firing->mode;
  // The report is recorded before a Raise fault throws, so LastFault and FiredFaults also show
  // faults that raised.
  state.fired.push_back(
      FaultReport{true, operation, command != nullptr ? ToUtf8(*command) : std::string(), mode});
  if (mode == FaultMode::Raise)
    throw HostFault(std::string("injected fault: ") + operation + " raised");
  // A query has no way to report failure. A Refuse fault on it is still recorded as fired, but the
  // call goes ahead.
  if (op == Op::Query)
    return std::nullopt;
  return mode;
}

}  // namespace machinery

using machinery::Host;
using machinery::State;

// RunCommand fails any listed name with CStatus::Fail before dispatching. A name added twice is
// simply found twice.
void RefuseCommand(const XSI::CString& name) {
  Host().refusedCommands.push_back(name);
}
void ClearRefusedCommands() {
  Host().refusedCommands.clear();
}

void AddFault(const Fault& fault) {
  // Each fault starts with zero matching calls seen. Once anything is added, armed stays true
  // until ClearFaults or Reset.
  Host().faults.emplace_back(fault, 0);
  machinery::theCounting.armed = true;
}

void ClearFaults() {
  State& state = Host();
  machinery::theCounting = machinery::Counting();
  state.faults.clear();
  state.fired.clear();
}

void ArmFault(std::uint64_t k, FaultMode mode) {
  ArmFaultOn("", k, mode);
}

void ArmFaultOn(const std::string& operation, std::uint64_t k, FaultMode mode) {
  // Replaces every fault and counter, and zeroes the operation count, before adding the one
  // non-persistent fault.
  ClearFaults();
  AddFault(Fault{operation, k, false, mode});
}

void DisarmFault() {
  ClearFaults();
}

std::vector<std::string> FaultTargets() {
  // Every operation the SDK face counts, and the host commands.
  static const char* const operations[] = {
      "Application::ExecuteCommand",
      "Application::GetActiveSceneRoot",
      "Application::GetSelection",
      "Application::LogMessage",
      "CRef::IsValid",
      "Command::EnableReturnValue",
      "Command::PutDescription",
      "Context::GetAttribute",
      "Context::GetSource",
      "Context::PutAttribute",
      "CustomProperty::AddParameter",
      "Menu::AddCommandItem",
      "PPGLayout::AddEnumControl",
      "PluginRegistrar::PutAuthor",
      "PluginRegistrar::PutEmail",
      "PluginRegistrar::PutURL",
      "PluginRegistrar::PutVersion",
      "PluginRegistrar::RegisterCommand",
      "PluginRegistrar::RegisterMenu",
      "ProjectItem::GetPPGLayout",
      "ProjectItem::GetParameterValue",
      "SIObject::GetFullName",
      "SIObject::GetName",
      "SIObject::GetType",
      "SIObject::IsValid",
      "SIObject::PutName",
      "SceneItem::AddProperty",
      "Selection::GetCount",
      "Selection::operator[]",
      "X3DObject::GetChildren",
  };
  // A std::set gives a sorted list without duplicates, which IsFaultTarget's binary_search needs.
  // Short names shared by classes, such as "IsValid", appear once.
  std::set<std::string> targets{"DuplicateSymmetry", "DeleteObj", "InspectObj"};
  for (const std::string operation : operations) {
    targets.insert(operation);
    // Each operation is listed both qualified and by its short name: "SIObject::GetName" also adds
    // "GetName".
    targets.insert(operation.substr(operation.rfind("::") + 2));
  }
  return {targets.begin(), targets.end()};
}

bool IsFaultTarget(const std::string& operation) {
  // The full target list is rebuilt on each call.
  const std::vector<std::string> targets = FaultTargets();
  return std::binary_search(targets.begin(), targets.end(), operation);
}

// A counter is a fault of a call no run reaches.
constexpr std::uint64_t kNeverFires = ~std::uint64_t{0};

void CountCalls(const std::string& operation) {
  // A counter is a Refuse fault whose call number is the largest uint64, which the seen count
  // never reaches. It counts matching calls and never fails them, though adding it arms faults, so
  // every call then goes through EnterArmed.
  AddFault(Fault{operation, kNeverFires, false, FaultMode::Refuse});
}

std::uint64_t CallsOf(const std::string& operation) {
  // Finds the first counter added for exactly this text; 0 when no counter was added. A counter
  // for "GetName" counts calls of SIObject::GetName.
  for (const auto& [fault, seen] : Host().faults) {
    if (fault.call == kNeverFires && fault.operation == operation)
      return seen;
  }
  return 0;
}

std::uint64_t OperationCount() {
  return machinery::theCounting.operations;
}
void ResetOperationCount() {
  machinery::theCounting.operations = 0;
}
FaultReport LastFault() {
  const auto& fired = Host().fired;
  // A default FaultReport when nothing has fired.
  return fired.empty() ? FaultReport() : fired.back();
}
std::vector<FaultReport> FiredFaults() {
  return Host().fired;
}

}  // namespace xsihost
