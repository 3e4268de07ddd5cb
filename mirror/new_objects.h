// Where the host puts a duplicate: beside its original, among the children of the original's
// parent. The copy is known there by reference, as the one object that was not there before,
// never by its name or by what the host left selected.
#pragma once

#include <xsi_ref.h>

namespace kelvane {

// The object that holds `object` among its children: the scene root for an object at the top
// of the scene. Walks the scene from its root level by level, so an object near the top is
// found after few reads. An invalid reference where the scene does not hold `object`; a host
// operation that raises passes on.
XSI::CRef ParentOf(const XSI::CRef& object);

// The objects of `after` that `before` does not hold, for two readings of one object's children
// around a host command, in `after`'s order. Needs the objects of `before` to stand in `after`
// in the same order (a host adds and removes children but does not reorder them); where they do
// not, no object can be told new and the result is empty. Takes time linear in the counts.
XSI::CRefArray NewObjects(const XSI::CRefArray& before, const XSI::CRefArray& after);

}  // namespace kelvane
