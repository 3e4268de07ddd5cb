// Names kept apart, as the host keeps them: no two scene objects of one model share a name. A
// scene object's model is its nearest enclosing model, the scene root for one outside any; a
// model's own name is among those of the model around it. Properties and the plug-in's
// bookkeeping keep whatever names they are given. Private to the machinery.
//
// An object that is created or renamed under a name that another scene object of its model
// holds gets instead that name numbered as the host's way says (xsihost::Naming): by default
// followed by the lowest number from 1 up that none holds: "L_arm" beside another "L_arm"
// becomes "L_arm1", or "L_arm2" when "L_arm1" is taken too.
#pragma once

#include <xsi_string.h>

#include "store.h"

namespace xsihost::machinery {

// Gives `object`, a scene object already in its owner's list, `wanted` or, where another scene
// object of its model holds that, the name apart from the others as above. Needs a non-empty
// `wanted`.
void NameApart(Object& object, const XSI::CString& wanted);

// Names `copy`, a new scene object already in its owner's list and not named yet, for the copy of
// an object named `original`: `original` followed by `tail` where `tail` is given and no other
// object holds that; otherwise as the host's way names a duplicate (names.cpp's NumberApart of
// `original`, or of `original` followed by "_copy" under the "copy" way).
void NameCopy(Object& copy, const XSI::CString& original, const XSI::CString& tail);

// Files every held name again after the way of naming changed (SetNaming), and makes the text
// of the way's first number.
void RehashNames();

// Takes a scene object's name out of the names kept apart, before the object is freed or
// renamed. Does nothing for an object whose name was never kept (another kind).
void ForgetName(const Object& object);

// The model whose names `object` is among: the slot of its nearest enclosing model, or kNone
// for the scene root itself and for an object in no list.
Slot ModelOf(const Object& object);

}  // namespace xsihost::machinery
