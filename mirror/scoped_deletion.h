// An object that the command put into the scene and that must leave it unless the run keeps it.
#pragma once

#include <xsi_ref.h>
#include <xsi_string.h>

namespace kelvane {

// Deletes an object with the host command "DeleteObj" when asked, or when the scope ends with
// the object neither deleted nor kept (an exception unwinds, or a run gave up).
//
// `what` names the object for the user, e.g. L"the temporary property". When the host does not
// delete it, the log says so, with the object's full name, and how to mend it:
//   The host did not delete the temporary property "Rule of Rename" (DeleteObj): delete it by
//   hand.
// If the host cannot even give the full name, `otherwise` takes the place of `what` and the
// name, e.g. L"the mirrored copy of \"Rig.L_arm\"".
// A host operation that raises in Delete() passes on after that line (where the object may be
// left); in the destructor it is dropped (a destructor must not throw).
class ScopedDeletion {
 public:
  ScopedDeletion(const XSI::CRef& object, XSI::CString what, XSI::CString otherwise);
  // One that holds no object yet: it deletes nothing until Hold() gives it one.
  ScopedDeletion(XSI::CString what, XSI::CString otherwise);
  ScopedDeletion(const ScopedDeletion&) = delete;
  ScopedDeletion& operator=(const ScopedDeletion&) = delete;
  ~ScopedDeletion();

  // From now on deletes `object`; needs one that holds no object yet.
  void Hold(const XSI::CRef& object);
  // Whether it was given an object, at construction or by Hold().
  bool Holds() const { return m_holds; }
  // Deletes the object now. True when the object is gone afterwards, whatever the host reported;
  // false, logged, when it is still there.
  bool Delete();
  // The object stays in the scene: the destructor leaves it alone.
  void Keep() { m_done = true; }

 private:
  // The line that the object is left, with its full name (raises what the host raises there,
  // after a line without it); the quiet one raises nothing.
  void ReportLeftOver() const;
  void ReportLeftOverQuietly() const noexcept;

  XSI::CRef m_object;
  XSI::CString m_what;
  XSI::CString m_otherwise;
  bool m_holds;
  bool m_done;
  bool m_lastTry;  // the scope ends: no later try if "DeleteObj" raises
};

}  // namespace kelvane
