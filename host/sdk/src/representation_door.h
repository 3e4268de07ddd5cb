// The door through which the host library reaches Representation's functions, which the SDK
// library does not export: one table of them, handed out by the one function the SDK library
// exports beside the SDK face. It names no C++ type, so that the library's exports say nothing
// of its C++ library or ABI.
#pragma once

#include "representation.h"

namespace XSI {

struct RepresentationDoor {
  decltype(&Representation::FromUnits) fromUnits;
  decltype(&Representation::FromBytes) fromBytes;
  decltype(&Representation::Make) make;
  decltype(&Representation::Units) units;
  decltype(&Representation::Ascii) ascii;
  decltype(&Representation::Join) join;
  decltype(&Representation::Hash) hash;
  decltype(&Representation::From) from;
  decltype(&Representation::Handle) handle;
  decltype(&Representation::MakeRef) makeRef;
  decltype(&Representation::Reserve) reserve;
  decltype(&Representation::Bool) toBool;
  decltype(&Representation::Long) toLong;
  decltype(&Representation::String) string;
  decltype(&Representation::Ref) ref;
  decltype(&Representation::BindMachinery) bindMachinery;
};

}  // namespace XSI

// The table, the same for every call.
extern "C" XSISDKAPI const void* XSISDK_StandInRepresentation();
