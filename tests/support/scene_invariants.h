// What the tests read of a chain in the host: the ids of the objects it holds. (What a run leaves
// of a scene is judged exactly by the reference model, reference_model.h.)
#pragma once

#include <xsihost/host.h>

#include <cstdint>
#include <set>
#include <vector>

namespace kelvane_test {

// The ids of `root` and everything below it.
inline std::set<std::uint64_t> ChainOf(const XSI::CRef& root) {
  std::set<std::uint64_t> chain;
  std::vector<XSI::CRef> pending{root};
  while (!pending.empty()) {
    const xsihost::ObjectInfo info = xsihost::Describe(pending.back());
    chain.insert(xsihost::ObjectId(pending.back()));
    pending.pop_back();
    pending.insert(pending.end(), info.children.begin(), info.children.end());
  }
  return chain;
}

}  // namespace kelvane_test
