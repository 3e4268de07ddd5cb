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
// Every source keeps exactly its name, whatever names the scene holds and however the host
// numbers them: while the host duplicates, the sources carry a suffix that no source's name holds
// (copy_name.h), every name set is read back, and each source's is given back exactly. The copy
// is the one new object beside the source root after "DuplicateSymmetry", known by reference:
// never by its name or by what the host left selected, so no object of the user's is taken for
// it. Each copy is renamed once, straight to the name the rule gives its source's name (read off
// the copy's by where the suffix stands, whatever the host put after it). Where another object
// holds that name, the host numbers the copy; it waits under the name it had until every other
// copy has its name (copy_renaming.h), so that a number never takes a name another copy is to
// have, and the log names each copy left numbered by its full name after the run:
//   The mirrored copy "Rig.R_arm1" could not be named "R_arm": another object has that name.
// Where the rule flipped no name of the chain, one line before those says so:
//   The rule "L_,R_" flipped no name: no name of "Rig.LeftArm" or below it holds "L_" or "R_".
//
// Promises all or nothing. It gives true when the whole copy is made and renamed. Otherwise it
// gives false and leaves the scene as it was: the sources with exactly their names, no copy.
// That happens when the host refuses a rename or the duplication, gives a source's name back
// other than it was, or when the duplication makes no one new object beside the root (whatever
// it reports: a copy it made while it reported failure is deleted). The log names what the host
// refused, by the names objects have when it is written, and closes with "No mirrored copy was
// made.". Where the host refuses the undoing too, the log says what was left and how to mend it
// by hand. (A host that made several new objects beside the root made no copy the run can tell:
// they stay as the host made them, and the log says that no copy was made beside it.)
// A host operation that raises passes on, after the same undoing; the copy, once there
// is one, is deleted by reference even where every read of a name raises.
bool BuildSymmetricCopy(XSI::CString fromToken, XSI::CString toToken);

// The same for the chain of `sourceRoot`, a skeleton chain root, whatever is selected now: the
// command passes the root it checked, so that a host command that changed the selection in the
// meantime cannot turn the run to another chain.
bool BuildSymmetricCopyOf(const XSI::CRef& sourceRoot, const XSI::CString& fromToken,
                          const XSI::CString& toToken);

}  // namespace kelvane
