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
    SIObject object(copies[i]);
    const CString name = object.GetName();
    const WideText units(name);
    WideText source;
    source.Append(units.Data(), SourcePart(units, suffixUnits));
    const bool holdsSecond = to->CountsIn(source);
    if (holdsSecond)
      std::swap(from, to);
    result.flipped = result.flipped || holdsSecond || from->CountsIn(source);
    const CString wanted = from->ReplacedIn(source, *to);
    if (!Rename(CValue(copies[i]), name, wanted))
      return result;
    const CString given = object.GetName();
    if (given == wanted)
      continue;
    // Its number may be the very name a later copy is to have: back under its own until then.
    if (!Rename(CValue(copies[i]), given, name))
      return result;
    parked.push_back(Numbered{i, wanted});
  }
  for (const Numbered& copy : parked) {
    SIObject object(copies[copy.index]);
    if (!Rename(CValue(copies[copy.index]), object.GetName(), copy.wanted))
      return result;
    if (object.GetName() != copy.wanted)
      result.numbered.push_back(copy);
  }
  result.named = true;
  return result;
}

}  // namespace kelvane
