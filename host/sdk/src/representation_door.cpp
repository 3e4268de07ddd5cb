// The SDK library's side of representation_door.h.
#include "representation_door.h"

namespace {

constexpr XSI::RepresentationDoor kDoor = {
    &XSI::Representation::FromUnits, &XSI::Representation::FromBytes,
    &XSI::Representation::Make,      &XSI::Representation::Units,
    &XSI::Representation::Ascii,     &XSI::Representation::Join,
    &XSI::Representation::Hash,      &XSI::Representation::From,
    &XSI::Representation::Handle,    &XSI::Representation::MakeRef,
    &XSI::Representation::Reserve,   &XSI::Representation::Bool,
    &XSI::Representation::Long,      &XSI::Representation::String,
    &XSI::Representation::Ref,       &XSI::Representation::BindMachinery};

}  // namespace

// Hands out the table as an untyped pointer, the same one on every call, so the export names no
// C++ type; a caller casts it back to const RepresentationDoor* to use it.
const void* XSISDK_StandInRepresentation() {
  return &kDoor;
}
