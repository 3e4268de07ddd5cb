#include "side_token.h"

namespace kelvane {

namespace {

bool IsAsciiLetter(wchar_t unit) {
  return (unit >= L'A' && unit <= L'Z') || (unit >= L'a' && unit <= L'z');
}

bool IsLowercaseAscii(wchar_t unit) {
  return unit >= L'a' && unit <= L'z';
}

}  // namespace

SideToken::SideToken(const XSI::CString& token)
    : m_units(token), m_prefix(m_units.Size() > 0 && m_units.Data()[m_units.Size() - 1] == L'_') {}

std::size_t SideToken::Next(const WideText& name, std::size_t start) const {
  const wchar_t* units = name.Data();
  const std::size_t length = m_units.Size();
  const std::size_t end = name.Size();
  for (std::size_t at = FindIn(name, start, end, m_units); at != kNowhere;
       at = FindIn(name, at + 1, end, m_units)) {
    const bool counts = m_prefix ? at == 0 || !IsAsciiLetter(units[at - 1])
                                 : at + length == end || !IsLowercaseAscii(units[at + length]);
    if (counts)
      return at;
  }
  return kNowhere;
}

bool SideToken::CountsIn(const WideText& name) const {
  return Next(name, 0) != kNowhere;
}

XSI::CString SideToken::ReplacedIn(const WideText& name, const SideToken& other) const {
  // Each occurrence is judged by its neighbours in the name as it was: a replacement changes
  // no neighbour's kind ("_" stays "_", a capital stays a capital), so this is what judging
  // after each replacement would give.
  Rebuilt rebuilt(name, other.m_units);
  const std::size_t length = m_units.Size();
  for (std::size_t at = Next(name, 0); at != kNowhere; at = Next(name, at + length))
    rebuilt.Replace(at, length);
  return rebuilt.Result();
}

}  // namespace kelvane
