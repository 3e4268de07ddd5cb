// The host library's side of representation_door.h: Representation's functions, as the host's
// machinery calls them, pass through the SDK library's table to its own.
#include "representation_door.h"

#include <atomic>

namespace XSI {
namespace {

// The table, taken at the first call: every later call costs a load and a test, where a
// function's static would cost a guarded call on every one (some 180 instructions an object
// in a command). Threads that race to take it store the same value.
std::atomic<const RepresentationDoor*> theDoor{nullptr};

inline const RepresentationDoor& Door() {
  const RepresentationDoor* door = theDoor.load(std::memory_order_relaxed);
  if (door == nullptr) {
    door = static_cast<const RepresentationDoor*>(XSISDK_StandInRepresentation());
    theDoor.store(door, std::memory_order_relaxed);
  }
  return *door;
}

}  // namespace

CString Representation::FromUnits(std::u16string_view units) {
  return Door().fromUnits(units);
}
CString Representation::FromBytes(std::string_view bytes) {
  return Door().fromBytes(bytes);
}
CString Representation::Make(std::uint32_t count, bool narrow,
                             void (*write)(void* room, void* context), void* context) {
  return Door().make(count, narrow, write, context);
}
std::u16string Representation::Units(const CString& text) {
  return Door().units(text);
}
bool Representation::Ascii(const CString& text, std::string_view& bytes) {
  return Door().ascii(text, bytes);
}
CString Representation::Join(const CString* const* parts, std::size_t count, char16_t separator) {
  return Door().join(parts, count, separator);
}
std::uint64_t Representation::Hash(const CString& text) {
  return Door().hash(text);
}
CString Representation::From(const CString& text, ULONG begin) {
  return Door().from(text, begin);
}
std::uint64_t Representation::Handle(const CRef& ref) {
  return Door().handle(ref);
}
CRef Representation::MakeRef(std::uint64_t handle) {
  return Door().makeRef(handle);
}
void Representation::Reserve(CRefArray& refs, std::size_t count) {
  Door().reserve(refs, count);
}
bool Representation::Bool(const CValue& value) {
  return Door().toBool(value);
}
LONG Representation::Long(const CValue& value) {
  return Door().toLong(value);
}
const CString& Representation::String(const CValue& value) {
  return Door().string(value);
}
const CRef& Representation::Ref(const CValue& value) {
  return Door().ref(value);
}
void Representation::BindMachinery(xsihost::machinery::Machinery& machinery) {
  Door().bindMachinery(machinery);
}

}  // namespace XSI
