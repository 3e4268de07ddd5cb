#include "notes.h"

#include <xsihost/text.h>

#include "printable.h"
#include "scene_format.h"
#include "suggest.h"

namespace minihost {

namespace {

// A full name as --list writes it, quoted where it holds a space, a quote or '#', so that the
// rigger can give it to --select as the note shows it.
std::string FullName(const std::string& name) {
  return Excerpt(NameAsWritten(name));
}

// names[from...] as a note gives them: the first kNamedInANote, then ", ..." where more are
// left unnamed.
//   NamesInANote({"a", "b", "c", "d"}, 0) gives "a, b, c, ..."; NamesInANote({"a", "b"}, 1) "b".
std::string NamesInANote(const std::vector<std::string>& names, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < names.size() && i < from + kNamedInANote; ++i)
    joined += (i == from ? "" : ", ") + FullName(names[i]);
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
  return "note: the command mirrors the first selected object, " + FullName(selected.front()) +
         ", alone; it does not use " + NamesInANote(selected, 1);
}

std::string NoteDefaultRoot(const std::string& fileName, const std::string& fullName,
                            std::size_t roots) {
  const std::string which = roots > 1 ? "the first of the " + std::to_string(roots) +
                                            " chain roots in " + Printable(fileName) +
                                            " (select another by its full name with --select; "
                                            "--list shows them)"
                                      : "the one chain root in " + Printable(fileName);
  return "note: no --select, so minihost selected " + FullName(fullName) + ", " + which;
}

std::string NoteSelectRoot(const std::string& selected, const std::string& type,
                           const std::vector<std::string>& roots, const std::string& above) {
  const std::string what = "note: " + FullName(selected) + " is of type \"" + Excerpt(type) +
                           "\", not a chain root (type \"root\")";
  if (roots.empty())
    return what + "; the scene has no chain root to select";
  const std::string how = above.empty()
                              ? "select one with --select " + FullName(roots.front())
                              : "select the one above it with --select " + FullName(above);
  return what + "; the scene's chain roots: " + NamesInANote(roots, 0) + " (" + how + ")";
}

}  // namespace minihost
