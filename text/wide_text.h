// Name text as wide characters, one a code unit: what StringReplacer and the side-token rule
// take names apart and put them together in, without allocations of their own for a name.
#pragma once

#include <xsi_decl.h>
#include <xsi_string.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <memory>
#include <new>

namespace kelvane {

// Copies the code units of `text` to `out`, which has room for them, each as the wide
// character of its value. The host string gives its units one at a time only, through
// operator[]: one call a unit.
inline void CopyUnits(const XSI::CString& text, wchar_t* out) {
  const XSI::ULONG length = text.Length();
  for (XSI::ULONG i = 0; i < length; ++i)
    out[i] = static_cast<wchar_t>(text[i]);
}

// Wide characters, one a code unit, on the stack for a name's length and on the heap beyond, so
// that names are taken apart and put together without allocations of their own. Each holds one
// code unit's value: the host string turns such a character back into that one unit.
class WideText {
 public:
  WideText() = default;
  // The code units of `text`.
  explicit WideText(const XSI::CString& text) {
    const XSI::ULONG length = text.Length();
    CopyUnits(text, End(length));
    m_size = length;
  }
  WideText(const WideText&) = delete;
  WideText& operator=(const WideText&) = delete;

  const wchar_t* Data() const { return m_data; }
  wchar_t* Data() { return m_data; }
  std::size_t Size() const { return m_size; }
  void Append(const wchar_t* more, std::size_t count) {
    std::copy(more, more + count, End(count));
    m_size += count;
  }
  // Keeps the first `size` units (size <= Size()).
  void Truncate(std::size_t size) { m_size = size; }
  // Replaces the `count` units at `at` by the `length` units of `with` (not more than `count`),
  // moving what follows to close the gap.
  void ReplaceShorter(std::size_t at, std::size_t count, const wchar_t* with, std::size_t length) {
    std::copy(with, with + length, m_data + at);
    std::copy(m_data + at + count, m_data + m_size, m_data + at + length);
    m_size -= count - length;
  }
  // The host string of the text.
  XSI::CString ToString() {
    *End(1) = L'\0';
    return XSI::CString(m_data);
  }

 private:
  static constexpr std::size_t kInline = 128;
  // Room for `count` more at the end.
  wchar_t* End(std::size_t count) {
    if (m_size + count > m_capacity) {
      const std::size_t capacity = std::max(m_size + count, 2 * m_capacity);
      HeapUnits larger(static_cast<wchar_t*>(::operator new(capacity * sizeof(wchar_t))));
      std::copy(m_data, m_data + m_size, larger.get());
      m_heap.swap(larger);
      m_data = m_heap.get();
      m_capacity = capacity;
    }
    return m_data + m_size;
  }

  // Storage beyond the inline units comes from operator new by bytes: `new wchar_t[n]` of a
  // run-time n would call a C++ runtime function that the host's older systems lack.
  struct FreeUnits {
    void operator()(wchar_t* units) const { ::operator delete(units); }
  };
  using HeapUnits = std::unique_ptr<wchar_t, FreeUnits>;

  wchar_t m_inline[kInline];
  HeapUnits m_heap;
  wchar_t* m_data = m_inline;
  std::size_t m_size = 0;
  std::size_t m_capacity = kInline;
};

// What a search gives where it finds nothing.
constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);

// The one search of name text: where `pattern` first occurs wholly inside text[start, end), or
// kNowhere. Each start position in turn whose unit is the pattern's first is compared on, up to
// the first difference; one with fewer units left before `end` than the pattern has is never
// tried. An empty pattern occurs nowhere. Needs end <= text.Size(); any `start` will do.
//   FindIn(text of "L_armL_", 1, 7, pattern of "L_") gives 5; FindIn(..., 1, 6, ...) kNowhere.
inline std::size_t FindIn(const WideText& text, std::size_t start, std::size_t end,
                          const WideText& pattern) {
  const std::size_t length = pattern.Size();
  if (length == 0 || length > end || start > end - length)
    return kNowhere;
  const wchar_t* units = text.Data();
  const wchar_t* wanted = pattern.Data();
  const std::size_t lastStart = end - length;
  for (std::size_t i = start; i <= lastStart; ++i) {
    const wchar_t* first = std::wmemchr(units + i, wanted[0], lastStart - i + 1);
    if (first == nullptr)
      return kNowhere;
    i = static_cast<std::size_t>(first - units);
    if (std::wmemcmp(first + 1, wanted + 1, length - 1) == 0)
      return i;
  }
  return kNowhere;
}

// The one rebuilding of name text around occurrences: `text` with each occurrence that
// Replace() is given replaced by `with`. Occurrences come in order and do not overlap; what
// `with` puts in is never looked at again.
//   Rebuilt rebuilt(text of "L_a_L_b", units of "R_");
//   rebuilt.Replace(0, 2); rebuilt.Replace(4, 2);
//   rebuilt.Result() gives "R_a_R_b".
class Rebuilt {
 public:
  Rebuilt(const WideText& text, const WideText& with) : m_text(text), m_with(with) {}
  Rebuilt(const Rebuilt&) = delete;
  Rebuilt& operator=(const Rebuilt&) = delete;

  // The `length` units at `at` become `with`. Needs `at` at or after the end of the occurrence
  // before, and at + length <= the text's size.
  void Replace(std::size_t at, std::size_t length) {
    m_result.Append(m_text.Data() + m_done, at - m_done);
    m_result.Append(m_with.Data(), m_with.Size());
    m_done = at + length;
  }
  // The new text: what was replaced so far, and the rest of the text after it.
  XSI::CString Result() {
    m_result.Append(m_text.Data() + m_done, m_text.Size() - m_done);
    return m_result.ToString();
  }

 private:
  const WideText& m_text;
  const WideText& m_with;
  WideText m_result;
  std::size_t m_done = 0;
};

// ReplaceAll on text already taken apart: `text` holds the units of `original` (and may be
// changed); gives `original` itself when `pattern` does not occur, and `to` is read only when
// it does. See StringReplacer::ReplaceAll for what is replaced.
XSI::CString ReplaceAllIn(const XSI::CString& original, WideText& text, const WideText& pattern,
                          const XSI::CString& to);

}  // namespace kelvane
