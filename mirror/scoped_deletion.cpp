#include "scoped_deletion.h"

#include <xsi_application.h>
#include <xsi_siobject.h>
#include <xsi_value.h>

#include <utility>

#include "host_protocol.h"
#include "report.h"
#include "scene_helpers.h"

namespace kelvane {

using namespace XSI;

ScopedDeletion::ScopedDeletion(const CRef& object, CString what, CString otherwise)
    : m_object(object),
      m_what(std::move(what)),
      m_otherwise(std::move(otherwise)),
      m_holds(true),
      m_done(false),
      m_lastTry(false) {}

ScopedDeletion::ScopedDeletion(CString what, CString otherwise)
    : m_what(std::move(what)),
      m_otherwise(std::move(otherwise)),
      m_holds(false),
      m_done(true),
      m_lastTry(false) {}

void ScopedDeletion::Hold(const CRef& object) {
  m_object = object;
  m_holds = true;
  m_done = false;
}

ScopedDeletion::~ScopedDeletion() {
  if (m_done)
    return;
  m_lastTry = true;
  try {
    Delete();
  } catch (...) {  // NOLINT(bugprone-empty-catch): Delete() logged what was left
  }
}

bool ScopedDeletion::Delete() {
  CValueArray arguments(1);
  arguments[0] = m_object;
  CValue unused;
  CStatus status;
  try {
    status = ExecuteHostCommand(kDeleteObj, arguments, unused);
  } catch (...) {
    // A raise before the end of the scope leaves it to the scope's end to try once more; the
    // line comes when that last try raises too.
    if (m_lastTry)
      ReportLeftOverQuietly();
    throw;
  }
  m_done = true;
  // Whether the object is gone tells, not the status: a host may report success and keep it,
  // or delete it and report failure. Only where the host raises on that is the status believed.
  bool gone = status.Succeeded();
  try {
    gone = !m_object.IsValid();
  } catch (...) {
    if (!gone)
      ReportLeftOverQuietly();
    throw;
  }
  if (gone)
    return true;
  ReportLeftOver();
  return false;
}

void ScopedDeletion::ReportLeftOverQuietly() const noexcept {
  try {
    ReportLeftOver();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the line is written; the first raise is the news
  }
}

void ScopedDeletion::ReportLeftOver() const {
  const CString howToMend = L" (DeleteObj): delete it by hand.";
  try {
    const CString name = SIObject(m_object).GetFullName();
    Report(L"The host did not delete " + m_what + L" " + Quoted(name) + howToMend);
  } catch (...) {
    ReportQuietly(L"The host did not delete " + m_otherwise + howToMend);
    throw;
  }
}

}  // namespace kelvane
