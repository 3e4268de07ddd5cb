#include "symmetric_copy.h"

#include <xsi_application.h>
#include <xsi_ref.h>
#include <xsi_selection.h>
#include <xsi_siobject.h>
#include <xsi_status.h>
#include <xsi_value.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "copy_name.h"
#include "host_protocol.h"
#include "report.h"
#include "scene_helpers.h"
#include "scoped_deletion.h"
#include "side_token.h"
#include "source_names.h"
#include "wide_text.h"

namespace kelvane {

using namespace XSI;

namespace {

// (A literal, not a host string: loading the plug-in constructs nothing.)
const wchar_t* const kCopy = L"the mirrored copy";

// The hierarchy of `root` in the order of CollectDescendants, with the root itself last.
CRefArray HierarchyOf(const CRef& root) {
  CRefArray objects = CollectDescendants(root);
  objects.Add(root);
  return objects;
}

bool IsOneOf(const CRef& object, const CRefArray& objects) {
  const LONG count = objects.GetCount();
  for (LONG i = 0; i < count; ++i) {
    if (objects[i] == object)
      return true;
  }
  return false;
}

// The chain being mirrored: its objects (the root last), the root's full name and own name as
// the user knows them, and the suffix the run gives their names while the host duplicates them.
struct Chain {
  const CRefArray& sources;
  const CString& rootName;
  const CString& suffix;
  const CString& rootOwnName;
};

// Whether `name` is that of a copy the host made of the object named `sourceName` while it
// carried `suffix`: `sourceName`, the suffix and the host's number.
bool IsCopyName(const CString& name, const CString& sourceName, const WideText& suffix) {
  const WideText units(name);
  const std::size_t known = KnownLength(units, suffix);
  if (known == units.Size() || known != sourceName.Length())
    return false;
  for (std::size_t i = 0; i < known; ++i) {
    if (units.Data()[i] != static_cast<wchar_t>(sourceName[static_cast<ULONG>(i)]))
      return false;
  }
  return true;
}

// What "DuplicateSymmetry" left selected, if it is the copy of the source root: an object that
// is none of the sources, named after the suffixed root. Anything else the host left selected
// (the source root, another object, nothing) is no copy, and renaming it would rename the
// user's own objects; then the reference is invalid.
CRef SelectedCopy(const Selection& selection, const Chain& chain) {
  const CRef candidate = selection[0];
  if (IsOneOf(candidate, chain.sources) ||
      !IsCopyName(SIObject(candidate).GetName(), chain.rootOwnName, WideText(chain.suffix))) {
    return CRef();
  }
  return candidate;
}

// After the host raised while the copy was looked for: looks once more and deletes the copy it
// finds, so that it leaves the scene with the rest of the run. Raises nothing.
void DeleteCopyAfterRaise(const Selection& selection, const Chain& chain) noexcept {
  try {
    const CRef copy = SelectedCopy(selection, chain);
    if (SIObject(copy).IsValid()) {
      // Leaving this scope deletes it, or logs that the host would not.
      ScopedDeletion leftOver(copy, kCopy, CString(kCopy) + L" of " + Quoted(chain.rootName));
    }
  } catch (...) {
    ReportQuietly(L"The host failed before the mirrored copy of " + Quoted(chain.rootName) +
                  L" could be found: if there is one, delete it by hand.");
  }
}

// Duplicates the chain of `sources` (the root last, known by the full name `rootName`) with the
// run's suffix on every source name, and gives the sources their exact names back. True with
// `suffix` set, and `copyRoot` set and held by `copy`, when the host made the copy; otherwise
// false, with the scene as it was and the log saying why (and what the host would not undo).
// The sources' old names are dropped on return: a chain can hold a million.
bool DuplicateUnderSuffix(const Selection& selection, const CRefArray& sources,
                          const CString& rootName, CString& suffix, ScopedDeletion& copy,
                          CRef& copyRoot) {
  SourceNames sourceNames(sources);
  suffix = RunSuffix(sourceNames.Names());
  const Chain chain{sources, rootName, suffix, sourceNames.Names().back()};
  if (!sourceNames.AppendSuffix(chain.suffix)) {
    sourceNames.Restore();
    Report(kNoCopyMade);
    return false;
  }
  const CString target = SIObject(chain.sources[chain.sources.GetCount() - 1]).GetFullName();
  CStatus duplicated;
  RunHostCommand(kDuplicateSymmetry, kBranchPrefix + target, kSymmetryArgument2, kSymmetryArgument3,
                 kSymmetryArgument4, kSymmetryArgument5, kSymmetryArgument6, kSymmetryArgument7,
                 kSymmetryArgument8, &duplicated);
  bool madeCopy = false;
  try {
    copyRoot = SelectedCopy(selection, chain);
    madeCopy = SIObject(copyRoot).IsValid();
  } catch (...) {
    DeleteCopyAfterRaise(selection, chain);
    throw;
  }
  if (madeCopy)
    copy.Hold(copyRoot);
  const bool restored = sourceNames.Restore();

  if (!duplicated.Succeeded() || !madeCopy) {
    // The root is named as it is now: with the suffix still, where the host kept it.
    const CString root = restored
                             ? chain.rootName
                             : SIObject(chain.sources[chain.sources.GetCount() - 1]).GetFullName();
    Report(!duplicated.Succeeded()
               ? L"The host refused to duplicate " + Quoted(root) + L" (DuplicateSymmetry)."
               : L"DuplicateSymmetry left no mirrored copy of " + Quoted(root) + L" selected.");
  }
  if (!duplicated.Succeeded() || !madeCopy || !restored) {
    if (!copy.Holds() || copy.Delete())
      Report(kNoCopyMade);
    return false;
  }
  return true;
}

// A copy that the host named apart from the name the rule gives it.
struct Numbered {
  LONG index;
  CString wanted;
};

// Names each copy of `copies` once, straight from what the run gave it to the name the rule
// gives its source: the tokens are judged and flipped in the source's name, read off by
// position. Each name is read back; the copies the host numbered (another object of the model
// holds the name) go to `numbered`. False at the first rename the host refuses (logged).
bool RenameCopies(const CRefArray& copies, const CString& suffix, const CString& fromToken,
                  const CString& toToken, std::vector<Numbered>& numbered) {
  // The tokens are taken apart once for the whole copy; the two trade places whenever a copy's
  // name holds the second, and stay traded for the copies after it.
  const SideToken first(fromToken);
  const SideToken second(toToken);
  const SideToken* from = &first;
  const SideToken* to = &second;
  const WideText suffixUnits(suffix);
  const LONG count = copies.GetCount();
  for (LONG i = 0; i < count; ++i) {
    SIObject object(copies[i]);
    const CString name = object.GetName();
    const WideText units(name);
    WideText known;
    known.Append(units.Data(), KnownLength(units, suffixUnits));
    if (to->CountsIn(known, known.Size()))
      std::swap(from, to);
    const CString wanted = from->ReplacedIn(known, known.Size(), *to);
    if (!Rename(CValue(copies[i]), name, wanted))
      return false;
    if (object.GetName() != wanted)
      numbered.push_back(Numbered{i, wanted});
  }
  return true;
}

// One line for each copy the host numbered, by the full name it has now. Every name is read
// before the first line is written, so that a host that raises on a read leaves no line about a
// copy that the undoing then deletes.
void ReportNumbered(const CRefArray& copies, const std::vector<Numbered>& numbered) {
  std::vector<CString> lines;
  lines.reserve(numbered.size());
  for (const Numbered& copy : numbered) {
    lines.push_back(L"The mirrored copy " + Quoted(SIObject(copies[copy.index]).GetFullName()) +
                    L" could not be named " + Quoted(copy.wanted) +
                    L": another object of its model has that name.");
  }
  for (const CString& line : lines)
    Report(line);
}

}  // namespace

bool BuildSymmetricCopy(CString fromToken, CString toToken) {
  Application app;
  Selection selection = app.GetSelection();
  const CRef sourceRoot = selection[0];
  const CRefArray sources = HierarchyOf(sourceRoot);

  // The user knows the chain by the root's name without the suffix.
  const CString rootName = SIObject(sourceRoot).GetFullName();
  // The copy, once there is one, leaves the scene again unless every step below succeeds.
  ScopedDeletion copy(kCopy, CString(kCopy) + L" of " + Quoted(rootName));
  CString suffix;
  CRef copyRoot;
  if (!DuplicateUnderSuffix(selection, sources, rootName, suffix, copy, copyRoot))
    return false;
  const CRefArray copies = HierarchyOf(copyRoot);
  std::vector<Numbered> numbered;
  if (!RenameCopies(copies, suffix, fromToken, toToken, numbered)) {
    if (copy.Delete())
      Report(kNoCopyMade);
    return false;
  }
  ReportNumbered(copies, numbered);
  copy.Keep();
  return true;
}

}  // namespace kelvane
