// Naming the copies of a chain by the rule, so that a number the host gives one copy never takes
// the name another copy is to have.
#pragma once

#include <xsi_ref.h>
#include <xsi_string.h>

#include <vector>

namespace kelvane {

// A copy that the host numbered apart from the name the rule gives it: its place in the copy
// list and that name.
struct Numbered {
  XSI::LONG index;
  XSI::CString wanted;
};

// What naming the copies came to.
struct CopyNames {
  bool named = false;              // every rename went through; false at the first the host refused
  bool flipped = false;            // a side token counted in some copy's name, so some name flipped
  std::vector<Numbered> numbered;  // copies left numbered, in the copies' order
};

// Names each copy of `copies` once, straight from what the duplication gave it to the name the
// rule gives its source: the source's name is read off the copy's by where `suffix` stands
// (copy_name.h); the tokens are judged and flipped in it. Before each copy's name is judged, the
// two tokens trade places if `toToken` counts in it, and stay traded for the copies after it.
//
// Every name set is read back. A copy the host numbered (another object holds its name) is
// parked at once under the name it had, which it alone held, so that its number takes no name
// that a later copy is to have; once every other copy has its name, each parked copy is named
// again, and the ones the host numbered then are in `numbered`: their name is held by an object
// that was there before the run, or by another copy whose very name it is. Each copy costs one
// rename, a numbered one two more. A refused rename is logged and stops the naming.
CopyNames NameCopies(const XSI::CRefArray& copies, const XSI::CString& suffix,
                     const XSI::CString& fromToken, const XSI::CString& toToken);

}  // namespace kelvane
