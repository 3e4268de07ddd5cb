// What minihost tells the user on standard error beside the host's log: the surprises a run
// can hold that the plug-in does not speak of.
#pragma once

#include <xsihost/host.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scene_walk.h"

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

// After a run that said "Select Root" for the object the user selected (`selected`, its full
// name, of type `type`): names up to kNamedInANote of the scene's chain roots, `roots` by full
// name in scene order (the caller gives up to one more, so that "..." stands only where more are
// left unnamed), and how to select one: `above`, the chain root nearest above the selected
// object, where it has one (a bone or an effector of a chain), else the first of `roots`; or
// says that the scene has none.
//   NoteSelectRoot("Rig.L_bone1", "bone", {"Rig.Spine", "Rig.L_root"}, "Rig.L_root") gives
//   "note: Rig.L_bone1 is of type \"bone\", not a chain root (type \"root\"); the scene's
//   chain roots: Rig.Spine, Rig.L_root (select the one above it with --select Rig.L_root)"
std::string NoteSelectRoot(const std::string& selected, const std::string& type,
                           const std::vector<std::string>& roots, const std::string& above);

// Before the run: the own names of the scene's objects, for NoteNumberedNames. One pass, no
// full names made.
TextFilter OwnNames();

// After the run: the new objects that the host numbered apart (as it keeps the names of a
// model apart) because an object that was there before had the name they were given, by why:
// - an object of the mirrored chain had it (no side token in the name flipped): every new
//   object, "the rule flipped no name"; or how many, and the first kNamedInANote;
// - an object outside the chain had it (the other side was there already, as after a run
//   before): how many, and the first kNamedInANote.
// `before` and `ownNamesBefore` are taken before the run; `chainRoot` is the ObjectId of the
// mirrored chain's root. Empty when the host numbered none. Full names are made only for the
// new objects whose name, less a trailing number, an old object may have: on a run that
// flipped the names onto a free side, hardly any.
//   After mirroring "spine" (child "neck") with "Left,Right": {"note: the rule flipped no name:
//   every new object got a number, as the object of the chain it copies has the name it was
//   given (does the chain use the other rule?): spine1, neck1"}
std::vector<std::string> NoteNumberedNames(const std::vector<std::uint64_t>& before,
                                           const TextFilter& ownNamesBefore,
                                           std::uint64_t chainRoot);

}  // namespace minihost
