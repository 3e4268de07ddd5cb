// The stand-in host's commands and its bookkeeping, as the plug-in relies on them.
#include <gtest/gtest.h>
#include <xsi_application.h>
#include <xsi_customproperty.h>
#include <xsi_ppglayout.h>
#include <xsi_siobject.h>
#include <xsi_x3dobject.h>
#include <xsihost/host.h>
#include <xsihost/text.h>

#include "scene_fixture.h"
#include "scene_invariants.h"

namespace {

using namespace XSI;
using kelvane_test::BuildScene;
using kelvane_test::Object;
using kelvane_test::SceneText;

// Scene text: each line holds a type, a name and an optional x y z position, and two spaces of
// indent put an object under the line above. Tail sits beside Chest so tests can see that a branch
// they do not touch stays as it was.
constexpr const char* kArm = R"(model Rig
  null Chest 0 5 0
    root L_root 1 0 0
      bone L_bone1 2 0.5 0
        bone L_bone2 3 1 -1
      eff L_eff 4 0 0
  null Tail 0 -1 0
)";

// Runs DuplicateSymmetry with the eight arguments the host accepts: the "B:" target, then true, 1,
// 1, 0, 0, 0, true. Each BadArguments case below changes one of these and is refused, so this list
// has to stay in step with them. On success, result receives the copy's root.
CStatus Duplicate(const CString& target, CValue& result) {
  CValueArray arguments;
  arguments.Add(target);
  arguments.Add(true);
  for (LONG v : {1, 1, 0, 0, 0})
    arguments.Add(v);
  arguments.Add(true);
  return Application().ExecuteCommand(L"DuplicateSymmetry", arguments, result);
}

class HostCommands : public testing::Test {
 protected:
  // Every HostCommands test starts from a freshly built kArm.
  void SetUp() override { BuildScene(kArm); }
};

// The copy lands beside the original under Chest with every x negated. Each copy is its original's
// name with 1 added (L_bone1 becomes L_bone11), since no such name is taken. The result holds the
// copy's root, and the selection becomes that copy alone, both through the host's helper and
// through Selection().
TEST_F(HostCommands, DuplicateSymmetryCopiesMirroredUnderTheSameParent) {
  CValue result;
  EXPECT_EQ(Duplicate(L"B:Rig.L_root", result), CStatus::OK);
  EXPECT_EQ(SceneText(), R"(model Rig
  null Chest 0 5 0
    root L_root 1 0 0
      bone L_bone1 2 0.5 0
        bone L_bone2 3 1 -1
      eff L_eff 4 0 0
    root L_root1 -1 0 0
      bone L_bone11 -2 0.5 0
        bone L_bone21 -3 1 -1
      eff L_eff1 -4 0 0
  null Tail 0 -1 0
)");
  const CRef copy = Object("Rig.L_root1");
  EXPECT_TRUE(CRef(result) == copy);
  ASSERT_EQ(xsihost::Selected().size(), 1u);
  EXPECT_TRUE(xsihost::Selected()[0] == copy);
  EXPECT_TRUE(Selection()[0] == copy);
}

// Copying an effector copies only that one object: L_root's children grow from 2 to 3, and L_eff1
// is an eff at x -4.
TEST_F(HostCommands, DuplicateSymmetryCopiesALeafAlone) {
  CValue result;
  EXPECT_EQ(Duplicate(L"B:Rig.L_eff", result), CStatus::OK);
  EXPECT_EQ(xsihost::Describe(Object("Rig.L_root")).children.size(), 3u);
  EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(Object("Rig.L_eff1")).type), "eff");
  EXPECT_EQ(xsihost::Describe(Object("Rig.L_eff1")).position->x, -4);
}

// The targets are an unknown object, a name missing its model, no "B:" prefix, the prefix alone,
// and an empty string. Each fails with an empty result; the scene and the selection stay as they
// were, and an error is logged.
TEST_F(HostCommands, DuplicateSymmetryRefusesUnknownNamesAndChangesNothing) {
  xsihost::Select({Object("Rig.L_root")});
  const std::string before = SceneText();
  for (const wchar_t* target : {L"B:Rig.nothing", L"B:L_root", L"Rig.L_root", L"B:", L""}) {
    CValue result;
    EXPECT_NE(Duplicate(target, result), CStatus::OK);
    EXPECT_TRUE(result.IsEmpty());
  }
  EXPECT_EQ(SceneText(), before);
  ASSERT_EQ(xsihost::Selected().size(), 1u);
  EXPECT_TRUE(xsihost::Selected()[0] == Object("Rig.L_root"));
  EXPECT_EQ(xsihost::Log().back().severity, siErrorMsg);
}

// A copy of N is N1, or N followed by the lowest number that no object of its model holds; each
// copy is named as it is made, an object before its children. In a model of their own, the
// names of another model do not count.
TEST_F(HostCommands, DuplicateSymmetryNumbersEachCopyApartInItsModel) {
  // naming and copyNumber have defaults, so most cases list only scene, target and result.
  struct Case {
    const char* scene;
    const wchar_t* target;
    const char* after;
    const char* naming = "default";   // the host's way of naming (xsihost::ParseNaming)
    const wchar_t* copyNumber = L"";  // a fixed tail, as SetCopyNumber
  };
  // Worked cases under the default way. With a1 taken, a's copy is a2. Its child a1 becomes a11,
  // because a1 followed by 1 is free. With a1, a2 and a4 taken, the lowest free number gives a3.
  // An a1 outside model M does not stop the copy inside M from being named a1.
  const Case cases[] = {
      {"root a 1 0 0\nroot a1 2 0 0\n", L"B:a", "root a 1 0 0\nroot a1 2 0 0\nroot a2 -1 0 0\n"},
      {"root a 1 0 0\n  bone a1 2 0 0\n", L"B:a",
       "root a 1 0 0\n  bone a1 2 0 0\nroot a2 -1 0 0\n  bone a11 -2 0 0\n"},
      {"root a 1 0 0\nroot a1\nroot a2\nroot a4\n", L"B:a",
       "root a 1 0 0\nroot a1\nroot a2\nroot a4\nroot a3 -1 0 0\n"},
      {"model M\n  root a 1 0 0\nroot a1\n", L"B:M.a",
       "model M\n  root a 1 0 0\n  root a1 -1 0 0\nroot a1\n"},
      // Every other way of naming a duplicate.
      {"root a\n", L"B:a", "root a\nroot a2\n", "from2"},
      {"root a\nroot a_1\n", L"B:a", "root a\nroot a_1\nroot a_2\n", "underscore"},
      {"root a\n", L"B:a", "root a\nroot a001\n", "pad3"},
      {"root a\n", L"B:a", "root a\nroot a_002\n", "pad3,underscore,from2"},
      {"root a\nroot A1\n", L"B:a", "root a\nroot A1\nroot a2\n", "nocase"},
      {"model M\n  root a\nroot a1\n", L"B:M.a", "model M\n  root a\n  root a2\nroot a1\n",
       "scene"},
      {"root a\n", L"B:a", "root a\nroot a_copy\n", "copy"},
      {"root a\nroot a_copy\n", L"B:a", "root a\nroot a_copy\nroot a_copy1\n", "copy"},
      {"root a1\nroot a2\n", L"B:a1", "root a1\nroot a2\nroot a3\n", "increment"},
      {"root a\n", L"B:a", "root a\nroot a1\n", "increment"},
      // A model's own name is among those of the model around it: sibling models stay apart.
      {"model M 1 0 0\nmodel M1\n", L"B:M", "model M 1 0 0\nmodel M1\nmodel M2 -1 0 0\n"},
      {"model R\n  model M 1 0 0\n  model M1\n", L"B:R.M",
       "model R\n  model M 1 0 0\n  model M1\n  model M2 -1 0 0\n"},
      {"root a 1 0 0\n", L"B:a", "root a 1 0 0\nroot a7 -1 0 0\n", "default", L"7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.naming) + ": " + c.scene);
    // The way and the fixed tail are set before the scene is built, so the scene's own names and
    // the copy's name follow the same rules. SCOPED_TRACE names the case that fails.
    kelvane_test::UseWay({c.naming, c.copyNumber});
    BuildScene(c.scene);
    xsihost::SetCopyNumber(c.copyNumber);
    CValue result;
    EXPECT_EQ(Duplicate(c.target, result), CStatus::OK);
    EXPECT_EQ(SceneText(), c.after);
  }
  // Restores the default way of naming so the last case's way does not reach later tests.
  xsihost::SetNaming(xsihost::Naming());
}

// A rename to a name another object holds, under each way of naming; and the words that choose
// a way, alone and together.
TEST(Naming, ARenameToATakenNameIsNumberedAsTheWaySays) {
  struct Case {
    const char* naming;
    const char* scene;
    const wchar_t* name;
    const char* after;
  };
  // A rename to a name that is taken gets numbered. The default way adds 1. "increment" raises a
  // trailing number (arm1 becomes arm2), and with pad3 gives arm008. The default way tells case
  // apart, so "arm" may stand beside "ARM"; under nocase it becomes arm1, or aRM_1 with
  // underscore. Under "scene" an arm inside model M still counts against one outside it.
  const Case cases[] = {
      {"default", "null arm\nnull x\n", L"arm", "null arm\nnull arm1\n"},
      {"increment", "null arm1\nnull x\n", L"arm1", "null arm1\nnull arm2\n"},
      {"increment,pad3", "null arm7\nnull x\n", L"arm7", "null arm7\nnull arm008\n"},
      {"nocase", "null ARM\nnull x\n", L"arm", "null ARM\nnull arm1\n"},
      {"default", "null ARM\nnull x\n", L"arm", "null ARM\nnull arm\n"},
      {"nocase,underscore", "null Arm\nnull x\n", L"aRM", "null Arm\nnull aRM_1\n"},
      {"scene", "model M\n  null arm\nnull x\n", L"arm", "model M\n  null arm\nnull arm1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.naming) + ": " + c.scene);
    kelvane_test::UseWay({c.naming, L""});
    BuildScene(c.scene);
    // PutName succeeds even when the name is taken, and the host stores the numbered name instead.
    EXPECT_TRUE(SIObject(Object("x")).PutName(c.name).Succeeded());
    EXPECT_EQ(SceneText(), c.after);
  }
  xsihost::SetNaming(xsihost::Naming());
  // ParseNaming takes a comma list of ways. "default" must stand alone, an empty entry is refused,
  // and words are matched by case, so "Pad3" is unknown. An empty expected error means the parse
  // must succeed.
  const std::pair<const char*, const char*> words[] = {
      {"from2,pad3", ""},
      {"default,from2", "\"default\" stands alone"},
      {"from2,,pad3", "an empty way in \"from2,,pad3\""},
      {"", "an empty way in \"\""},
      {"from2,Pad3", "no way of naming called \"Pad3\""},
  };
  for (const auto& [ways, why] : words) {
    xsihost::Naming naming;
    std::string error;
    // *why == '\0' turns the expected error text into the expected result: true exactly when no
    // error is expected.
    EXPECT_EQ(xsihost::ParseNaming(ways, naming, error), *why == '\0') << ways;
    EXPECT_EQ(error, why) << ways;
  }
}

// A refused command returns Fail and changes nothing. Once ClearRefusedCommands lifts the refusal,
// the same call succeeds.
TEST_F(HostCommands, RefusedCommandFailsAndChangesNothing) {
  xsihost::RefuseCommand(L"DuplicateSymmetry");
  const std::string before = SceneText();
  CValue result;
  EXPECT_EQ(Duplicate(L"B:Rig.L_root", result), CStatus::Fail);
  EXPECT_EQ(SceneText(), before);
  xsihost::ClearRefusedCommands();
  EXPECT_EQ(Duplicate(L"B:Rig.L_root", result), CStatus::OK);
}

TEST_F(HostCommands, DeleteObjRemovesTheObjectAndWhatHangsUnderIt) {
  // L_bone2 is selected beside Tail so that deleting its parent shows what happens to the
  // selection.
  xsihost::Select({Object("Rig.L_bone2"), Object("Rig.Tail")});
  CValueArray arguments(1);
  arguments[0] = Object("Rig.L_bone1");
  CValue unused;
  EXPECT_EQ(Application().ExecuteCommand(L"DeleteObj", arguments, unused), CStatus::OK);
  EXPECT_EQ(SceneText(), R"(model Rig
  null Chest 0 5 0
    root L_root 1 0 0
      eff L_eff 4 0 0
  null Tail 0 -1 0
)");
  // L_bone2 went with L_bone1, so only Tail stays selected, and the deleted object's reference is
  // no longer valid.
  ASSERT_EQ(xsihost::Selected().size(), 1u);  // the deleted bone left the selection
  EXPECT_FALSE(arguments[0].operator CRef().IsValid());
  // The scene root cannot be deleted.
  arguments[0] = xsihost::SceneRoot();
  EXPECT_NE(Application().ExecuteCommand(L"DeleteObj", arguments, unused), CStatus::OK);
  // Scene objects and their properties alone: no registration, context or parameter.
  const CRef property = xsihost::AddCustomProperty(Object("Rig.Tail"), L"Rule");
  Parameter parameter;
  ASSERT_EQ(CustomProperty(property).AddParameter(L"P", CValue::siInt4, 4, L"", L"", LONG(5),
                                                  LONG(4), LONG(6), LONG(4), LONG(6), parameter),
            CStatus::OK);
  const CRef registrar = xsihost::CreateRegistrar();
  const CRef context = xsihost::CreateContext(CRef());
  // A parameter, a registrar and a context are each refused and stay valid; the parameter keeps
  // its value of 5. Deleting the property itself then succeeds and leaves Tail without properties.
  for (const CRef& kept : {parameter.GetRef(), registrar, context}) {
    arguments[0] = kept;
    EXPECT_NE(Application().ExecuteCommand(L"DeleteObj", arguments, unused), CStatus::OK);
    EXPECT_TRUE(xsihost::Describe(kept).valid);
  }
  EXPECT_TRUE(xsihost::ParameterValue(property, L"P") == CValue(LONG(5)));
  arguments[0] = property;
  EXPECT_EQ(Application().ExecuteCommand(L"DeleteObj", arguments, unused), CStatus::OK);
  EXPECT_TRUE(xsihost::Describe(Object("Rig.Tail")).properties.empty());
  // The registrar and the context are not scene objects, so they are destroyed here by hand.
  xsihost::Destroy(registrar);
  xsihost::Destroy(context);
}

TEST_F(HostCommands, UnknownCommandFails) {
  CValue result;
  // A command name the host does not know fails with Fail.
  EXPECT_EQ(Application().ExecuteCommand(L"Explode", CValueArray(), result), CStatus::Fail);
}

// Dialog tests use one root carrying a property "Pick" whose parameter P offers "four" and "six";
// P starts at 4, as WithoutResponderConfirmsTheCurrentValues checks.
class Dialog : public testing::Test {
 protected:
  void SetUp() override {
    BuildScene("root a\n");
    property = kelvane_test::AddTwoChoices(L"Pick", L"P", L"four", L"six");
  }

  // Runs InspectObj on the property with title "Title", mode 4 and a final false, leaving argument
  // 2 empty. It checks that the command returned OK and gives its result, which is true only when
  // the dialog was cancelled.
  CValue Inspect() {
    CValueArray arguments(5);
    arguments[0] = property.GetRef();
    arguments[2] = L"Title";
    arguments[3] = LONG(4);
    arguments[4] = false;
    CValue result;
    EXPECT_EQ(Application().ExecuteCommand(L"InspectObj", arguments, result), CStatus::OK);
    return result;
  }

  CustomProperty property;
};

TEST_F(Dialog, WithoutResponderConfirmsTheCurrentValues) {
  // With no responder set, the dialog counts as confirmed: the result is false and P keeps 4.
  EXPECT_FALSE(static_cast<bool>(Inspect()));
  EXPECT_TRUE(property.GetParameterValue(L"P") == CValue(LONG(4)));
}

TEST_F(Dialog, ResponderSeesTheLayoutAndSetsValues) {
  xsihost::DialogRequest seen;
  // The responder copies the request it is given and writes 6 into P before confirming, so the
  // test can check both the layout and the value written.
  xsihost::SetDialogResponder([&](const xsihost::DialogRequest& request) {
    seen = request;
    xsihost::SetParameterValue(request.property, L"P", LONG(6));
    return xsihost::DialogAnswer::Confirm;
  });
  EXPECT_FALSE(static_cast<bool>(Inspect()));
  EXPECT_EQ(xsihost::ToUtf8(seen.title), "Title");
  ASSERT_EQ(seen.controls.size(), 1u);
  EXPECT_EQ(xsihost::ToUtf8(seen.controls[0].label), "Choice");
  EXPECT_EQ(xsihost::ToUtf8(seen.controls[0].style), "Combo");
  ASSERT_EQ(seen.controls[0].items.size(), 2u);
  EXPECT_EQ(xsihost::ToUtf8(seen.controls[0].items[1].label), "six");
  EXPECT_TRUE(property.GetParameterValue(L"P", DBL_MAX) == CValue(LONG(6)));
}

TEST_F(Dialog, CancelReturnsTrue) {
  xsihost::SetDialogResponder(
      [](const xsihost::DialogRequest&) { return xsihost::DialogAnswer::Cancel; });
  // A cancelling responder makes InspectObj's result true, while the command itself still returns
  // OK.
  EXPECT_TRUE(static_cast<bool>(Inspect()));
}

TEST(FullNames, NameTheEnclosingModelsBelowTheSceneRoot) {
  BuildScene(R"(model Outer
  model Inner
    null Group
      root L_root
        property Notes
  root top
model Solo
root free
)");
  // Models add to a full name and other objects do not: L_root under Group reads
  // Outer.Inner.L_root. A property's full name is its owner's full name followed by its own, and a
  // full name missing an enclosing model finds nothing.
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("Outer.Inner.L_root")).GetFullName()),
            "Outer.Inner.L_root");
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("Outer.Inner.Group")).GetName()), "Group");
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("Outer.Inner")).GetFullName()), "Outer.Inner");
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("Outer.top")).GetFullName()), "Outer.top");
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("Solo")).GetFullName()), "Solo");
  EXPECT_EQ(xsihost::ToUtf8(SIObject(Object("free")).GetFullName()), "free");
  const CRef notes = xsihost::Describe(Object("Outer.Inner.L_root")).properties.at(0);
  EXPECT_EQ(xsihost::ToUtf8(SIObject(notes).GetFullName()), "Outer.Inner.L_root.Notes");
  EXPECT_FALSE(xsihost::Describe(xsihost::FindByFullName(L"Inner.L_root")).valid);
}

TEST(Selection, EmptySelectionGivesAnInvalidReferenceWithEmptyType) {
  BuildScene("root a\n");
  xsihost::Select({});
  // With nothing selected, index 0 gives an invalid reference. Reads through it give an empty
  // type, an empty name and no children, and a rename returns a failing status.
  const CRef first = Application().GetSelection()[0];
  EXPECT_FALSE(first.IsValid());
  EXPECT_EQ(X3DObject(first).GetType().Length(), 0u);
  EXPECT_EQ(X3DObject(first).GetName().Length(), 0u);
  EXPECT_EQ(X3DObject(first).GetChildren().GetCount(), 0);
  EXPECT_NE(SIObject(first).PutName(L"x"), CStatus::OK);
}

TEST(Selection, IsLive) {
  BuildScene("root a\nroot b\n");
  // The Selection was taken before Select, yet it follows every later change: it shows 2 objects,
  // then only b, with index 1 invalid.
  Selection selection = Application().GetSelection();
  xsihost::Select({Object("a"), Object("b")});
  EXPECT_EQ(selection.GetCount(), 2);
  xsihost::Select({Object("b")});
  EXPECT_TRUE(selection[0] == Object("b"));
  EXPECT_FALSE(selection[1].IsValid());
}

TEST(Names, EmptyNameIsRefused) {
  BuildScene("root a\n");
  SIObject a(Object("a"));
  // An empty name fails and the old name is kept; renaming the scene root gives AccessDenied
  // instead of Fail.
  EXPECT_EQ(a.PutName(L""), CStatus::Fail);
  EXPECT_EQ(xsihost::ToUtf8(a.GetName()), "a");
  EXPECT_EQ(SIObject(xsihost::SceneRoot()).PutName(L"x"), CStatus::AccessDenied);
}

// Under "increment" a taken name's trailing number is raised; digits too many for a number are
// none, and the name is numbered as any other.
TEST(Names, IncrementRaisesANumberOfEighteenDigitsAtMost) {
  xsihost::Naming naming;
  naming.increment = true;
  xsihost::SetNaming(naming);
  const std::string nines(18, '9');
  // "a" followed by 18 nines is raised by one to a1 followed by 18 zeros. With 19 nines there are
  // too many digits for a number, so 1 is added as for any other name.
  for (const auto& [name, numbered] : {std::pair("a" + nines, "a1" + std::string(18, '0')),
                                       std::pair("a9" + nines, "a9" + nines + "1")}) {
    BuildScene("root " + name + "\n");
    const CRef taken = xsihost::AddObject(xsihost::SceneRoot(), L"root", xsihost::Str(name));
    EXPECT_EQ(kelvane_test::NameOf(taken), numbered);
  }
  xsihost::SetNaming(xsihost::Naming());
}

TEST(Reset, InvalidatesOldReferences) {
  BuildScene("root a\n");
  const CRef old = Object("a");
  // Reset invalidates references from before it, even though the rebuilt scene holds an object of
  // the same name.
  xsihost::Reset();
  BuildScene("root a\n");
  EXPECT_FALSE(old.IsValid());
  EXPECT_TRUE(Object("a").IsValid());
}

// The host keeps a few hundred types of scene objects from one scene to the next, and starts
// its table again when scenes brought many more: either way every object keeps its type.
TEST(Reset, ObjectsKeepTheirTypesWhenTheTableOfTypesStartsAgain) {
  // 100 distinct types stay within what the host keeps, and 600 go beyond it, so both the kept
  // table and the restarted one are tried.
  for (const int distinct : {100, 600}) {
    std::string first;
    for (int i = 0; i < distinct; ++i)
      first += "type" + std::to_string(i) + " o" + std::to_string(i) + "\n";
    BuildScene(first);
    xsihost::Reset();
    // Types no scene had before, so that a table that started again gives them the places
    // that the first scene's types had.
    const std::string fresh = "new" + std::to_string(distinct) + "_";
    std::string second;
    for (int i = 0; i < 400; ++i)
      second += fresh + std::to_string(i) + " n" + std::to_string(i) + "\n";
    // type42 is an old type mixed in with 400 new ones, and root and model are the host's own
    // types. Each must still report its own name after the table has changed.
    BuildScene(second + "type42 a\nroot b\nmodel M\n  root c\n");
    EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(Object("a")).type), "type42") << distinct;
    // The host's own types stay what they were: a model still encloses its objects' names.
    EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(Object("M.c")).type), "root") << distinct;
    EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(Object("b")).type), "root") << distinct;
    EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(Object("n399")).type), fresh + "399") << distinct;
    xsihost::Reset();
  }
}

}  // namespace

namespace {

// A host command given wrong arguments fails as the host fails it: an error naming the command
// and the argument, and nothing changes.
struct BadArguments {
  // what names the case, and error is the exact last log message the failed call must leave.
  const char* what;
  const wchar_t* command;
  std::vector<CValue> arguments;  // a ref argument is filled in by the test when empty-marked
  const char* error;
};

void PrintTo(const BadArguments& c, std::ostream* os) {
  *os << c.what;
}

// Each case makes one bad call against a freshly built kArm scene.
class HostCommandArguments : public testing::TestWithParam<BadArguments> {};

TEST_P(HostCommandArguments, AreCheckedBeforeAnythingChanges) {
  BuildScene(kArm);
  const CRef property = xsihost::AddCustomProperty(Object("Rig.L_root"), L"Notes");
  xsihost::Select({Object("Rig.L_root")});
  bool asked = false;
  // The responder only notes that it was called, so the test can show that bad arguments are
  // refused before any dialog opens.
  xsihost::SetDialogResponder([&](const xsihost::DialogRequest&) {
    asked = true;
    return xsihost::DialogAnswer::Cancel;
  });
  const std::string before = SceneText();
  CValueArray arguments;
  for (const CValue& v : GetParam().arguments)
    arguments.Add(v.GetType() == CValue::siRef ? CValue(property) : v);
  CValue result;
  // Beyond the failing status, nothing may change: the result stays empty, no dialog is asked, and
  // the scene, the property and the selection stay as they were. The last log entry is an error
  // with exactly the expected text.
  EXPECT_NE(Application().ExecuteCommand(GetParam().command, arguments, result), CStatus::OK);
  EXPECT_TRUE(result.IsEmpty());
  EXPECT_FALSE(asked);
  EXPECT_EQ(SceneText(), before);
  EXPECT_TRUE(xsihost::Describe(property).valid);
  ASSERT_EQ(xsihost::Selected().size(), 1u);
  ASSERT_FALSE(xsihost::Log().empty());
  EXPECT_EQ(xsihost::ToUtf8(xsihost::Log().back().message), GetParam().error);
  EXPECT_EQ(xsihost::Log().back().severity, siErrorMsg);
}

// A stand-in for "some property": the test puts the property in every ref position.
const CValue kProperty = CValue(xsihost::SceneRoot());
// A valid target, used where a case changes another argument.
const CValue kTarget = CValue(L"B:Rig.L_root");

// The cases cover the count, the type and the value of each argument, with arguments numbered from
// 1 in the messages.
INSTANTIATE_TEST_SUITE_P(
    Host, HostCommandArguments,
    testing::Values(
        // The branch prefix, each of its two characters.
        BadArguments{
            "DuplicateSymmetry with a target that is not a branch",
            L"DuplicateSymmetry",
            {CValue(L"B;Rig.L_root"), true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true},
            "DuplicateSymmetry: argument 1 must be \"B:\" followed by an object's full "
            "name, not \"B;Rig.L_root\""},
        BadArguments{
            "DuplicateSymmetry with a lower-case branch prefix",
            L"DuplicateSymmetry",
            {CValue(L"b:Rig.L_root"), true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true},
            "DuplicateSymmetry: argument 1 must be \"B:\" followed by an object's full "
            "name, not \"b:Rig.L_root\""},
        BadArguments{"DuplicateSymmetry with seven arguments",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0)},
                     "DuplicateSymmetry: takes 8 arguments, got 7"},
        BadArguments{"DuplicateSymmetry with nine arguments",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true, true},
                     "DuplicateSymmetry: takes 8 arguments, got 9"},
        BadArguments{"DuplicateSymmetry with an object for its target",
                     L"DuplicateSymmetry",
                     {kProperty, true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 1 must be a string, not an object"},
        BadArguments{"DuplicateSymmetry with an integer for a boolean",
                     L"DuplicateSymmetry",
                     {kTarget, LONG(1), LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 2 must be a boolean, not an integer"},
        // Each of the seven values that the stand-in models, another value in its place.
        BadArguments{"DuplicateSymmetry with its first flag false",
                     L"DuplicateSymmetry",
                     {kTarget, false, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 2 must be bool true (the only value the "
                     "stand-in models), not bool false"},
        BadArguments{"DuplicateSymmetry with 0 for its third argument",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(0), LONG(1), LONG(0), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 3 must be int 1 (the only value the stand-in "
                     "models), not int 0"},
        BadArguments{"DuplicateSymmetry with another value than the stand-in models",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(2), LONG(0), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 4 must be int 1 (the only value the stand-in "
                     "models), not int 2"},
        BadArguments{"DuplicateSymmetry with 1 for its fifth argument",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(1), LONG(0), LONG(0), true},
                     "DuplicateSymmetry: argument 5 must be int 0 (the only value the stand-in "
                     "models), not int 1"},
        BadArguments{"DuplicateSymmetry with 1 for its sixth argument",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(0), LONG(1), LONG(0), true},
                     "DuplicateSymmetry: argument 6 must be int 0 (the only value the stand-in "
                     "models), not int 1"},
        BadArguments{"DuplicateSymmetry with -1 for its seventh argument",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(-1), true},
                     "DuplicateSymmetry: argument 7 must be int 0 (the only value the stand-in "
                     "models), not int -1"},
        BadArguments{"DuplicateSymmetry with its last flag false",
                     L"DuplicateSymmetry",
                     {kTarget, true, LONG(1), LONG(1), LONG(0), LONG(0), LONG(0), false},
                     "DuplicateSymmetry: argument 8 must be bool true (the only value the "
                     "stand-in models), not bool false"},
        BadArguments{
            "DeleteObj without arguments", L"DeleteObj", {}, "DeleteObj: takes 1 arguments, got 0"},
        BadArguments{"DeleteObj with a name",
                     L"DeleteObj",
                     {CValue(L"Rig.Notes")},
                     "DeleteObj: argument 1 must be an object, not a string"},
        BadArguments{"DeleteObj with two objects",
                     L"DeleteObj",
                     {kProperty, kProperty},
                     "DeleteObj: takes 1 arguments, got 2"},
        BadArguments{"InspectObj with four arguments",
                     L"InspectObj",
                     {kProperty, CValue(), CValue(L"T"), LONG(4)},
                     "InspectObj: takes 5 arguments, got 4"},
        BadArguments{"InspectObj with a boolean mode",
                     L"InspectObj",
                     {kProperty, CValue(), CValue(L"T"), true, false},
                     "InspectObj: argument 4 must be an integer, not a boolean"},
        BadArguments{"InspectObj with an integer title",
                     L"InspectObj",
                     {kProperty, CValue(), LONG(7), LONG(4), false},
                     "InspectObj: argument 3 must be a string, not an integer"},
        BadArguments{"InspectObj without its last flag",
                     L"InspectObj",
                     {kProperty, CValue(), CValue(L"T"), LONG(4), CValue()},
                     "InspectObj: argument 5 must be a boolean, not empty"}),
    kelvane_test::PrintedName());

TEST(InspectObjMode, OnlyTheModalModeWaitsForTheUser) {
  BuildScene(kArm);
  const CRef property = xsihost::AddCustomProperty(Object("Rig.L_root"), L"Notes");
  int asked = 0;
  xsihost::SetDialogResponder([&](const xsihost::DialogRequest&) {
    ++asked;
    return xsihost::DialogAnswer::Cancel;
  });
  // Modes 0, 1, 2, 3 and 5 return at once with false and never reach the responder.
  for (LONG mode : {0, 1, 2, 3, 5}) {
    CValueArray arguments(5);
    arguments[0] = property;
    arguments[2] = L"T";
    arguments[3] = mode;
    arguments[4] = false;
    CValue cancelled;
    EXPECT_EQ(Application().ExecuteCommand(L"InspectObj", arguments, cancelled), CStatus::OK);
    EXPECT_EQ(cancelled, CValue(false)) << "mode " << mode;
  }
  EXPECT_EQ(asked, 0);
  // Only mode 4 asks the responder, here with no title given, and its cancel turns the result
  // true.
  CValueArray modal(5);
  modal[0] = property;
  modal[3] = LONG(4);
  modal[4] = false;
  CValue cancelled;
  EXPECT_EQ(Application().ExecuteCommand(L"InspectObj", modal, cancelled), CStatus::OK);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(cancelled, CValue(true));
}

TEST(CommandCalls, AreRecordedWithTheirArgumentsAlsoWhenRefused) {
  BuildScene(kArm);
  // The first DeleteObj is refused, so L_eff stays. The call is still recorded, as is the
  // DuplicateSymmetry after it, and ValueText shows each argument as its type and value.
  xsihost::ArmFaultOn("DeleteObj", 1, xsihost::FaultMode::Refuse);
  CValueArray arguments(1);
  arguments[0] = Object("Rig.L_eff");
  CValue unused;
  EXPECT_EQ(Application().ExecuteCommand(L"DeleteObj", arguments, unused), CStatus::Fail);
  EXPECT_TRUE(xsihost::Describe(Object("Rig.L_eff")).valid);
  CValue result;
  Duplicate(L"B:Rig.L_eff", result);
  const auto& calls = xsihost::CommandCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(xsihost::ToUtf8(calls[0].name), "DeleteObj");
  ASSERT_EQ(calls[0].arguments.size(), 1u);
  EXPECT_EQ(xsihost::ValueText(calls[0].arguments[0]), "ref Rig.L_eff");
  std::vector<std::string> texts;
  for (const CValue& v : calls[1].arguments)
    texts.push_back(xsihost::ValueText(v));
  EXPECT_EQ(texts, (std::vector<std::string>{"string \"B:Rig.L_eff\"", "bool true", "int 1",
                                             "int 1", "int 0", "int 0", "int 0", "bool true"}));
}

// The ways a host can fail, as faults: each fires where it is aimed and nowhere else.
TEST(Faults, PersistentFaultsHitEveryLaterCallOfTheirKind) {
  BuildScene("root a\nroot b\nroot c\n");
  xsihost::ClearFaults();
  // This persistent fault aims at the second PutName. The first rename succeeds, and GetName is
  // another kind of call, so it is not counted. The second and third renames are both refused, so
  // 2 faults fire and the last one is named SIObject::PutName.
  xsihost::AddFault({"PutName", 2, true, xsihost::FaultMode::Refuse});
  EXPECT_EQ(SIObject(Object("a")).PutName(L"a2"), CStatus::OK);
  EXPECT_EQ(SIObject(Object("b")).GetName(), CString(L"b"));  // another kind: not counted
  EXPECT_EQ(SIObject(Object("b")).PutName(L"b2"), CStatus::Fail);
  EXPECT_EQ(SIObject(Object("c")).PutName(L"c2"), CStatus::Fail);
  EXPECT_EQ(SceneText(), "root a2\nroot b\nroot c\n");
  EXPECT_EQ(xsihost::FiredFaults().size(), 2u);
  EXPECT_EQ(xsihost::LastFault().operation, "SIObject::PutName");
}

TEST(Faults, TwoFaultsFireEachOnItsOwnCall) {
  BuildScene("root a\n");
  xsihost::ClearFaults();
  // An empty operation counts every host call. The faults hit calls 2 and 3, and call 4 passes
  // because neither fault is persistent.
  xsihost::AddFault({"", 2, false, xsihost::FaultMode::Refuse});
  xsihost::AddFault({"", 3, false, xsihost::FaultMode::Raise});
  const CRef a = Object("a");
  EXPECT_EQ(SIObject(a).PutName(L"x"), CStatus::OK);            // 1
  EXPECT_EQ(SIObject(a).PutName(L"y"), CStatus::Fail);          // 2: refused
  EXPECT_THROW(SIObject(a).PutName(L"z"), xsihost::HostFault);  // 3: raises
  EXPECT_EQ(SIObject(a).PutName(L"w"), CStatus::OK);            // 4
  EXPECT_EQ(xsihost::FiredFaults().size(), 2u);
}

TEST(Faults, DuplicateSymmetryCanFailInEachWayAHostLeavesThings) {
  struct Case {
    xsihost::FaultMode mode;
    CStatus::Code status;
    // before is the single object selected ahead of the call, and selected lists full names
    // afterwards.
    const char* before;                 // the one object selected before
    std::vector<std::string> selected;  // full names afterwards
  };
  // Refuse keeps the selection, and RefuseClearingSelection empties it. SucceedSelectingOther
  // returns OK but selects the next object in scene order, Rig when Tail is last. FailAfterRunning
  // makes the copy and selects it, yet returns Fail.
  for (const Case& c :
       {Case{xsihost::FaultMode::Refuse, CStatus::Fail, "Rig.L_root", {"Rig.L_root"}},
        Case{xsihost::FaultMode::RefuseClearingSelection, CStatus::Fail, "Rig.L_root", {}},
        Case{xsihost::FaultMode::SucceedSelectingOther, CStatus::OK, "Rig.L_root", {"Rig.L_bone1"}},
        // At the scene's end, the other object is the first.
        Case{xsihost::FaultMode::SucceedSelectingOther, CStatus::OK, "Rig.Tail", {"Rig"}},
        Case{xsihost::FaultMode::FailAfterRunning, CStatus::Fail, "Rig.L_root", {"Rig.L_root1"}}}) {
    BuildScene(kArm);
    xsihost::Select({Object(c.before)});
    const std::string before = SceneText();
    xsihost::ArmFaultOn("DuplicateSymmetry", 1, c.mode);
    CValue result;
    EXPECT_EQ(Duplicate(L"B:Rig.L_root", result), c.status);
    // Only FailAfterRunning changes the scene, so the scene is compared only for the other modes.
    if (c.mode != xsihost::FaultMode::FailAfterRunning) {
      EXPECT_EQ(SceneText(), before);
    }
    std::vector<std::string> selected;
    for (const CRef& ref : xsihost::Selected())
      selected.push_back(xsihost::ToUtf8(xsihost::Describe(ref).fullName));
    EXPECT_EQ(selected, c.selected);
  }
}

TEST(Faults, TargetsAreNamedExactly) {
  // A fault target is matched whole and by case: an empty name, an unknown name, a lower-case
  // method, a class with no method and a name with a suffix are all rejected.
  for (const char* name : {"", "Bogus", "putname", "SIObject::", "PutName@3"})
    EXPECT_FALSE(xsihost::IsFaultTarget(name)) << name;
}

}  // namespace
