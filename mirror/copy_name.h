// What the run makes of a name, in one place: the run's suffix, and the part of a copy's name
// that its source had.
//
// While the host duplicates, every source is named its own name followed by the run's suffix,
// and the host names each copy after its original followed by whatever its way of naming adds
// ("1", "_1", " 1", "(1)", "_copy", a higher number where another object holds that name). So a
// copy is named
//     <its source's own name> <the run's suffix> <what the host added>
// and its source's name is read off by where the suffix stands. For that to hold, the suffix is
// one that no source's name holds, in any case of its letters (RunSuffix): then the suffix's
// first occurrence in a copy's name is the one the run put there, no source's name can be taken
// while the run holds the others, and no copy's final name can be one that a copy still holds
// in the meantime.
#pragma once

#include <xsi_string.h>

#include <cstddef>
#include <vector>

#include "wide_text.h"

namespace kelvane {

// The run's suffix wherever no source's name holds it.
const wchar_t* const kTemporarySuffix = L"rename_temp_suffix";

// The suffix for a run over sources of these `names`: kTemporarySuffix when no name holds it,
// in any case of its letters; otherwise kTemporarySuffix followed by "_", the lowest number from
// 2 up whose variant no name holds, and "_" (e.g. "rename_temp_suffix_2_"). No proper beginning
// of the suffix is also its end, so it cannot be found starting inside the name it follows; it
// holds no capital, so no side token can be part of it. Takes time linear in the names' total
// length.
XSI::CString RunSuffix(const std::vector<XSI::CString>& names);

// How many units of a copy's `name` its source's name takes: all before the first occurrence of
// `suffix` ("HandLeftrename_temp_suffix_1" gives the 8 of "HandLeft", whatever the host put
// after the suffix). A name that does not hold `suffix` is its source's whole.
std::size_t SourcePart(const WideText& name, const WideText& suffix);

}  // namespace kelvane
