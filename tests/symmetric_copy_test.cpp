#include "symmetric_copy.h"

#include <gtest/gtest.h>

#include <string>

#include "scene_fixture.h"
#include "scene_invariants.h"
#include "source_names.h"

namespace {

using namespace XSI;
using kelvane_test::BuildScene;
using kelvane_test::LogTexts;
using kelvane_test::Object;
using kelvane_test::SceneText;

struct CopyCase {
  const char* what;
  std::string scene;
  std::string select;
  const wchar_t* from;
  const wchar_t* to;
  std::string expected;  // the whole scene afterwards
  // The copies the host numbered, as the log names them, in the order the log does.
  std::vector<kelvane_test::NumberedCopy> numbered = {};
  bool flipsNoName = false;  // no name of the chain holds either token
};

void PrintTo(const CopyCase& c, std::ostream* os) {
  *os << c.what;
}

class SymmetricCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(SymmetricCopy, RenamesTheCopyAndKeepsEverythingElse) {
  const CopyCase& c = GetParam();
  BuildScene(c.scene);
  xsihost::Select({Object(c.select)});
  kelvane::BuildSymmetricCopy(c.from, c.to);
  EXPECT_EQ(SceneText(), c.expected);
  std::vector<std::string> log = kelvane_test::NumberedLines(c.numbered);
  if (c.flipsNoName) {
    log.insert(log.begin(), kelvane_test::UnflippedLine(xsihost::ToUtf8(c.from),
                                                        xsihost::ToUtf8(c.to), c.select));
  }
  EXPECT_EQ(LogTexts(), log);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, SymmetricCopy,
    testing::Values(
        CopyCase{
            "worked example, L_ to R_",
            "root L_root 1 0 0\n  bone L_bone1 2 0 0\n    bone L_bone2 3 0 0\n  eff L_eff 4 0 0\n",
            "L_root", L"L_", L"R_",
            "root L_root 1 0 0\n  bone L_bone1 2 0 0\n    bone L_bone2 3 0 0\n"
            "  eff L_eff 4 0 0\n"
            "root R_root -1 0 0\n  bone R_bone1 -2 0 0\n    bone R_bone2 -3 0 0\n"
            "  eff R_eff -4 0 0\n"},
        CopyCase{"worked example from the right side",
                 "root R_root\n  bone R_bone1\n    bone R_bone2\n  eff R_eff\n", "R_root", L"L_",
                 L"R_",
                 "root R_root\n  bone R_bone1\n    bone R_bone2\n  eff R_eff\n"
                 "root L_root\n  bone L_bone1\n    bone L_bone2\n  eff L_eff\n"},
        CopyCase{"Left and Right inside names",
                 "model Rig\n  root ArmLeft\n    bone LeftUpper\n    eff Left_Left_eff\n",
                 "Rig.ArmLeft", L"Left", L"Right",
                 "model Rig\n  root ArmLeft\n    bone LeftUpper\n    eff Left_Left_eff\n"
                 "  root ArmRight\n    bone RightUpper\n    eff Right_Right_eff\n"},
        CopyCase{"the second token at a name's end counts: the run's tail is no neighbour",
                 "root HandRight\n  bone ThumbRight\n", "HandRight", L"Left", L"Right",
                 "root HandRight\n  bone ThumbRight\nroot HandLeft\n  bone ThumbLeft\n"},
        CopyCase{"a root without children", "null c\n  root L_only 2 1 0\n", "L_only", L"L_", L"R_",
                 "null c\n  root L_only 2 1 0\n  root R_only -2 1 0\n"},
        // A copy whose name keeps its source's has that name numbered apart by the host, and
        // the log says so.
        CopyCase{"names without a token keep their names, numbered apart",
                 "root spine\n  bone neck\n",
                 "spine",
                 L"Left",
                 L"Right",
                 "root spine\n  bone neck\nroot spine1\n  bone neck1\n",
                 {{"neck1", "neck"}, {"spine1", "spine"}},
                 true},
        CopyCase{"tokens are case-sensitive",
                 "root left_arm\n  bone LEFT\n",
                 "left_arm",
                 L"Left",
                 L"Right",
                 "root left_arm\n  bone LEFT\nroot left_arm1\n  bone LEFT1\n",
                 {{"LEFT1", "LEFT"}, {"left_arm1", "left_arm"}},
                 true},
        CopyCase{"a name with both tokens follows the current direction, which carries over",
                 "root r\n  bone L_R_a\n  bone L_R_b\n  bone L_c\n",
                 "r",
                 L"L_",
                 L"R_",
                 "root r\n  bone L_R_a\n  bone L_R_b\n  bone L_c\n"
                 "root r1\n  bone L_L_a\n  bone R_R_b\n  bone R_c\n",
                 {{"r1", "r"}}},
        CopyCase{"mixed sides in one chain each flip", "root L_r\n  bone R_a\n  bone L_b\n", "L_r",
                 L"L_", L"R_",
                 "root L_r\n  bone R_a\n  bone L_b\nroot R_r\n  bone L_a\n  bone R_b\n"},
        CopyCase{"a source named with the suffix text keeps its name exactly",
                 "root arename_temp_suffixb\n  bone rename_temp_suffix\n",
                 "arename_temp_suffixb",
                 L"L_",
                 L"R_",
                 "root arename_temp_suffixb\n  bone rename_temp_suffix\n"
                 "root arename_temp_suffixb1\n  bone rename_temp_suffix1\n",
                 {{"rename_temp_suffix1", "rename_temp_suffix"},
                  {"arename_temp_suffixb1", "arename_temp_suffixb"}},
                 true},
        CopyCase{"a token in the enclosing model's name does not count",
                 "model R_rig\n  root L_root\n    bone L_a\n    bone L_b\n", "R_rig.L_root", L"L_",
                 L"R_",
                 "model R_rig\n  root L_root\n    bone L_a\n    bone L_b\n"
                 "  root R_root\n    bone R_a\n    bone R_b\n"},
        CopyCase{"objects outside the chain stay as they are",
                 "model Rig\n  null L_hip\n    root L_leg\n      eff L_foot\n    null L_other\n"
                 "root L_second\n",
                 "Rig.L_leg", L"L_", L"R_",
                 "model Rig\n  null L_hip\n    root L_leg\n      eff L_foot\n    null L_other\n"
                 "    root R_leg\n      eff R_foot\nroot L_second\n"}),
    kelvane_test::PrintedName());

// ---- Real rig shapes ----

// A chain whose every name starts with `side`, in the scene format: a hand with five fingers of
// three joints each (the root has five children), or a 60-joint biped half whose branches have
// three to six children and three of whose names are over 256 code units long.
std::string Rig(const std::string& shape, const std::string& side) {
  std::string text;
  // "L_" + "hand", or "Left" + "Hand": a word token stands before a capital.
  auto add = [&](int depth, std::string name) {
    if (side == "Left")
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
    text += std::string(2 * static_cast<std::size_t>(depth), ' ') +
            (depth == 0 ? "root " : "bone ") + side + name + "\n";
  };
  auto hand = [&](int depth) {
    add(depth, "hand");
    for (const char* finger : {"thumb", "index", "middle", "ring", "pinky"}) {
      for (int joint = 1; joint <= 3; ++joint)
        add(depth + joint, finger + std::to_string(joint));
    }
  };
  if (shape == "hand") {
    hand(0);
    return text;
  }
  const std::string longName(300, 'n');
  add(0, "pelvis");
  add(1, "spine1");
  add(2, "spine2");
  add(3, "neck");
  add(4, "head");
  for (const char* part : {"jaw", "eye", "brow", "ear"})
    add(5, part);
  add(3, "clavicle");
  add(4, "upperarm_" + longName);
  add(5, "forearm");
  hand(6);
  add(3, "chest_" + longName);
  // The names of one model differ, as the host keeps them: the twist's leg is named for it.
  for (const std::string leg : {"", "twist_"}) {
    add(1, leg.empty() ? "hip" : "thigh_twist");
    add(2, leg + "knee");
    add(3, leg + "ankle");
    for (const std::string& part : {std::string("ball"), std::string("heel"), "toe_" + longName})
      add(4, leg + part);
  }
  for (const char* tail : {"tail1", "tail2", "tail3", "tail4", "tail5"})
    add(1, tail);
  for (int i = 0; i < 24; ++i)
    add(2, "tail5_" + std::to_string(i));
  return text;
}

std::string Flipped(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

TEST(RigShapes, AHandAndABipedHalfMirrorWithEitherRule) {
  for (const char* shape : {"hand", "biped"}) {
    for (const bool leftRight : {true, false}) {
      const std::string from = leftRight ? "Left" : "L_";
      const std::string to = leftRight ? "Right" : "R_";
      SCOPED_TRACE(std::string(shape) + " named with " + from);
      const std::string source = Rig(shape, from);
      BuildScene(source);
      const bool hand = std::string(shape) == "hand";
      xsihost::Select({Object(leftRight ? (hand ? "LeftHand" : "LeftPelvis")
                                        : (hand ? "L_hand" : "L_pelvis"))});
      EXPECT_TRUE(
          kelvane::BuildSymmetricCopy(leftRight ? L"Left" : L"L_", leftRight ? L"Right" : L"R_"));
      EXPECT_EQ(SceneText(), source + Flipped(source, from, to));
      EXPECT_EQ(LogTexts(), std::vector<std::string>{});
    }
  }
}

// Side tokens flip only where they stand as tokens of the name, under either rule: the copy's
// name for a chain root of each everyday name.
TEST(SideTokens, FlipOnlyWhereTheyStandAsTokens) {
  struct Case {
    const char* name;
    const char* leftRight;   // the copy's name with "Left,Right"
    const char* underscore;  // with "L_,R_"
  };
  const Case cases[] = {
      {"CTRL_L_arm", "CTRL_L_arm", "CTRL_R_arm"},
      {"SKEL_R_ankle", "SKEL_R_ankle", "SKEL_L_ankle"},
      {"COL_L_hand", "COL_L_hand", "COL_R_hand"},
      {"MDL_body", "MDL_body", "MDL_body"},
      {"L_arm", "L_arm", "R_arm"},
      {"arm_L_1", "arm_L_1", "arm_R_1"},
      {"Char:L_arm", "Char:L_arm", "Char:R_arm"},
      {"spine_3L_x", "spine_3L_x", "spine_3R_x"},
      {"xL_arm", "xL_arm", "xL_arm"},
      {"LeftArm", "RightArm", "LeftArm"},
      {"upperLeftArm", "upperRightArm", "upperLeftArm"},
      {"Lefty", "Lefty", "Lefty"},
      {"Leftover", "Leftover", "Leftover"},
      {"RightLeftover", "LeftLeftover", "RightLeftover"},
      {"Righteous_L_eye", "Righteous_L_eye", "Righteous_R_eye"},
      {"HandLeft", "HandRight", "HandLeft"},
      {"Left2", "Right2", "Left2"},
      {"Left_Lefty", "Right_Lefty", "Left_Lefty"},
      {"L_R_x", "L_R_x", "L_L_x"},
      {"L_Left", "L_Right", "R_Left"},
      {"\xC3\xA9L_arm", "\xC3\xA9L_arm", "\xC3\xA9R_arm"},  // a non-ASCII letter before
      {"\xC3\x9C"
       "berLeft",
       "\xC3\x9C"
       "berRight",
       "\xC3\x9C"
       "berLeft"},
      {"Left\xC3\xA9", "Right\xC3\xA9", "Left\xC3\xA9"},  // a non-ASCII letter after
  };
  for (const Case& c : cases) {
    for (const bool leftRight : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (leftRight ? " with Left,Right" : " with L_,R_"));
      BuildScene(std::string("root ") + c.name + "\n");
      xsihost::Select({Object(c.name)});
      kelvane::BuildSymmetricCopy(leftRight ? L"Left" : L"L_", leftRight ? L"Right" : L"R_");
      // A copy whose name flips nowhere has its source's name, which the host numbers apart.
      const std::string copy = leftRight ? c.leftRight : c.underscore;
      EXPECT_EQ(SceneText(), std::string("root ") + c.name + "\nroot " + copy +
                                 (copy == c.name ? "1" : "") + "\n");
    }
  }
}

// The side of a copy is judged without what the run appended to its name, and the copy loses
// the suffix and whatever number the host gave it.
TEST(SideTokens, AreJudgedWithoutTheAppendedSuffix) {
  for (const char* number : {"1", "2", "9", "12", "17", "19"}) {
    SCOPED_TRACE(number);
    BuildScene("root HandLeft\n");
    xsihost::SetCopyNumber(xsihost::Str(number));
    xsihost::Select({Object("HandLeft")});
    EXPECT_TRUE(kelvane::BuildSymmetricCopy(L"Left", L"Right"));
    EXPECT_EQ(SceneText(), "root HandLeft\nroot HandRight\n");
    EXPECT_EQ(LogTexts(), std::vector<std::string>{});
  }
}

// The command run twice on one chain: the second copy lands on a side that has its names, and
// the host numbers each new object apart, which the log names; the first copy and the sources
// keep theirs. Mirroring a copy back onto the side of the sources does the same.
TEST(SymmetricCopyNumbers, ASecondRunOntoTheSameSideIsNumberedApart) {
  BuildScene("model Rig\n  root L_a 1 0 0\n    bone L_b 2 0 0\n");
  xsihost::Select({Object("Rig.L_a")});
  EXPECT_TRUE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(LogTexts(), std::vector<std::string>{});
  xsihost::ClearLog();
  xsihost::Select({Object("Rig.L_a")});
  EXPECT_TRUE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(
      SceneText(),
      "model Rig\n  root L_a 1 0 0\n    bone L_b 2 0 0\n  root R_a -1 0 0\n    bone R_b -2 0 0\n"
      "  root R_a1 -1 0 0\n    bone R_b1 -2 0 0\n");
  EXPECT_EQ(LogTexts(), kelvane_test::NumberedLines({{"Rig.R_b1", "R_b"}, {"Rig.R_a1", "R_a"}}));

  xsihost::ClearLog();
  xsihost::Select({Object("Rig.R_a")});
  EXPECT_TRUE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(LogTexts(), kelvane_test::NumberedLines({{"Rig.L_b1", "L_b"}, {"Rig.L_a1", "L_a"}}));
  EXPECT_NE(SceneText().find("  root L_a1 1 0 0\n    bone L_b1 2 0 0\n"), std::string::npos);
}

// Names that hold the text of the temporary suffix, its variants, a host's number, or the other
// side's name, in the chain, beside it and in other models: every source keeps its exact name,
// and every copy is named by the rule, numbered (and named in the log) only where another object
// of its model holds that name.
INSTANTIATE_TEST_SUITE_P(
    ExactNames, SymmetricCopy,
    testing::Values(
        CopyCase{"a bone named like the suffixed root",
                 "model M\n  root L_a\n    bone L_arename_temp_suffix\n", "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n    bone L_arename_temp_suffix\n"
                 "  root R_a\n    bone R_arename_temp_suffix\n"},
        CopyCase{"a root named like the copy of its bone",
                 "model M\n  root L_arename_temp_suffix1\n    bone L_a\n",
                 "M.L_arename_temp_suffix1", L"L_", L"R_",
                 "model M\n  root L_arename_temp_suffix1\n    bone L_a\n"
                 "  root R_arename_temp_suffix1\n    bone R_a\n"},
        CopyCase{"the suffix's text with a number, alone",
                 "model M\n  root L_arename_temp_suffix1\n", "M.L_arename_temp_suffix1", L"L_",
                 L"R_", "model M\n  root L_arename_temp_suffix1\n  root R_arename_temp_suffix1\n"},
        CopyCase{"the suffixed name held outside the chain",
                 "model M\n  root L_a\n  null L_arename_temp_suffix\n", "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n  null L_arename_temp_suffix\n  root R_a\n"},
        CopyCase{"the first copy's name held outside the chain",
                 "model M\n  root L_a\n  null L_arename_temp_suffix1\n", "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n  null L_arename_temp_suffix1\n  root R_a\n"},
        CopyCase{"the other side's suffixed copy held outside the chain",
                 "model M\n  root L_a\n  null R_arename_temp_suffix1\n", "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n  null R_arename_temp_suffix1\n  root R_a\n"},
        CopyCase{"the suffix's variants held in the chain",
                 "model M\n  root L_rename_temp_suffix_2_\n    bone L_xrename_temp_suffix\n"
                 "    bone L_rename_temp_suffix_3_1\n",
                 "M.L_rename_temp_suffix_2_", L"L_", L"R_",
                 "model M\n  root L_rename_temp_suffix_2_\n    bone L_xrename_temp_suffix\n"
                 "    bone L_rename_temp_suffix_3_1\n"
                 "  root R_rename_temp_suffix_2_\n    bone R_xrename_temp_suffix\n"
                 "    bone R_rename_temp_suffix_3_1\n"},
        CopyCase{"a model in the chain holds the suffix's text",
                 "model M\n  root L_a\n    model L_sub\n      bone L_arename_temp_suffix\n"
                 "      bone R_b\n  null L_arename_temp_suffix\n",
                 "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n    model L_sub\n      bone L_arename_temp_suffix\n"
                 "      bone R_b\n  null L_arename_temp_suffix\n"
                 "  root R_a\n    model R_sub\n      bone R_arename_temp_suffix\n"
                 "      bone L_b\n"},
        CopyCase{"another model holds the copies' names: they are free in this one",
                 "model M\n  root L_a\n  model N\n    null R_a\n    null L_arename_temp_suffix1\n",
                 "M.L_a", L"L_", L"R_",
                 "model M\n  root L_a\n  model N\n    null R_a\n    null L_arename_temp_suffix1\n"
                 "  root R_a\n"},
        CopyCase{"a centre chain holding both sides",
                 "model M\n  root C_hip\n    bone L_leg\n    bone R_leg\n",
                 "M.C_hip",
                 L"L_",
                 L"R_",
                 "model M\n  root C_hip\n    bone L_leg\n    bone R_leg\n"
                 "  root C_hip1\n    bone R_leg1\n    bone L_leg1\n",
                 {{"M.R_leg1", "R_leg"}, {"M.L_leg1", "L_leg"}, {"M.C_hip1", "C_hip"}}},
        CopyCase{"a chain holding L_x and R_x",
                 "model M\n  root L_x\n    bone R_x\n",
                 "M.L_x",
                 L"L_",
                 L"R_",
                 "model M\n  root L_x\n    bone R_x\n  root R_x1\n    bone L_x1\n",
                 {{"M.L_x1", "L_x"}, {"M.R_x1", "R_x"}}},
        CopyCase{
            "the wrong rule",
            "model M\n  root LeftArm\n    bone LeftHand\n",
            "M.LeftArm",
            L"L_",
            L"R_",
            "model M\n  root LeftArm\n    bone LeftHand\n  root LeftArm1\n    bone LeftHand1\n",
            {{"M.LeftHand1", "LeftHand"}, {"M.LeftArm1", "LeftArm"}},
            true},
        CopyCase{"names ending in digits",
                 "model M\n  root L_spine1\n    bone L_spine12\n"
                 "  null R_spine12\n",
                 "M.L_spine1",
                 L"L_",
                 L"R_",
                 "model M\n  root L_spine1\n    bone L_spine12\n  null R_spine12\n"
                 "  root R_spine1\n    bone R_spine121\n",
                 {{"M.R_spine121", "R_spine12"}}},
        CopyCase{"300-character names",
                 "model M\n  root L_" + std::string(300, 'n') + "\n    bone L_" +
                     std::string(299, 'n') + "\n  null R_" + std::string(299, 'n') + "\n",
                 "M.L_" + std::string(300, 'n'),
                 L"L_",
                 L"R_",
                 "model M\n  root L_" + std::string(300, 'n') + "\n    bone L_" +
                     std::string(299, 'n') + "\n  null R_" + std::string(299, 'n') + "\n" +
                     "  root R_" + std::string(300, 'n') + "\n    bone R_" + std::string(299, 'n') +
                     "1\n",
                 {{"M.R_" + std::string(299, 'n') + "1", "R_" + std::string(299, 'n')}}}),
    kelvane_test::PrintedName());

TEST(SymmetricCopyFaults, NoCopyMeansNothingRenamed) {
  BuildScene("model M\n  root L_root\n    bone L_a\n  root R_root\n");
  const std::string before = SceneText();
  xsihost::Select({Object("M.L_root")});
  xsihost::RefuseCommand(L"DuplicateSymmetry");
  kelvane::BuildSymmetricCopy(L"L_", L"R_");
  EXPECT_EQ(SceneText(), before);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "The host refused to duplicate \"M.L_root\" (DuplicateSymmetry).",
                            "No mirrored copy was made."}));
  EXPECT_EQ(xsihost::Log().back().severity, siInfoMsg);
}

// A raise at any point while the sources carry the temporary suffix leaves them with their
// own names, and the exception reaches the caller.
TEST(SymmetricCopyFaults, RaiseWhileSuffixedPutsTheNamesBack) {
  for (const char* operation :
       {"Application::ExecuteCommand", "SIObject::GetFullName", "SIObject::PutName"}) {
    for (std::uint64_t k : {1, 2, 3, 4}) {
      BuildScene("model Rig\n  root L_root\n    bone L_bone1\n      bone L_bone2\n    eff L_eff\n");
      const std::string before = SceneText();
      xsihost::Select({Object("Rig.L_root")});
      xsihost::ArmFaultOn(operation, k, xsihost::FaultMode::Raise);
      bool raised = false;
      try {
        kelvane::BuildSymmetricCopy(L"L_", L"R_");
      } catch (const xsihost::HostFault&) {
        raised = true;
      }
      if (!raised)
        continue;  // that operation is called fewer than k times
      const std::string after = SceneText();
      // The sources are untouched; a copy, if made before the raise, may stand beside them.
      EXPECT_EQ(after.substr(0, before.size()), before) << operation << " #" << k;
      EXPECT_EQ(after.find("L_rootrename"), std::string::npos) << operation << " #" << k;
    }
  }
}

TEST(SymmetricCopyFaults, RaiseDuringDuplicationPropagatesAndRestores) {
  BuildScene("root L_root\n  bone L_a\n");
  xsihost::Select({Object("L_root")});
  xsihost::ArmFaultOn("Application::ExecuteCommand", 1, xsihost::FaultMode::Raise);
  EXPECT_THROW(kelvane::BuildSymmetricCopy(L"L_", L"R_"), xsihost::HostFault);
  EXPECT_EQ(SceneText(), "root L_root\n  bone L_a\n");
}

// Two chains whose roots share the full name "L_root" (their parents are not models), the
// second selected, and the host refusing the rename that gives that root the temporary suffix.
// "DuplicateSymmetry" would then find the other chain by that name and copy it: the run must
// stop before it, with the names put back and the refusal in the log.
TEST(SymmetricCopyFaults, ARefusedSuffixRenameStopsBeforeTheDuplication) {
  BuildScene(
      "model A\n  root L_root\n    bone L_bone1\nmodel B\n  root L_root\n    bone L_bone1\n");
  const std::string before = SceneText();
  const CRef second = xsihost::Describe(Object("B")).children[0];
  xsihost::Select({second});
  xsihost::ArmFaultOn("PutName", 2, xsihost::FaultMode::Refuse);  // bone first, then the root
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(), before);
  EXPECT_EQ(LogTexts(),
            (std::vector<std::string>{
                "The host refused to rename \"L_root\" to \"L_rootrename_temp_suffix\" (PutName).",
                "No mirrored copy was made."}));
  EXPECT_TRUE(xsihost::CommandCalls().empty());
}

// What "DuplicateSymmetry" leaves selected is renamed only when it is a copy of the selected
// chain: none of the sources, and named after the suffixed root.
TEST(SymmetricCopyFaults, OnlyACopyOfTheSelectedChainIsRenamed) {
  struct Case {
    const char* scene;
    const char* root;      // the selected chain root, by full name
    const char* selected;  // what the host selects after "succeeding"
  };
  for (const Case& c : {
           Case{"root L_root\n  bone L_a\nroot L_other\n", "L_root", "L_a"},
           Case{"root L_root\nnull L_rootX\n", "L_root", "L_rootX"},
           // the suffixed root's name inside another's, not at its start
           Case{"root L_root\nnull XL_rootrename_temp_suffix1\n", "L_root",
                "XL_rootrename_temp_suffix1"},
           // the suffix and a number after a name that differs in its last unit alone
           Case{"root L_root\nnull L_rooXrename_temp_suffix1\n", "L_root",
                "L_rooXrename_temp_suffix1"},
           // the root's own name in another model, with no suffix
           Case{"model A\n  root L_root\nnull L_root\n", "A.L_root", "L_root"},
       }) {
    BuildScene(c.scene);
    const std::string before = SceneText();
    xsihost::Select({Object(c.root)});
    xsihost::ArmFaultOn("DuplicateSymmetry", 1, xsihost::FaultMode::SucceedSelectingOther);
    EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
    EXPECT_EQ(kelvane_test::NameOf(xsihost::Selected()[0]), c.selected);
    EXPECT_EQ(SceneText(), before);
    EXPECT_EQ(LogTexts(),
              (std::vector<std::string>{
                  "DuplicateSymmetry made no mirrored copy beside \"" + std::string(c.root) + "\".",
                  "No mirrored copy was made."}));
  }
}

// A host that refuses the old name back and raises on every read from then on: the run unwinds,
// and the log names the source by the name it was given, the only one it can give.
TEST(SymmetricCopyFaults, ANameNotGivenBackAsTheHostRaisesIsNamedAsAsked) {
  BuildScene("model M\n  root L_a\n");
  xsihost::Select({Object("M.L_a")});
  xsihost::ClearFaults();
  // PutName 1 gives the suffix, 2 on take it off; GetName 3 is the first read after it.
  xsihost::AddFault({"PutName", 2, true, xsihost::FaultMode::Refuse});
  xsihost::AddFault({"SIObject::GetName", 3, true, xsihost::FaultMode::Raise});
  EXPECT_THROW(kelvane::BuildSymmetricCopy(L"L_", L"R_"), xsihost::HostFault);
  xsihost::ClearFaults();
  EXPECT_EQ(SceneText(), "model M\n  root L_arename_temp_suffix\n");
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"The host did not give \"L_arename_temp_suffix\" "
                                                 "its name back (PutName): rename it \"L_a\" by "
                                                 "hand."});
}

// A refused duplication whose undoing the host refuses too names the root as it is left.
TEST(SymmetricCopyFaults, ARefusedDuplicationNamesTheRootAsItIsLeft) {
  BuildScene("model M\n  root L_a\n");
  xsihost::Select({Object("M.L_a")});
  xsihost::ClearFaults();
  xsihost::AddFault({"DuplicateSymmetry", 1, false, xsihost::FaultMode::Refuse});
  xsihost::AddFault({"PutName", 2, true, xsihost::FaultMode::Refuse});
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "The host did not give \"L_arename_temp_suffix\" its name back "
                            "(PutName): rename it \"L_a\" by hand.",
                            "The host refused to duplicate \"M.L_arename_temp_suffix\" "
                            "(DuplicateSymmetry).",
                            "No mirrored copy was made."}));
}

// The log names an object by the name it has when the line is written: a source whose suffixed
// name the host numbered (another object held it) is named so when the host refuses its old
// name back.
TEST(SymmetricCopyFaults, ANameTheHostWouldNotGiveBackIsNamedAsItIs) {
  BuildScene("model M\n  root L_a\n  null L_arename_temp_suffix\n");
  xsihost::Select({Object("M.L_a")});
  xsihost::ArmFaultOn("PutName", 2, xsihost::FaultMode::Refuse);
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(), "model M\n  root L_arename_temp_suffix1\n  null L_arename_temp_suffix\n");
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "The host did not give \"L_arename_temp_suffix1\" its name back "
                            "(PutName): rename it \"L_a\" by hand.",
                            "No mirrored copy was made."}));
}

// A counter counts the calls from when it is asked for, apart from a fault armed before it on the
// same operation.
TEST(HostCounting, ACounterCountsFromWhenItIsAsked) {
  BuildScene("root a\n");
  xsihost::ClearFaults();
  xsihost::AddFault({"PutName", 1000, false, xsihost::FaultMode::Refuse});
  SIObject object(Object("a"));
  EXPECT_TRUE(object.PutName(L"b").Succeeded());
  xsihost::CountCalls("PutName");
  EXPECT_TRUE(object.PutName(L"c").Succeeded());
  EXPECT_EQ(xsihost::CallsOf("PutName"), 1u);
  EXPECT_EQ(xsihost::CallsOf("GetName"), 0u);
  xsihost::ClearFaults();
}

TEST(SymmetricCopyFaults, ARefusedDuplicationThatEmptiedTheSelectionRenamesNothing) {
  BuildScene("root L_root\n  bone L_a\n");
  const std::string before = SceneText();
  xsihost::Select({Object("L_root")});
  xsihost::ArmFaultOn("DuplicateSymmetry", 1, xsihost::FaultMode::RefuseClearingSelection);
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(), before);
  EXPECT_EQ(LogTexts().back(), "No mirrored copy was made.");
}

// A duplication that made its copy but reported failure: the run stops, and the copy goes.
TEST(SymmetricCopyFaults, ACopyFromAFailedDuplicationIsDeleted) {
  BuildScene("root L_root\n  bone L_a\n");
  const std::string before = SceneText();
  xsihost::Select({Object("L_root")});
  xsihost::ArmFaultOn("DuplicateSymmetry", 1, xsihost::FaultMode::FailAfterRunning);
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(), before);
  EXPECT_EQ(LogTexts(), (std::vector<std::string>{
                            "The host refused to duplicate \"L_root\" (DuplicateSymmetry).",
                            "No mirrored copy was made."}));
}

// A rename of a copy that the host refuses undoes the whole run: the copy is deleted.
TEST(SymmetricCopyFaults, ARefusedCopyRenameDeletesTheCopy) {
  BuildScene("root L_root\n  bone L_a\n");
  const std::string before = SceneText();
  xsihost::Select({Object("L_root")});
  // PutName 1-2 give the sources the suffix, 3-4 take it off, 5 is the first copy's rename,
  // straight to its name.
  xsihost::ArmFaultOn("PutName", 5, xsihost::FaultMode::Refuse);
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(), before);
  EXPECT_EQ(LogTexts(),
            (std::vector<std::string>{
                "The host refused to rename \"L_arename_temp_suffix1\" to \"R_a\" (PutName).",
                "No mirrored copy was made."}));
  ASSERT_EQ(xsihost::CommandCalls().size(), 2u);
  EXPECT_EQ(xsihost::ToUtf8(xsihost::CommandCalls()[1].name), "DeleteObj");
}

// Where the host refuses the undoing too, the log says what is left and how to mend it.
TEST(SymmetricCopyFaults, WhatTheHostWouldNotUndoIsNamedInTheLog) {
  BuildScene("model M\n  root L_root\n    bone L_a\n");
  xsihost::Select({Object("M.L_root")});
  xsihost::ClearFaults();
  xsihost::AddFault({"PutName", 3, true, xsihost::FaultMode::Refuse});  // every restore
  xsihost::AddFault({"DeleteObj", 1, true, xsihost::FaultMode::Refuse});
  EXPECT_FALSE(kelvane::BuildSymmetricCopy(L"L_", L"R_"));
  EXPECT_EQ(SceneText(),
            "model M\n  root L_rootrename_temp_suffix\n    bone L_arename_temp_suffix\n"
            "  root L_rootrename_temp_suffix1\n    bone L_arename_temp_suffix1\n");
  EXPECT_EQ(LogTexts(),
            (std::vector<std::string>{
                "The host did not give \"L_arename_temp_suffix\" its name back (PutName): "
                "rename it \"L_a\" by hand.",
                "The host did not give \"L_rootrename_temp_suffix\" its name back (PutName): "
                "rename it \"L_root\" by hand.",
                "The host did not delete the mirrored copy \"M.L_rootrename_temp_suffix1\" "
                "(DeleteObj): delete it by hand."}));
  for (const auto& entry : xsihost::Log())
    EXPECT_EQ(entry.severity, siInfoMsg);
}

// A source whose old name another object took while it carried the suffix gets it back numbered:
// that is no name back, and the log names the object by the name it has.
TEST(SourceNames, ANameThatComesBackNumberedIsNotBack) {
  BuildScene("model M\n  root L_a\n    bone L_b\n  null x\n");
  CRefArray sources;
  sources.Add(Object("M.L_b"));
  sources.Add(Object("M.L_a"));
  kelvane::SourceNames names(sources);
  ASSERT_TRUE(names.AppendSuffix(L"_s"));
  EXPECT_TRUE(SIObject(Object("M.x")).PutName(L"L_a").Succeeded());
  EXPECT_FALSE(names.Restore());
  EXPECT_EQ(SceneText(), "model M\n  root L_a1\n    bone L_b\n  null L_a\n");
  EXPECT_EQ(LogTexts(), std::vector<std::string>{"The host did not give \"L_a1\" its name back "
                                                 "(PutName): rename it \"L_a\" by hand."});
}

}  // namespace

namespace {

// The command under hosts that name and fail in other ways: the scene and the log it must leave.
struct HostCase {
  const char* what;
  const char* naming;
  const wchar_t* copyTail;
  std::string scene;
  std::string select;
  std::vector<xsihost::Fault> faults;
  std::string expected;  // "": the scene as it was
  std::vector<std::string> log;
};

TEST(AnyHost, KeepsEveryPromise) {
  using xsihost::Fault;
  using xsihost::FaultMode;
  const std::string chain = "model M\n  root L_a\n    bone L_b\n";
  const std::string mirrored = chain + "  root R_a\n    bone R_b\n";
  const HostCase cases[] = {
      {"a leftover beside the root is not taken for the copy",
       "default",
       L"",
       "root L_x\nroot L_xrename_temp_suffix1\n",
       "L_x",
       {Fault{"DuplicateSymmetry", 1, false, FaultMode::SucceedSelectingOther}},
       "",
       {"DuplicateSymmetry made no mirrored copy beside \"L_x\".", "No mirrored copy was made."}},
      {"a suffixed name numbered apart is named as the host has it",
       "default",
       L"",
       "model M\n  root L_a\n  null L_arename_temp_suffix\n",
       "M.L_a",
       {Fault{"PutName", 2, true, FaultMode::Refuse}, Fault{"GetName", 3, true, FaultMode::Raise}},
       "model M\n  root L_arename_temp_suffix1\n  null L_arename_temp_suffix\n",
       {"The host did not give \"L_arename_temp_suffix1\" its name back (PutName): rename it "
        "\"L_a\" by hand."}},
      {"a copy the run cannot read is deleted by reference",
       "default",
       L"",
       chain,
       "M.L_a",
       {Fault{"GetName", 5, true, FaultMode::Raise}},
       "",
       {}},
      {"a number takes no name another copy is to have",
       "default",
       L"",
       "model M\n  root hip\n    bone L_arm\n      bone L_arm1\n  null R_arm\n",
       "M.hip",
       {},
       "model M\n  root hip\n    bone L_arm\n      bone L_arm1\n  null R_arm\n"
       "  root hip1\n    bone R_arm2\n      bone R_arm1\n",
       {"The mirrored copy \"M.R_arm2\" could not be named \"R_arm\": another object has that "
        "name.",
        "The mirrored copy \"M.hip1\" could not be named \"hip\": another object has that name."}},
      {"the root's name is no number's either",
       "default",
       L"",
       "model M\n  root L_spine1\n    bone L_spine\n  null R_spine\n",
       "M.L_spine1",
       {},
       "model M\n  root L_spine1\n    bone L_spine\n  null R_spine\n"
       "  root R_spine1\n    bone R_spine2\n",
       {"The mirrored copy \"M.R_spine2\" could not be named \"R_spine\": another object has "
        "that name."}},
      {"copies named _1", "underscore", L"", chain, "M.L_a", {}, mirrored, {}},
      {"copies named _copy", "copy", L"", chain, "M.L_a", {}, mirrored, {}},
      {"copies named with a space", "default", L" 1", chain, "M.L_a", {}, mirrored, {}},
      {"copies named (1)", "default", L"(1)", chain, "M.L_a", {}, mirrored, {}},
      {"copies numbered from 2, padded", "from2,pad3", L"", chain, "M.L_a", {}, mirrored, {}},
      {"a second run under increment",
       "increment",
       L"",
       "model M\n  root L_arm1\n    bone L_hand1\n  root R_arm1\n    bone R_hand1\n",
       "M.L_arm1",
       {},
       "model M\n  root L_arm1\n    bone L_hand1\n  root R_arm1\n    bone R_hand1\n"
       "  root R_arm2\n    bone R_hand2\n",
       {"The mirrored copy \"M.R_hand2\" could not be named \"R_hand1\": another object has that "
        "name.",
        "The mirrored copy \"M.R_arm2\" could not be named \"R_arm1\": another object has that "
        "name."}},
      {"a second run under nocase,underscore",
       "nocase,underscore",
       L"",
       "model M\n  root L_arm\n    bone L_hand\n  root r_ARM\n    bone r_hand\n",
       "M.L_arm",
       {},
       "model M\n  root L_arm\n    bone L_hand\n  root r_ARM\n    bone r_hand\n"
       "  root R_arm_1\n    bone R_hand_1\n",
       {"The mirrored copy \"M.R_hand_1\" could not be named \"R_hand\": another object has that "
        "name.",
        "The mirrored copy \"M.R_arm_1\" could not be named \"R_arm\": another object has that "
        "name."}},
      {"names kept apart in the whole scene",
       "scene",
       L"",
       "model A\n  root L_a\nmodel B\n  null R_a\n",
       "A.L_a",
       {},
       "model A\n  root L_a\n  root R_a1\nmodel B\n  null R_a\n",
       {"The mirrored copy \"A.R_a1\" could not be named \"R_a\": another object has that name."}},
  };
  for (const HostCase& c : cases) {
    kelvane_test::UseWay({c.naming, c.copyTail});
    BuildScene(c.scene);
    xsihost::SetCopyNumber(c.copyTail);
    const std::string before = SceneText();
    xsihost::Select({Object(c.select)});
    for (const xsihost::Fault& fault : c.faults)
      xsihost::AddFault(fault);
    try {
      kelvane::BuildSymmetricCopy(L"L_", L"R_");
    } catch (const xsihost::HostFault&) {  // NOLINT(bugprone-empty-catch): the scene tells
    }
    xsihost::ClearFaults();
    EXPECT_EQ(SceneText(), c.expected.empty() ? before : c.expected) << c.what;
    EXPECT_EQ(LogTexts(), c.log) << c.what;
  }
  kelvane_test::UseWay(kelvane_test::Ways()[0]);
}

}  // namespace
