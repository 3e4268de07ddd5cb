#include "notes.h"

#include <xsihost/text.h>

#include <unordered_map>

#include "printable.h"
#include "suggest.h"

namespace minihost {

namespace {

// names[from...] as a note gives them: the first kNamedInANote, then ", ..." where more are
// left unnamed.
//   NamesInANote({"a", "b", "c", "d"}, 0) gives "a, b, c, ..."; NamesInANote({"a", "b"}, 1) "b".
std::string NamesInANote(const std::vector<std::string>& names, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < names.size() && i < from + kNamedInANote; ++i)
    joined += (i == from ? "" : ", ") + Excerpt(names[i]);
  if (names.size() > from + kNamedInANote)
    joined += ", ...";
  return joined;
}

}  // namespace

std::string NoteWithoutRoot(const std::string& fileName, const std::vector<std::string>& types) {
  for (const std::string& type : types) {
    if (type == "root")
      return "";
  }
  const std::vector<std::string> closest = Closest("root", types, 1);
  return "note: " + Printable(fileName) + " has no object of type \"root\" to select, so the " +
         "command will say \"Select Root\"" +
         (closest.empty() ? "" : " (is \"" + Excerpt(closest.front()) + "\" meant to be root?)");
}

std::string NoteUnusedSelection(const std::vector<std::string>& selected) {
  if (selected.size() < 2)
    return "";
  return "note: the command mirrors the first selected object, " + Excerpt(selected.front()) +
         ", alone; it does not use " + NamesInANote(selected, 1);
}

std::string NoteDefaultRoot(const std::string& fileName, const std::string& fullName,
                            std::size_t roots) {
  const std::string which = roots > 1 ? "the first of the " + std::to_string(roots) +
                                            " chain roots in " + Printable(fileName) +
                                            " (select another by its full name with --select; "
                                            "--list shows them)"
                                      : "the one chain root in " + Printable(fileName);
  return "note: no --select, so minihost selected " + Excerpt(fullName) + ", " + which;
}

std::string NoteSelectRoot(const std::string& selected, const std::string& type,
                           const std::vector<std::string>& roots, const std::string& above) {
  const std::string what = "note: " + Excerpt(selected) + " is of type \"" + Excerpt(type) +
                           "\", not a chain root (type \"root\")";
  if (roots.empty())
    return what + "; the scene has no chain root to select";
  const std::string how = above.empty() ? "select one with --select " + Excerpt(roots.front())
                                        : "select the one above it with --select " + Excerpt(above);
  return what + "; the scene's chain roots: " + NamesInANote(roots, 0) + " (" + how + ")";
}

TextFilter OwnNames() {
  TextFilter names(xsihost::ObjectCount());
  std::string own;
  xsihost::VisitScene([&](const xsihost::SceneEntry& entry) {
    own.clear();
    xsihost::AppendUtf8(*entry.name, own);
    names.Add(own);
  });
  return names;
}

namespace {

// The own names that `name` may have been given before the host numbered it apart: `name` less
// each trailing run of digits that makes a number the host appends (no leading 0).
//   NumberedFrom("L_bone12") gives {"L_bone1", "L_bone"}; NumberedFrom("arm") gives {}.
std::vector<std::string> NumberedFrom(const std::string& name) {
  std::vector<std::string> bases;
  for (std::size_t end = name.size(); end > 0 && name[end - 1] >= '0' && name[end - 1] <= '9';
       --end) {
    if (name[end - 1] != '0' && end > 1)
      bases.push_back(name.substr(0, end - 1));
  }
  return bases;
}

// A new object the host numbered, with the full names it may have been given.
struct Numbered {
  std::string fullName;
  std::vector<std::string> givenFullNames;  // longest first
};

// What held a full name before the run: nothing known, an object of the chain, another.
enum class Holder { None, Chain, Other };

// The new objects whose name less a trailing number an old object's own name may be.
std::vector<Numbered> NumberedCandidates(const std::vector<std::uint64_t>& before,
                                         const TextFilter& ownNamesBefore, std::size_t& made) {
  std::vector<Numbered> candidates;
  std::string own;
  std::vector<std::string> bases;
  VisitFullNames(
      [&](const xsihost::SceneEntry& entry) {
        if (entry.isProperty || IsIn(before, xsihost::ObjectId(entry.ref)))
          return false;
        ++made;
        own.clear();
        xsihost::AppendUtf8(*entry.name, own);
        bases = NumberedFrom(own);
        for (const std::string& base : bases) {
          if (ownNamesBefore.MayHold(base))
            return true;
        }
        return false;
      },
      [&](const xsihost::SceneEntry&, const std::string& fullName) {
        const std::string models = fullName.substr(0, fullName.size() - own.size());
        Numbered numbered{fullName, {}};
        for (const std::string& base : bases)
          numbered.givenFullNames.push_back(models + base);
        candidates.push_back(std::move(numbered));
      });
  return candidates;
}

// Which old object, of the chain under `chainRoot` or another, holds each of `wanted`'s keys.
void FindHolders(const std::vector<std::uint64_t>& before, std::uint64_t chainRoot,
                 std::unordered_map<std::string, Holder>& wanted) {
  TextFilter ownNames(wanted.size());
  for (const auto& [fullName, holder] : wanted)
    ownNames.Add(std::string_view(fullName).substr(fullName.rfind('.') + 1));
  // The chain is the run of entries deeper than its root that follows it in scene order.
  int chainDepth = -1;
  std::string own;
  VisitFullNames(
      [&](const xsihost::SceneEntry& entry) {
        const std::uint64_t id = xsihost::ObjectId(entry.ref);
        if (chainDepth >= 0 && entry.depth <= chainDepth)
          chainDepth = -1;
        if (id == chainRoot)
          chainDepth = entry.depth;
        own.clear();
        xsihost::AppendUtf8(*entry.name, own);
        return !entry.isProperty && ownNames.MayHold(own) && IsIn(before, id);
      },
      [&](const xsihost::SceneEntry&, const std::string& fullName) {
        const auto it = wanted.find(fullName);
        if (it != wanted.end())
          it->second = chainDepth >= 0 ? Holder::Chain : Holder::Other;
      });
}

}  // namespace

std::vector<std::string> NoteNumberedNames(const std::vector<std::uint64_t>& before,
                                           const TextFilter& ownNamesBefore,
                                           std::uint64_t chainRoot) {
  std::size_t made = 0;
  const std::vector<Numbered> candidates = NumberedCandidates(before, ownNamesBefore, made);
  if (candidates.empty())
    return {};
  std::unordered_map<std::string, Holder> holders;
  for (const Numbered& numbered : candidates) {
    for (const std::string& given : numbered.givenFullNames)
      holders.emplace(given, Holder::None);
  }
  FindHolders(before, chainRoot, holders);
  std::vector<std::string> kept, taken;
  for (const Numbered& numbered : candidates) {
    for (const std::string& given : numbered.givenFullNames) {
      const Holder holder = holders[given];
      if (holder == Holder::None)
        continue;
      (holder == Holder::Chain ? kept : taken).push_back(numbered.fullName);
      break;
    }
  }
  std::vector<std::string> notes;
  const std::string of = " of the " + std::to_string(made) + " new objects got a number";
  if (!kept.empty() && kept.size() == made) {
    notes.push_back(
        "note: the rule flipped no name: every new object got a number, as the "
        "object of the chain it copies has the name it was given (does the chain "
        "use the other rule?): " +
        NamesInANote(kept, 0));
  } else if (!kept.empty()) {
    notes.push_back("note: " + std::to_string(kept.size()) + of +
                    ", as the object of the chain it copies has the name it was given (no side "
                    "token in it to flip): " +
                    NamesInANote(kept, 0));
  }
  if (!taken.empty()) {
    notes.push_back("note: " +
                    (taken.size() == made ? "every new object got a number"
                                          : std::to_string(taken.size()) + of) +
                    ", as an object outside the chain had the name it was given (is the chain "
                    "mirrored already?): " +
                    NamesInANote(taken, 0));
  }
  return notes;
}

}  // namespace minihost
