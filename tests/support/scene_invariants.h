// What the tests read of a chain in the host: the ids of the objects it holds. (What a run leaves
// of a scene is judged exactly by the reference model, reference_model.h.)
#pragma once

#include <xsihost/host.h>
#include <xsihost/text.h>

#include <cstdint>
#include <set>
#include <string>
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

// A way the host may keep names apart, as the tests run the command under each: a naming of the
// stand-in (xsihost::Naming, by its words) and a fixed text after a duplicate's name where the
// host has one (empty: the naming's own).
struct Way {
  const char* words;
  const wchar_t* copyTail;
};

// Every way: each word alone, combinations of them, and the tails other hosts give.
inline const std::vector<Way>& Ways() {
  static const std::vector<Way> ways = {
      {"default", L""},         {"from2", L""},        {"underscore", L""},
      {"nocase", L""},          {"scene", L""},        {"copy", L""},
      {"increment", L""},       {"pad3", L""},         {"from2,underscore", L""},
      {"pad3,underscore", L""}, {"nocase,scene", L""}, {"increment,underscore", L""},
      {"default", L" 1"},       {"default", L"(1)"},   {"default", L"_1"}};
  return ways;
}

// Sets `way` in the host: the naming from now on, the duplicate's tail until the next Reset().
inline void UseWay(const Way& way) {
  xsihost::Naming naming;
  std::string error;
  xsihost::ParseNaming(way.words, naming, error);
  xsihost::SetNaming(naming);
  xsihost::SetCopyNumber(way.copyTail);
}

inline std::string WayText(const Way& way) {
  return std::string("naming ") + way.words +
         (*way.copyTail != 0 ? ", copies named with \"" + xsihost::ToUtf8(way.copyTail) + "\""
                             : std::string());
}

}  // namespace kelvane_test
