#include "copy_name.h"

#include <cwchar>

namespace kelvane {

std::size_t KnownLength(const WideText& name, const WideText& suffix) {
  std::size_t end = name.Size();
  while (end > 0 && name.Data()[end - 1] >= L'0' && name.Data()[end - 1] <= L'9')
    --end;
  if (end == name.Size() || end < suffix.Size())
    return name.Size();
  const std::size_t start = end - suffix.Size();
  return std::wmemcmp(name.Data() + start, suffix.Data(), suffix.Size()) == 0 ? start : name.Size();
}

// The host's number for a first copy is "1".
CopyName::CopyName()
    : m_suffix(XSI::CString(kTemporarySuffix)),
      m_firstCopyTail(XSI::CString(kTemporarySuffix) + L"1") {}

}  // namespace kelvane
