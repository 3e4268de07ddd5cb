// What the run makes of a name, in one place: the run's suffix, the host's number, and the part
// of a copy's name that the user knows.
//
// While the host duplicates, every source is named its own name followed by the run's suffix,
// and the host names each copy after its original followed by a number ("1" for a first copy,
// more where another object of its model holds that name). So a copy is named
//     <its source's own name> <the run's suffix> <the host's number>
// and the name the user knows is read off by position, from the end: the digits, then the
// suffix. For that to hold, the suffix is one that no source's name holds (RunSuffix): then no
// source's name can be mistaken for a suffixed one, no source's name can be taken while the run
// holds the others, and no copy's final name can be one that a copy still holds in the meantime.
#pragma once

#include <xsi_string.h>

#include <cstddef>
#include <vector>

#include "wide_text.h"

namespace kelvane {

// The run's suffix wherever no source's name holds it.
const wchar_t* const kTemporarySuffix = L"rename_temp_suffix";

// The suffix for a run over sources of these `names`: kTemporarySuffix when no name holds it;
// otherwise kTemporarySuffix followed by "_", the lowest number from 2 up whose variant no name
// holds, and "_" (e.g. "rename_temp_suffix_2_"). The suffix never ends in a digit, so the host's
// number after it stands apart; it holds no capital, so no side token can be part of it.
// Takes time linear in the names' total length.
XSI::CString RunSuffix(const std::vector<XSI::CString>& names);

// How many units of a copy's `name` the user knows it by: all but a trailing `suffix` followed
// by the digits the host appends to a copy ("HandLeftrename_temp_suffix1" is known by
// "HandLeft", whatever the number). A name that does not end in `suffix` and digits (none or
// more) is known whole.
std::size_t KnownLength(const WideText& name, const WideText& suffix);

}  // namespace kelvane
