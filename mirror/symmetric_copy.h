// The symmetric copy: the heart of the kelvane command.
#pragma once

#include <xsi_ref.h>
#include <xsi_string.h>

namespace kelvane {

// Duplicates the hierarchy of the first selected object as a mirror image with the host's
// "DuplicateSymmetry" command, and renames every object of the copy so that the side token in
// its name is exchanged for the other one.
//
// Needs: the first selected object is a skeleton chain root (the caller checks).
// `fromToken` and `toToken` are the two side tokens, e.g. "L_" and "R_". A token counts only
// where it stands as a token of the name (side_token.h: the "L_" inside "CTRL_" and the "Left"
// of "Lefty" do not). Before each copy is renamed its own name is tested: if `toToken` counts
// in it, the two tokens are exchanged (and stay exchanged for the next copies); then every
// `fromToken` that counts becomes `toToken`. So a name holding one of the tokens always gets the
// other; a name holding both follows the current direction: "CTRL_R_foot" becomes "CTRL_L_foot",
// "L_R_x" with "L_" and "R_" becomes "L_L_x".
//
// Every source keeps exactly its name, whatever names its model holds: while the host
// duplicates, the sources carry a suffix that no source's name holds (copy_name.h), and each
// name is read back after it is given back. Each copy is renamed once, straight to the name the
// rule gives its source's name; where another object of its model holds that name, the host
// numbers the copy apart and the log names it by its full name after the run:
//   The mirrored copy "Rig.R_arm1" could not be named "R_arm": another object of its model has
//   that name.
//
// Promises all or nothing. It gives true when the whole copy is made and renamed. Otherwise it
// gives false and leaves the scene as it was: the sources with exactly their names, no copy.
// That happens when the host refuses a rename or the duplication, gives a source's name back
// other than it was, or when the duplication leaves no copy of this chain selected (the copy's
// root must be none of the sources, and its name must be the source root's name followed by
// the suffix and a number). The log names what the host refused, by the names objects have
// when it is written, and closes with "No mirrored copy was made.". Where the host refuses the
// undoing too, the log says what was left and how to mend it by hand.
// A host operation that raises passes on, after the same undoing.
bool BuildSymmetricCopy(XSI::CString fromToken, XSI::CString toToken);

// The same for the chain of `sourceRoot`, a skeleton chain root, whatever is selected now: the
// command passes the root it checked, so that a host command that changed the selection in the
// meantime cannot turn the run to another chain.
bool BuildSymmetricCopyOf(const XSI::CRef& sourceRoot, const XSI::CString& fromToken,
                          const XSI::CString& toToken);

}  // namespace kelvane
