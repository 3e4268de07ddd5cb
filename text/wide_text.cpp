#include "wide_text.h"

namespace kelvane {

using XSI::CString;

CString ReplaceAllIn(const CString& original, WideText& text, const WideText& pattern,
                     const CString& to) {
  const std::size_t first = FindIn(text, 0, text.Size(), pattern);
  if (first == kNowhere)
    return original;
  const WideText replacement(to);
  const std::size_t length = pattern.Size();
  if (replacement.Size() >= length) {
    // One pass: each occurrence is looked for after the one before.
    Rebuilt rebuilt(text, replacement);
    for (std::size_t at = first; at != kNowhere;
         at = FindIn(text, at + length, text.Size(), pattern))
      rebuilt.Replace(at, length);
    return rebuilt.Result();
  }
  // Replace the first occurrence until none is left, in place. The text before a replaced
  // occurrence held no occurrence, so the next one cannot start earlier than the pattern's
  // length - 1 units before it: the search resumes there, which finds exactly what a search
  // from the start would find.
  for (std::size_t at = first; at != kNowhere;) {
    text.ReplaceShorter(at, length, replacement.Data(), replacement.Size());
    at = FindIn(text, at + 1 > length ? at + 1 - length : 0, text.Size(), pattern);
  }
  return text.ToString();
}

}  // namespace kelvane
