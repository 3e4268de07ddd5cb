// The source objects' names while the host duplicates them: a suffix on, and exactly the old
// names back afterwards, also when the run stops half-way.
#pragma once

#include <xsi_ref.h>
#include <xsi_string.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace kelvane {

// Reads every object's name at construction (Names()); AppendSuffix() renames every object to
// its name followed by the suffix; Restore() puts every name that was changed back and reads it
// back, so that a name the host did not give back exactly is known. If Restore() never ran (an
// exception unwinds), the destructor does it, dropping what the host raises there, since a
// destructor must not throw. Each name the host does not give back is logged by the name the
// object has then, with the name to give it by hand:
//   The host did not give "L_armrename_temp_suffix" its name back (PutName): rename it
//   "L_arm" by hand.
class SourceNames {
 public:
  // `objects` must outlive this SourceNames: it is kept by reference, since a chain can hold
  // a million objects. Reads every object's name; a host operation that raises passes on.
  explicit SourceNames(const XSI::CRefArray& objects);
  SourceNames(const SourceNames&) = delete;
  SourceNames& operator=(const SourceNames&) = delete;
  ~SourceNames();

  // The objects' names as they were, in the objects' order.
  const std::vector<XSI::CString>& Names() const { return m_names; }
  // Appends `suffix` to every object's name, in order, and reads each name back. Stops at the
  // first rename the host refuses (logged) and gives false; the objects renamed so far keep the
  // suffix until Restore(). A name the host numbered apart after the suffix is remembered, so
  // that the log names the object as it is.
  bool AppendSuffix(const XSI::CString& suffix);
  // Puts back the old name of every object that got the suffix and is not done with yet. True
  // when every one is back, exactly; a host operation that raises passes on.
  bool Restore();

 private:
  bool PutBack(std::size_t index);
  // The name the object at `index` was given with the suffix, as the host read it back.
  XSI::CString SuffixedName(std::size_t index) const;
  // The log line for the object at `index`, named `now`, whose old name the host did not give
  // back.
  XSI::CString NotPutBack(std::size_t index, const XSI::CString& now) const;
  // The same, with the name read from the host, or where the host raises on that, the name the
  // object was given; raises nothing.
  void ReportNotPutBackQuietly(std::size_t index) const noexcept;

  const XSI::CRefArray& m_objects;
  std::vector<XSI::CString> m_names;
  XSI::CString m_suffix;
  // The few suffixed names that the host gave other than asked for, by the object's index.
  std::vector<std::pair<std::size_t, XSI::CString>> m_given;
  // What became of each object's name. An object whose old name the host refused is not tried
  // again: the log already says what it is left with.
  enum class Name : unsigned char { Old, Suffixed, Back, Refused };
  std::vector<Name> m_state;
  bool m_restored = false;
};

}  // namespace kelvane
