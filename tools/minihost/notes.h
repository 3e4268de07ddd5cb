// What minihost tells the user on standard error beside the host's log: the surprises a run
// can hold that the plug-in does not speak of in its log. Each comes before the log of the run,
// and names each object by its full name as --list writes it (quoted where it holds a space).
#pragma once

#include <xsihost/host.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace minihost {

// How many names a note gives before it says "..." for the rest.
constexpr std::size_t kNamedInANote = 3;

// Before the run: a scene whose objects have no type "root" gives "Select Root". Names the
// type closest to "root" when one differs from it by case or a slip ("Root", "roots"). ""
// when the scene has a root or when the user selected something.
std::string NoteWithoutRoot(const std::string& fileName, const std::vector<std::string>& types);

// Before the run: the command looks at the first selected object only. "" for one or none.
std::string NoteUnusedSelection(const std::vector<std::string>& selected);

// Before the run, with no --select: which object minihost selected, `fullName`, the first of
// the `roots` chain roots (one or more) of the scene read from `fileName`, and how to take
// another.
//   NoteDefaultRoot("body.scene", "Body.Spine", 3) gives "note: no --select, so minihost
//   selected Body.Spine, the first of the 3 chain roots in body.scene (select another by its
//   full name with --select; --list shows them)"
std::string NoteDefaultRoot(const std::string& fileName, const std::string& fullName,
                            std::size_t roots);

// Before the run, where the object the user selected first (`selected`, its full name, of type
// `type`) is no chain root, so that the command will say "Select Root": names up to
// kNamedInANote of the scene's chain roots, `roots` by full name in scene order (the caller
// gives up to one more, so that "..." stands only where more are left unnamed), and how to
// select one: `above`, the chain root nearest above the selected object, where it has one (a
// bone or an effector of a chain), else the first of `roots`; or says that the scene has none.
//   NoteSelectRoot("Rig.L_bone1", "bone", {"Rig.Spine", "Rig.L_root"}, "Rig.L_root") gives
//   "note: Rig.L_bone1 is of type \"bone\", not a chain root (type \"root\"); the scene's
//   chain roots: Rig.Spine, Rig.L_root (select the one above it with --select Rig.L_root)"
std::string NoteSelectRoot(const std::string& selected, const std::string& type,
                           const std::vector<std::string>& roots, const std::string& above);

}  // namespace minihost
