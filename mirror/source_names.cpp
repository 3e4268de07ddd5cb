#include "source_names.h"

#include <xsi_siobject.h>
#include <xsi_value.h>

#include <utility>

#include "report.h"
#include "scene_helpers.h"

namespace kelvane {

using namespace XSI;

SourceNames::SourceNames(const CRefArray& objects)
    : m_objects(objects), m_state(static_cast<std::size_t>(objects.GetCount()), Name::Old) {
  m_names.reserve(m_state.size());
  for (std::size_t i = 0; i < m_state.size(); ++i)
    m_names.push_back(SIObject(m_objects[static_cast<LONG>(i)]).GetName());
}

SourceNames::~SourceNames() {
  if (m_restored)
    return;
  for (std::size_t i = 0; i < m_state.size(); ++i) {
    if (m_state[i] != Name::Suffixed)
      continue;
    try {
      PutBack(i);
    } catch (...) {
      // Once the host took the old name, only the reading back raised: the name is back.
      if (m_state[i] == Name::Suffixed)
        ReportNotPutBackQuietly(i);
    }
  }
}

bool SourceNames::AppendSuffix(const CString& suffix) {
  m_suffix = suffix;
  for (std::size_t i = 0; i < m_state.size(); ++i) {
    const CValue object(m_objects[static_cast<LONG>(i)]);
    const CString asked = m_names[i] + suffix;
    if (!Rename(object, m_names[i], asked))
      return false;
    m_state[i] = Name::Suffixed;
    const CString given = SIObject(object).GetName();
    if (given == asked)
      continue;
    // A host that numbers the suffixed name apart from another object's leaves the suffix where
    // it stands, which is all the run reads off a copy's name; the log names it as it is.
    m_given.push_back(std::make_pair(i, given));
  }
  return true;
}

CString SourceNames::SuffixedName(std::size_t index) const {
  for (const std::pair<std::size_t, CString>& given : m_given) {
    if (given.first == index)
      return given.second;
  }
  return m_names[index] + m_suffix;
}

bool SourceNames::Restore() {
  bool all = true;
  for (std::size_t i = 0; i < m_state.size(); ++i) {
    if (m_state[i] == Name::Suffixed)
      PutBack(i);
    all = all && m_state[i] != Name::Refused;
  }
  m_restored = true;
  return all;
}

bool SourceNames::PutBack(std::size_t index) {
  SIObject object(m_objects[static_cast<LONG>(index)]);
  const CString& old = m_names[index];
  // The host may give a name it keeps for another object a number: only the name read back
  // tells whether the object has its own again.
  const bool put = object.PutName(old).Succeeded();
  // Should the reading raise, an object the host gave its name is done with; one it refused is
  // tried again, and logged, as the run unwinds.
  if (put)
    m_state[index] = Name::Back;
  const CString now = object.GetName();
  if (put && now == old)
    return true;
  m_state[index] = Name::Refused;
  Report(NotPutBack(index, now));
  return false;
}

CString SourceNames::NotPutBack(std::size_t index, const CString& now) const {
  return L"The host did not give " + Quoted(now) + L" its name back (PutName): rename it " +
         Quoted(m_names[index]) + L" by hand.";
}

void SourceNames::ReportNotPutBackQuietly(std::size_t index) const noexcept {
  try {
    const CString now = SIObject(m_objects[static_cast<LONG>(index)]).GetName();
    Report(NotPutBack(index, now));
  } catch (...) {
    ReportQuietly(NotPutBack(index, SuffixedName(index)));
  }
}

}  // namespace kelvane
