// What the run makes of a name, in one place: the temporary suffix, the host's number, the part
// of a copy's name the user knows, and what the copy loop takes away.
//
// While the host duplicates, every source is named its own name followed by kTemporarySuffix,
// and the host names each copy after its original followed by a number: "1" for a first copy.
// So a copy is named
//     <the name the user knows> rename_temp_suffix <the host's number>
// and two rules read that name, both here so that they cannot drift apart:
// - Side tokens are judged in the part the user knows (KnownLength): whatever number the host
//   gave, the tail the run made is no neighbour of a token.
// - The copy loop takes away every occurrence of the suffix followed by "1" (FirstCopyTail): the
//   tail of a first copy, the copy the run made. A copy the host numbered otherwise
//   ("xrename_temp_suffix2": its first name was taken, so it is not the copy the run expects)
//   keeps its tail, which tells the rigger which object to look at; the "1" of a number that
//   begins with it goes with the suffix ("xrename_temp_suffix12" becomes "x2").
#pragma once

#include <xsi_string.h>

#include <cstddef>

#include "wide_text.h"

namespace kelvane {

// What every source carries while the host duplicates.
const wchar_t* const kTemporarySuffix = L"rename_temp_suffix";

// How many units of `name` the user knows it by: all but a trailing `suffix` followed by the
// digits a host appends to a copy ("HandLeftrename_temp_suffix1" is known by "HandLeft"). A name
// without that tail is known whole.
std::size_t KnownLength(const WideText& name, const WideText& suffix);

// The two texts of a copy's name, taken apart once for a whole run.
class CopyName {
 public:
  CopyName();
  CopyName(const CopyName&) = delete;
  CopyName& operator=(const CopyName&) = delete;

  // The units of a copy's `name` that the user knows it by.
  std::size_t KnownLength(const WideText& name) const {
    return kelvane::KnownLength(name, m_suffix);
  }
  // What the copy loop takes out of every copy's name: the suffix followed by "1".
  const WideText& FirstCopyTail() const { return m_firstCopyTail; }

 private:
  WideText m_suffix;
  WideText m_firstCopyTail;
};

}  // namespace kelvane
