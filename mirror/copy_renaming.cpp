#include "copy_renaming.h"

#include <xsi_siobject.h>
#include <xsi_value.h>

#include <utility>

#include "copy_name.h"
#include "scene_helpers.h"
#include "side_token.h"
#include "wide_text.h"

namespace kelvane {

using namespace XSI;

namespace {

// Names the copy at `index` of `copies`, named `now`, `wanted`, and reads the name back. One the
// host numbered goes into `result.numbered` on the `last` naming, and otherwise back under `now`
// (which it alone held) and into `parked`. False, logged, at a rename the host refused.
bool NameOne(const CRefArray& copies, LONG index, const CString& now, const CString& wanted,
             bool last, std::vector<Numbered>& parked, CopyNames& result) {
  const CValue copy(copies[index]);
  if (!Rename(copy, now, wanted))
    return false;
  const CString given = SIObject(copies[index]).GetName();
  if (given == wanted)
    return true;
  if (last) {
    result.numbered.push_back(Numbered{index, wanted});
    return true;
  }
  // Its number may be the very name a later copy is to have: back under its own until then.
  if (!Rename(copy, given, now))
    return false;
  parked.push_back(Numbered{index, wanted});
  return true;
}

}  // namespace

CopyNames NameCopies(const CRefArray& copies, const CString& suffix, const CString& fromToken,
                     const CString& toToken) {
  CopyNames result;
  // The tokens are taken apart once for the whole copy.
  const SideToken first(fromToken);
  const SideToken second(toToken);
  const SideToken* from = &first;
  const SideToken* to = &second;
  const WideText suffixUnits(suffix);
  std::vector<Numbered> parked;
  const LONG count = copies.GetCount();
  for (LONG i = 0; i < count; ++i) {
    const CString name = SIObject(copies[i]).GetName();
    WideText source(name);
    source.Truncate(SourcePart(source, suffixUnits));
    const bool holdsSecond = to->CountsIn(source);
    if (holdsSecond)
      std::swap(from, to);
    result.flipped = result.flipped || holdsSecond || from->CountsIn(source);
    const CString wanted = from->ReplacedIn(source, *to);
    if (!NameOne(copies, i, name, wanted, false, parked, result))
      return result;
  }
  // Once every other copy has its name, the parked ones are named again, for the last time.
  for (const Numbered& copy : parked) {
    const CString now = SIObject(copies[copy.index]).GetName();
    if (!NameOne(copies, copy.index, now, copy.wanted, true, parked, result))
      return result;
  }
  result.named = true;
  return result;
}

}  // namespace kelvane
