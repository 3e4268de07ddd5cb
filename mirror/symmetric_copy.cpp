#include "symmetric_copy.h"

#include <xsi_application.h>
#include <xsi_ref.h>
#include <xsi_selection.h>
#include <xsi_siobject.h>
#include <xsi_status.h>
#include <xsi_value.h>
#include <xsi_x3dobject.h>

#include <vector>

#include "copy_name.h"
#include "copy_renaming.h"
#include "host_protocol.h"
#include "new_objects.h"
#include "report.h"
#include "scene_helpers.h"
#include "scoped_deletion.h"
#include "source_names.h"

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

// The chain being mirrored: its objects (the root last), the root's full name as the user knows
// it, and where the copy is to appear: the root's parent, with its children as they were.
struct Chain {
  const CRefArray& sources;
  const CString& rootName;
  CRef parent;
  CRefArray siblings;
};

// The object the duplication made: the one new child of the root's parent. Anything else (no new
// object, several) is no copy this run can tell, and renaming it could rename the user's own
// objects. True with `copy` set when there is one.
bool MadeCopy(const Chain& chain, CRef& copy) {
  const CRefArray made = NewObjects(chain.siblings, X3DObject(chain.parent).GetChildren());
  if (made.GetCount() != 1)
    return false;
  copy = made[0];
  return true;
}

// After the host raised while the copy was looked for: looks once more and deletes the copy it
// finds, so that it leaves the scene with the rest of the run. Raises nothing.
void DeleteCopyAfterRaise(const Chain& chain) noexcept {
  try {
    CRef copy;
    if (MadeCopy(chain, copy)) {
      // Leaving this scope deletes it, or logs that the host would not.
      ScopedDeletion leftOver(copy, kCopy, CString(kCopy) + L" of " + Quoted(chain.rootName));
    }
  } catch (...) {
    ReportQuietly(L"The host failed before the mirrored copy of " + Quoted(chain.rootName) +
                  L" could be found: if there is one, delete it by hand.");
  }
}

// The line for a duplication that went wrong, naming the root as it is now: with the suffix
// still, where the host kept it.
CString DuplicationFailure(const Chain& chain, bool refused, bool restored) {
  const CString root = restored
                           ? chain.rootName
                           : SIObject(chain.sources[chain.sources.GetCount() - 1]).GetFullName();
  return refused ? L"The host refused to duplicate " + Quoted(root) + L" (DuplicateSymmetry)."
                 : L"DuplicateSymmetry made no mirrored copy beside " + Quoted(root) + L".";
}

// Duplicates `chain` with the run's suffix on every source name, and gives the sources their
// exact names back. True with `suffix` set, and `copyRoot` set and held by `copy`, when the host
// made the copy; otherwise false, with the scene as it was and the log saying why (and what the
// host would not undo). The sources' old names are dropped on return: a chain can hold a million.
bool DuplicateUnderSuffix(const Chain& chain, CString& suffix, ScopedDeletion& copy,
                          CRef& copyRoot) {
  SourceNames sourceNames(chain.sources);
  suffix = RunSuffix(sourceNames.Names());
  if (!sourceNames.AppendSuffix(suffix)) {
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
    madeCopy = MadeCopy(chain, copyRoot);
  } catch (...) {
    DeleteCopyAfterRaise(chain);
    throw;
  }
  if (madeCopy)
    copy.Hold(copyRoot);
  const bool restored = sourceNames.Restore();
  if (!duplicated.Succeeded() || !madeCopy)
    Report(DuplicationFailure(chain, !duplicated.Succeeded(), restored));
  if (!duplicated.Succeeded() || !madeCopy || !restored) {
    if (!copy.Holds() || copy.Delete())
      Report(kNoCopyMade);
    return false;
  }
  return true;
}

// The closing lines of a run: where the rule flipped no name, one line that says so (the
// rigger sees why every copy came out numbered), then one line for each copy the host numbered,
// by the full name it has now. Every name is read before the first line is written, so that a
// host that raises on a read leaves no line about a copy that the undoing then deletes.
void ReportNames(const CRefArray& copies, const CopyNames& names, const CString& rootName,
                 const CString& fromToken, const CString& toToken) {
  std::vector<CString> lines;
  lines.reserve(names.numbered.size() + 1);
  if (!names.flipped) {
    lines.push_back(L"The rule " + Quoted(fromToken + L"," + toToken) +
                    L" flipped no name: no name of " + Quoted(rootName) + L" or below it holds " +
                    Quoted(fromToken) + L" or " + Quoted(toToken) + L".");
  }
  for (const Numbered& copy : names.numbered) {
    lines.push_back(L"The mirrored copy " + Quoted(SIObject(copies[copy.index]).GetFullName()) +
                    L" could not be named " + Quoted(copy.wanted) +
                    L": another object has that name.");
  }
  for (const CString& line : lines)
    Report(line);
}

}  // namespace

bool BuildSymmetricCopy(CString fromToken, CString toToken) {
  return BuildSymmetricCopyOf(Application().GetSelection()[0], fromToken, toToken);
}

bool BuildSymmetricCopyOf(const CRef& sourceRoot, const CString& fromToken,
                          const CString& toToken) {
  const CRefArray sources = HierarchyOf(sourceRoot);

  // The user knows the chain by the root's name without the suffix.
  const CString rootName = SIObject(sourceRoot).GetFullName();
  Chain chain{sources, rootName, ParentOf(sourceRoot), CRefArray()};
  chain.siblings = X3DObject(chain.parent).GetChildren();
  // The copy, once there is one, leaves the scene again unless every step below succeeds.
  ScopedDeletion copy(kCopy, CString(kCopy) + L" of " + Quoted(rootName));
  CString suffix;
  CRef copyRoot;
  if (!DuplicateUnderSuffix(chain, suffix, copy, copyRoot))
    return false;
  const CRefArray copies = HierarchyOf(copyRoot);
  const CopyNames names = NameCopies(copies, suffix, fromToken, toToken);
  if (!names.named) {
    if (copy.Delete())
      Report(kNoCopyMade);
    return false;
  }
  ReportNames(copies, names, rootName, fromToken, toToken);
  copy.Keep();
  return true;
}

}  // namespace kelvane
