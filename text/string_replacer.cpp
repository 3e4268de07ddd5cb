/*
 * Finds and replaces within one held host string. Each call copies the text and pattern into wide
 * code units, searches with FindIn, and rebuilds with Rebuilt or ReplaceAllIn; the replacements
 * return the held text itself when nothing matches.
 */
#include "string_replacer.h"

#include <cstddef>
#include <utility>

#include "wide_text.h"

namespace kelvane {

using XSI::CString;
using XSI::LONG;

StringReplacer::StringReplacer(CString text) : m_text(std::move(text)) {}

LONG StringReplacer::Find(CString pattern) const {
  const WideText text(m_text);
  const std::size_t at = FindIn(text, 0, text.Size(), WideText(pattern));
  // An empty pattern also gives -1.
  return at == kNowhere ? -1 : static_cast<LONG>(at);
}

CString StringReplacer::ReplaceFirst(CString from, CString to) const {
  // A pattern longer than the text cannot occur, so the wide copies are skipped.
  if (from.Length() > m_text.Length())
    return m_text;
  const WideText text(m_text);
  const WideText pattern(from);
  const std::size_t at = FindIn(text, 0, text.Size(), pattern);
  if (at == kNowhere)
    return m_text;
  const WideText replacement(to);
  Rebuilt rebuilt(text, replacement);
  rebuilt.Replace(at, pattern.Size());
  return rebuilt.Result();
}

CString StringReplacer::ReplaceAll(CString from, CString to) const {
  // Not const: ReplaceAllIn edits it in place when the replacement is shorter than the pattern.
  WideText text(m_text);
  return ReplaceAllIn(m_text, text, WideText(from), to);
}

}  // namespace kelvane
