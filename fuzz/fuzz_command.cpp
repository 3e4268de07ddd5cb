// The whole command on fuzzed scenes, selections, answers and host faults. After every run the
// scene must be exactly what the reference model of the command says: the mirrored copy for a
// run that completes, the scene as it was for one that does not, plus only what the log says
// the host would not undo.
//
// Input: six control bytes, then a scene file. Byte 0 picks the selected object (an index into
// the scene's objects; 255: nothing selected), byte 1 the answer (cancel, "Left,Right",
// "L_,R_", or the default). Byte 3 is the operation number k of a fault (0: no fault), byte 2
// says how it fails: bit 0 refuse (else raise); bit 1 persistent (that call and every later
// one); bits 2-3 which operations count (every one, PutName, ExecuteCommand, GetName); bit 4 a
// second fault of the other mode, on the operation (bits 5-7) + 1 calls later. Byte 4, where not
// 0, renames about half the objects before the run after the names a run is most easily caught
// out by (Twist): another object's name for the other side, or followed by the temporary
// suffix's text, a host's number or a variant of the suffix. Byte 5 picks the host's way of
// naming (bits 0-3, kelvane_test::Ways()), how the first fault goes wrong where it hits a host
// command (bits 4-5: as byte 2 says, clear-selection, select-other, after-running), whether the
// second fault hits the next kind of operation instead of the same (bit 6: a rename refused, then
// reads raising), and whether it goes on from its call (bit 7).
#include <xsi_siobject.h>
#include <xsihost/text.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "kelvane.h"
#include "reference_model.h"
#include "scene_format.h"
#include "scene_host.h"
#include "scene_invariants.h"

namespace {

// `name` for the other side: its first "L_", "R_", "Left" or "Right" exchanged for its pair.
std::string OtherSide(std::string name) {
  static const char* const pairs[][2] = {
      {"L_", "R_"}, {"R_", "L_"}, {"Left", "Right"}, {"Right", "Left"}};
  for (const auto& pair : pairs) {
    const std::size_t at = name.find(pair[0]);
    if (at != std::string::npos)
      return name.replace(at, std::string(pair[0]).size(), pair[1]);
  }
  return name;
}

// Renames some of `refs` after `twist`: each object by a choice of its own, from the name of
// another object of the scene. The host numbers a name another object of the model holds.
void Twist(const std::vector<XSI::CRef>& refs, unsigned twist) {
  const char* const tails[] = {"rename_temp_suffix", "rename_temp_suffix1", "rename_temp_suffix2",
                               "rename_temp_suffix_2_", "1"};
  for (std::size_t i = 0; i < refs.size(); ++i) {
    const unsigned choice = (twist * 7 + static_cast<unsigned>(i) * 13) % 11;
    if (choice >= 6)
      continue;
    const std::string other =
        xsihost::ToUtf8(xsihost::NameOf(refs[(i + 1 + twist / 16) % refs.size()]));
    const std::string name = choice == 0 ? OtherSide(other) : other + tails[choice - 1];
    XSI::SIObject(refs[i]).PutName(xsihost::Str(name));
  }
}

void Fail(const std::string& failures) {
  std::fprintf(stderr, "scene damaged:%s\n", failures.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6)
    return 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 6), size - 6);
  const kelvane_test::Way& way =
      kelvane_test::Ways()[(data[5] & 15u) % kelvane_test::Ways().size()];
  kelvane_test::UseWay(way);
  // The scene goes into the host as it is read; a scene of more than 200 lines is passed over.
  std::vector<XSI::CRef> refs;
  std::string error;
  const bool built = minihost::ReadSceneIntoHost(
      text, "fuzz", [&](const minihost::SceneLine&, const XSI::CRef& ref) { refs.push_back(ref); },
      error);
  if (!built || refs.size() > 200) {
    xsihost::Reset();
    return 0;
  }
  xsihost::SetCopyNumber(way.copyTail);

  if (data[4] != 0)
    Twist(refs, data[4]);
  XSI::CRef selected;
  if (data[0] != 255 && !refs.empty())
    selected = refs[data[0] % refs.size()];
  xsihost::Select({selected});
  std::optional<XSI::LONG> rule;
  switch (data[1] % 4) {
    case 0:
      xsihost::SetDialogResponder(
          [](const xsihost::DialogRequest&) { return xsihost::DialogAnswer::Cancel; });
      break;
    case 1:
    case 2: {
      const XSI::LONG value = data[1] % 4 == 1 ? 4 : 6;
      rule = value;
      xsihost::SetDialogResponder([value](const xsihost::DialogRequest& request) {
        xsihost::SetParameterValue(request.property, L"EnumCtrl", value);
        return xsihost::DialogAnswer::Confirm;
      });
      break;
    }
    default:
      rule = 4;  // no responder: the default item is confirmed
      break;
  }

  const kelvane_model::Node before = kelvane_model::Capture();

  const std::uint64_t k = data[3];
  const unsigned how = data[2];
  const char* const kinds[] = {"", "PutName", "ExecuteCommand", "GetName"};
  const xsihost::FaultMode commandModes[] = {xsihost::FaultMode::RefuseClearingSelection,
                                             xsihost::FaultMode::SucceedSelectingOther,
                                             xsihost::FaultMode::FailAfterRunning};
  const unsigned commandMode = (data[5] >> 4) & 3;
  auto mode = (how & 1) != 0 ? xsihost::FaultMode::Refuse : xsihost::FaultMode::Raise;
  const auto other = (how & 1) != 0 ? xsihost::FaultMode::Raise : xsihost::FaultMode::Refuse;
  if (commandMode != 0)
    mode = commandModes[commandMode - 1];
  const unsigned kind = (how >> 2) & 3;
  xsihost::ClearFaults();
  if (k != 0) {
    xsihost::AddFault({kinds[kind], k, (how & 2) != 0, mode});
    if ((how & 16) != 0) {
      const unsigned secondKind = (data[5] & 64) != 0 ? (kind + 1) % 4 : kind;
      xsihost::AddFault({kinds[secondKind], k + 1 + (how >> 5), (data[5] & 128) != 0, other});
    }
  }

  XSI::CRef context = xsihost::CreateContext(XSI::CRef());
  bool raised = false;
  try {
    kelvane_Execute(context);
  } catch (const xsihost::HostFault&) {
    raised = true;
  }
  xsihost::Destroy(context);
  const std::vector<xsihost::FaultReport> fired = xsihost::FiredFaults();
  xsihost::ClearFaults();

  bool raise = false;
  bool logFaulted = false;
  for (const xsihost::FaultReport& f : fired) {
    raise = raise || f.mode == xsihost::FaultMode::Raise;
    logFaulted = logFaulted || f.operation == "Application::LogMessage";
  }
  if (raised != raise)
    Fail(raised ? "\n  a run raised without a raising host" : "\n  a host raise was swallowed");

  const kelvane_model::Run run{xsihost::ObjectId(selected), rule, fired};
  const kelvane_model::Prediction prediction = kelvane_model::Predict(before, run);
  const std::string failures = kelvane_model::Compare(prediction.scene, before, run, !logFaulted);
  if (!failures.empty())
    Fail(failures);
  // The scene goes with the run: what it allocated is freed within it, so libFuzzer's leak
  // check has nothing to chase (it runs an input again whenever more was allocated than freed),
  // and whatever the host still holds after a Reset is a real leak.
  xsihost::Reset();
  return 0;
}
