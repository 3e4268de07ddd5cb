#include "copy_name.h"

#include <algorithm>
#include <cwchar>

namespace kelvane {

namespace {

bool IsDigit(wchar_t unit) {
  return unit >= L'0' && unit <= L'9';
}

// The number n of a variant "_n_" that starts at `at` of `name`, or 0 where none starts there.
// A number with a leading 0 or of more than nine digits is no variant the run makes.
unsigned long VariantAt(const WideText& name, std::size_t at) {
  const wchar_t* units = name.Data();
  const std::size_t size = name.Size();
  if (at >= size || units[at] != L'_' || at + 1 >= size || units[at + 1] == L'0')
    return 0;
  unsigned long number = 0;
  std::size_t end = at + 1;
  for (; end < size && IsDigit(units[end]) && end - at <= 9; ++end)
    number = 10 * number + static_cast<unsigned long>(units[end] - L'0');
  return end < size && units[end] == L'_' ? number : 0;
}

XSI::CString Decimal(unsigned long number) {
  wchar_t digits[24];
  std::size_t start = sizeof(digits) / sizeof(digits[0]) - 1;
  digits[start] = L'\0';
  do {
    digits[--start] = static_cast<wchar_t>(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  return XSI::CString(digits + start);
}

}  // namespace

XSI::CString RunSuffix(const std::vector<XSI::CString>& names) {
  const WideText base((XSI::CString(kTemporarySuffix)));
  bool held = false;
  std::vector<unsigned long> taken;  // the variants' numbers that names hold
  for (const XSI::CString& name : names) {
    // Most names are shorter than the suffix, and are not taken apart for it.
    if (name.Length() < base.Size())
      continue;
    // A host may hold two names equal whatever their case: the suffix is held by no name in
    // any case.
    WideText units(name);
    for (std::size_t i = 0; i < units.Size(); ++i) {
      if (units.Data()[i] >= L'A' && units.Data()[i] <= L'Z')
        units.Data()[i] = static_cast<wchar_t>(units.Data()[i] - L'A' + L'a');
    }
    for (std::size_t at = FindIn(units, 0, units.Size(), base); at != kNowhere;
         at = FindIn(units, at + 1, units.Size(), base)) {
      held = true;
      const unsigned long number = VariantAt(units, at + base.Size());
      if (number != 0)
        taken.push_back(number);
    }
  }
  if (!held)
    return kTemporarySuffix;
  std::sort(taken.begin(), taken.end());
  unsigned long number = 2;
  for (const unsigned long t : taken) {
    if (t == number)
      ++number;
    else if (t > number)
      break;
  }
  return XSI::CString(kTemporarySuffix) + L"_" + Decimal(number) + L"_";
}

std::size_t SourcePart(const WideText& name, const WideText& suffix) {
  const std::size_t at = FindIn(name, 0, name.Size(), suffix);
  return at != kNowhere ? at : name.Size();
}

}  // namespace kelvane
