/*
 * Finds a duplicate by reference: a parent's children are compared before and after a host
 * command, and that parent is found by a breadth-first walk of the scene from its root.
 */
#include "new_objects.h"

#include <xsi_application.h>
#include <xsi_model.h>
#include <xsi_x3dobject.h>

#include <vector>

namespace kelvane {

using namespace XSI;

CRef ParentOf(const CRef& object) {
  std::vector<CRef> level{Application().GetActiveSceneRoot().GetRef()};
  std::vector<CRef> next;
  while (!level.empty()) {
    for (const CRef& owner : level) {
      const CRefArray children = X3DObject(owner).GetChildren();
      const LONG count = children.GetCount();
      for (LONG i = 0; i < count; ++i) {
        if (children[i] == object)
          return owner;
        next.push_back(children[i]);
      }
    }
    // The children gathered at this depth become the next level; the emptied old level is reused
    // for the following one.
    level.swap(next);
    next.clear();
  }
  return CRef();
}

CRefArray NewObjects(const CRefArray& before, const CRefArray& after) {
  CRefArray made;
  LONG kept = 0;
  const LONG count = after.GetCount();
  for (LONG i = 0; i < count; ++i) {
    // A one-pass merge: before {A,B} and after {A,C,B} match A, add C and match B, so kept is 2
    // and {C} is returned.
    if (kept < before.GetCount() && after[i] == before[kept])
      ++kept;
    else
      made.Add(after[i]);
  }
  // With every old object met in order, what is left over is exactly what is new.
  return kept == before.GetCount() ? made : CRefArray();
}

}  // namespace kelvane
