/*
 * These tests cover the kelvane scene helpers on scenes built from scene text with BuildScene,
 * looking objects up by full name with Object and reading names back with NameOf.
 * CollectDescendants is checked for its order, its indifference to object type, empty input and a
 * very deep chain. NewObjects is checked for how it diffs two child lists. AppendToName and
 * ReplaceInName are checked for the names they write, and RunHostCommand for the arguments it
 * passes and the result it gives.
 */
#include "scene_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "new_objects.h"
#include "scene_fixture.h"

namespace {

using namespace XSI;
using kelvane_test::BuildScene;
using kelvane_test::NameOf;
using kelvane_test::Object;

// Turning references into names lets EXPECT_EQ compare whole vectors and print readable failures.
std::vector<std::string> Names(const CRefArray& refs) {
  std::vector<std::string> names;
  for (LONG i = 0; i < refs.GetCount(); ++i)
    names.push_back(NameOf(refs[i]));
  return names;
}

TEST(CollectDescendants, ChildrenFirstThenEachChildsWholeList) {
  BuildScene(R"(root root
  bone A
    bone A1
      bone A1x
    bone A2
  bone B
    bone B1
)");
  // The order is a node's children, then each child's whole list in turn. A's list is A1, A2, A1x
  // and B's is B1, which gives A, B, A1, A2, A1x, B1.
  EXPECT_EQ(Names(kelvane::CollectDescendants(Object("root"))),
            (std::vector<std::string>{"A", "B", "A1", "A2", "A1x", "B1"}));
}

// The objects a command added among a parent's children: known where the old ones kept their
// order, none where they did not (a host that reorders leaves no telling).
TEST(NewObjects, AreWhatTheOldOnesInOrderLeaveOver) {
  BuildScene("null A\nnull B\nnull C\nnull X\nnull Y\n");
  struct Case {
    std::string before;
    std::string after;
    std::vector<std::string> made;
  };
  // Objects are new only when the old list appears in order within the new one. A reordered or
  // missing old object gives an empty result.
  const Case cases[] = {
      {"AB", "ABX", {"X"}}, {"AB", "AXB", {"X"}}, {"AB", "XAB", {"X"}}, {"AB", "ABXY", {"X", "Y"}},
      {"AB", "AB", {}},     {"", "X", {"X"}},     {"AB", "BAX", {}},  // reordered: no telling
      {"ABC", "ACX", {}},                                             // an old one gone
      {"ABC", "AB", {}},
  };
  for (const Case& c : cases) {
    CRefArray before, after;
    for (char name : c.before)
      before.Add(Object(std::string(1, name)));
    for (char name : c.after)
      after.Add(Object(std::string(1, name)));
    EXPECT_EQ(Names(kelvane::NewObjects(before, after)), c.made) << c.before << " " << c.after;
  }
}

TEST(CollectDescendants, TakesEveryChildWhateverItsType) {
  BuildScene("root r\n  model m\n    null n\n  eff e\n    property p\n");
  // Objects of any type count as descendants, but property "p" under "e" is not a child and is
  // left out.
  EXPECT_EQ(Names(kelvane::CollectDescendants(Object("r"))),
            (std::vector<std::string>{"m", "e", "n"}));
}

TEST(CollectDescendants, LeafAndInvalidGiveNothing) {
  BuildScene("root r\n");
  EXPECT_EQ(kelvane::CollectDescendants(Object("r")).GetCount(), 0);
  EXPECT_EQ(kelvane::CollectDescendants(CRef()).GetCount(), 0);
}

TEST(CollectDescendants, DeepChainInHierarchyOrder) {
  xsihost::Reset();
  CRef node = xsihost::AddObject(xsihost::SceneRoot(), L"root", L"n0");
  const CRef root = node;
  const int depth = 20000;
  for (int i = 1; i <= depth; ++i) {
    node = xsihost::AddObject(node, L"bone", xsihost::Str("n" + std::to_string(i)));
  }
  const CRefArray all = kelvane::CollectDescendants(root);
  // All 20000 levels come back, from n1 at the top down to n20000.
  ASSERT_EQ(all.GetCount(), depth);
  EXPECT_EQ(NameOf(all[0]), "n1");
  EXPECT_EQ(NameOf(all[depth - 1]), "n" + std::to_string(depth));
}

TEST(Renaming, AppendAndReplaceWriteTheOwnName) {
  BuildScene("model M\n  root L_a\n");
  // The object is found by its full name, but the renames change only its own name, "L_a".
  const CRef a = Object("M.L_a");
  kelvane::AppendToName(CValue(a), L"_x");
  EXPECT_EQ(NameOf(a), "L_a_x");
  kelvane::AppendToName(CValue(a), L"");
  EXPECT_EQ(NameOf(a), "L_a_x");
  kelvane::ReplaceInName(CValue(a), L"L_", L"R_");
  EXPECT_EQ(NameOf(a), "R_a_x");
  kelvane::ReplaceInName(CValue(a), L"missing", L"y");
  EXPECT_EQ(NameOf(a), "R_a_x");
  kelvane::ReplaceInName(CValue(a), L"a", L"aa");  // `to` holding `from` ends
  EXPECT_EQ(NameOf(a), "R_aa_x");
  kelvane::ReplaceInName(CValue(a), L"a", L"b");  // every occurrence, not the first alone
  EXPECT_EQ(NameOf(a), "R_bb_x");
}

TEST(Renaming, WritesBackEvenWhenNothingChanged) {
  BuildScene("root a\n");
  const CRef a = Object("a");
  // With a fault armed to raise on PutName, the throw shows that ReplaceInName writes the name
  // even when "zz" is absent. The name itself stays "a".
  xsihost::AddFault({"PutName", 1, true, xsihost::FaultMode::Raise});
  EXPECT_THROW(kelvane::ReplaceInName(CValue(a), L"zz", L"y"), xsihost::HostFault);
  xsihost::ClearFaults();
  EXPECT_EQ(NameOf(a), "a");
}

TEST(RunHostCommand, PassesTheEightArgumentsAndGivesTheResult) {
  BuildScene("root L_r 1 2 3\n");
  // The command name is followed by the eight arguments. The result is the duplicate "L_r1", and
  // an unknown command returns an empty value.
  const CValue result = kelvane::RunHostCommand(L"DuplicateSymmetry", L"B:L_r", true, LONG(1),
                                                LONG(1), LONG(0), LONG(0), LONG(0), true);
  EXPECT_TRUE(CRef(result) == Object("L_r1"));
  EXPECT_TRUE(kelvane::RunHostCommand(L"Nope", CValue(), CValue(), CValue(), CValue(), CValue(),
                                      CValue(), CValue(), CValue())
                  .IsEmpty());
}

}  // namespace
