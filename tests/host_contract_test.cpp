// What the stand-in refuses, keeps and forgets, as a host does: the dialog's parameter and its
// page, what "DuplicateSymmetry" copies of a property, the plug-in's bookkeeping, the faults'
// bookkeeping, and what a new scene forgets.
#include <gtest/gtest.h>
#include <xsi_application.h>
#include <xsi_context.h>
#include <xsi_customproperty.h>
#include <xsi_menu.h>
#include <xsi_menuitem.h>
#include <xsi_pluginregistrar.h>
#include <xsi_ppglayout.h>
#include <xsi_siobject.h>
#include <xsihost/host.h>
#include <xsihost/text.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace {

using namespace XSI;
using kelvane_test::BuildScene;
using kelvane_test::Object;

// A new scene with the dialog's property, without its parameter yet.
CustomProperty NewProperty() {
  xsihost::Reset();
  CustomProperty property;
  Application().GetActiveSceneRoot().AddProperty(L"CustomProperty", false, L"Rule", property);
  return property;
}

// The arguments the plug-in gives "DuplicateSymmetry" for `target` ("B:" and a full name).
CValueArray DuplicateArguments(const wchar_t* target) {
  CValueArray arguments;
  for (const CValue& v : {CValue(target), CValue(true), CValue(LONG(1)), CValue(LONG(1)),
                          CValue(LONG(0)), CValue(LONG(0)), CValue(LONG(0)), CValue(true)})
    arguments.Add(v);
  return arguments;
}

// The controls that the modal dialog of `property`, asked for without a title, shows; its
// title in `title` when given.
std::vector<xsihost::DialogControl> ShownControls(const CRef& property, CString* title = nullptr) {
  std::vector<xsihost::DialogControl> shown;
  xsihost::SetDialogResponder([&](const xsihost::DialogRequest& request) {
    shown = request.controls;
    if (title != nullptr)
      *title = request.title;
    return xsihost::DialogAnswer::Cancel;
  });
  CValueArray arguments(5);
  arguments[0] = property;
  arguments[3] = LONG(4);
  arguments[4] = false;
  CValue cancelled;
  Application().ExecuteCommand(L"InspectObj", arguments, cancelled);
  xsihost::SetDialogResponder(nullptr);
  return shown;
}

CStatus AddEnum(CustomProperty& property, CValue::DataType type, const CValue& value, LONG least,
                LONG greatest, LONG suggestedLeast, LONG suggestedGreatest) {
  Parameter made;
  return property.AddParameter(L"EnumCtrl", type, 4, L"", L"", value, least, greatest,
                               suggestedLeast, suggestedGreatest, made);
}

// AddParameter as the plug-in calls it, one argument changed in each row: the range is kept,
// and a range or a default that cannot hold is refused, adding nothing.
TEST(AddParameter, KeepsToTheRangeItIsGiven) {
  struct Case {
    const char* what;
    LONG value, least, greatest, suggestedLeast, suggestedGreatest;
    bool taken;
  };
  const Case cases[] = {
      {"the plug-in's own", 4, 4, 6, 4, 6, true},
      {"a default at the top", 6, 4, 6, 4, 6, true},
      {"a range of one value", 5, 5, 5, 5, 5, true},
      {"a suggested range inside the range", 5, 0, 10, 4, 6, true},
      {"least above greatest", 4, 6, 4, 4, 6, false},
      {"a default below", 3, 4, 6, 4, 6, false},
      {"a default above", 7, 4, 6, 4, 6, false},
      {"suggested least above its greatest", 4, 4, 6, 6, 4, false},
      {"a suggested range reaching below", 4, 4, 6, 3, 6, false},
      {"a suggested range reaching above", 4, 4, 6, 4, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomProperty property = NewProperty();
    EXPECT_EQ(AddEnum(property, CValue::siInt4, c.value, c.least, c.greatest, c.suggestedLeast,
                      c.suggestedGreatest),
              c.taken ? CStatus::OK : CStatus::InvalidArgument);
    EXPECT_EQ(property.GetParameterValue(L"EnumCtrl").IsEmpty(), !c.taken);
    if (!c.taken)
      continue;
    // The dialog sets a value at each end of the range, and none beyond.
    for (const LONG value : {c.least - 1, c.greatest + 1})
      EXPECT_FALSE(xsihost::SetParameterValue(property, L"EnumCtrl", value)) << value;
    EXPECT_TRUE(property.GetParameterValue(L"EnumCtrl") == CValue(c.value));
    for (const LONG value : {c.least, c.greatest}) {
      EXPECT_TRUE(xsihost::SetParameterValue(property, L"EnumCtrl", value)) << value;
      EXPECT_TRUE(property.GetParameterValue(L"EnumCtrl") == CValue(value));
    }
  }
}

TEST(AddParameter, RefusesWhatItDoesNotModel) {
  CustomProperty property = NewProperty();
  EXPECT_EQ(AddEnum(property, CValue::siBool, LONG(4), 4, 6, 4, 6), CStatus::InvalidArgument);
  EXPECT_EQ(AddEnum(property, CValue::siInt4, CValue(L"4"), 4, 6, 4, 6), CStatus::InvalidArgument);
  Parameter made;
  // The default or one of the four bounds a boolean, all else in range: refused.
  for (int wrong = 0; wrong < 5; ++wrong) {
    CValue values[] = {LONG(0), LONG(0), LONG(6), LONG(0), LONG(6)};
    values[wrong] = false;
    EXPECT_EQ(property.AddParameter(L"EnumCtrl", CValue::siInt4, 4, L"", L"", values[0], values[1],
                                    values[2], values[3], values[4], made),
              CStatus::InvalidArgument)
        << wrong;
  }
  EXPECT_EQ(property.AddParameter(L"EnumCtrl", CValue::siInt4, 4, L"", L"", LONG(4), CValue(),
                                  LONG(6), LONG(4), LONG(6), made),
            CStatus::InvalidArgument);
  EXPECT_EQ(property.AddParameter(L"", CValue::siInt4, 4, L"", L"", LONG(4), LONG(4), LONG(6),
                                  LONG(4), LONG(6), made),
            CStatus::InvalidArgument);
  EXPECT_EQ(AddEnum(property, CValue::siInt4, LONG(4), 4, 6, 4, 6), CStatus::OK);
  CustomProperty unnamed;
  EXPECT_EQ(Application().GetActiveSceneRoot().AddProperty(L"CustomProperty", false, L"", unnamed),
            CStatus::InvalidArgument);
  // A second parameter under a scripting name the property has.
  EXPECT_EQ(AddEnum(property, CValue::siInt4, LONG(5), 4, 6, 4, 6), CStatus::InvalidArgument);
  EXPECT_TRUE(property.GetParameterValue(L"EnumCtrl") == CValue(LONG(4)));
  EXPECT_FALSE(xsihost::SetParameterValue(property, L"EnumCtrl", CValue(true)));
}

// The page's combo box: pairs of a label and a value that the parameter takes, or nothing.
TEST(AddEnumControl, TakesPairsOfALabelAndAValueOfTheParameter) {
  struct Case {
    const char* what;
    const wchar_t* scriptName;
    std::vector<CValue> items;
    bool added;
  };
  const Case cases[] = {
      {"the plug-in's own", L"EnumCtrl", {L"Left,Right", LONG(4), L"L_,R_", LONG(6)}, true},
      {"no items", L"EnumCtrl", {}, true},
      {"a last label without its value", L"EnumCtrl", {L"Left,Right", LONG(4), L"L_,R_"}, false},
      {"a label that is no text", L"EnumCtrl", {LONG(5), LONG(4)}, false},
      {"a value beyond the range", L"EnumCtrl", {L"Left,Right", LONG(4), L"x", LONG(7)}, false},
      {"a value below the range", L"EnumCtrl", {L"x", LONG(3)}, false},
      {"a value that is no integer", L"EnumCtrl", {L"x", CValue(L"4")}, false},
      {"no parameter of that name", L"Other", {L"Left,Right", LONG(4)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CustomProperty property = NewProperty();
    ASSERT_EQ(AddEnum(property, CValue::siInt4, LONG(4), 4, 6, 4, 6), CStatus::OK);
    CValueArray items;
    for (const CValue& item : c.items)
      items.Add(item);
    EXPECT_EQ(property.GetPPGLayout().AddEnumControl(c.scriptName, items, L"Choice").IsValid(),
              c.added);
    CString title;
    const std::vector<xsihost::DialogControl> shown = ShownControls(property, &title);
    EXPECT_EQ(xsihost::ToUtf8(title), "Rule");  // without a title: the property's name
    ASSERT_EQ(shown.size(), c.added ? 1u : 0u);
    if (c.added) {
      EXPECT_EQ(shown[0].items.size(), c.items.size() / 2);
    }
  }
}

// "DuplicateSymmetry" copies each custom property of the chain with its parameters' values and
// its page; the copy is a property of its own.
TEST(DuplicateSymmetry, CopiesAPropertyWithItsValuesAndItsPage) {
  BuildScene("root L_a 1 0 0\n");
  CustomProperty property;
  SceneItem(Object("L_a")).AddProperty(L"CustomProperty", false, L"Rig", property);
  Parameter made;
  ASSERT_EQ(property.AddParameter(L"P", CValue::siInt4, 4, L"", L"", LONG(5), LONG(4), LONG(6),
                                  LONG(4), LONG(6), made),
            CStatus::OK);
  EXPECT_EQ(xsihost::ToUtf8(made.GetName()), "P");  // added without a name: its scripting name
  CValueArray items(4);
  items[0] = L"four";
  items[1] = LONG(4);
  items[2] = L"five";
  items[3] = LONG(5);
  ASSERT_TRUE(
      property.GetPPGLayout().AddEnumControl(L"P", items, L"Choice", siControlCombo).IsValid());
  CValue copy;
  ASSERT_EQ(Application().ExecuteCommand(L"DuplicateSymmetry", DuplicateArguments(L"B:L_a"), copy),
            CStatus::OK);
  const std::vector<CRef> copied = xsihost::Describe(copy).properties;
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_FALSE(copied[0] == CRef(property));
  EXPECT_EQ(xsihost::ToUtf8(xsihost::Describe(copied[0]).name), "Rig");
  EXPECT_TRUE(xsihost::ParameterValue(copied[0], L"P") == CValue(LONG(5)));
  const std::vector<xsihost::DialogControl> page = ShownControls(copied[0]);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(xsihost::ToUtf8(page[0].label), "Choice");
  EXPECT_EQ(xsihost::ToUtf8(page[0].style), "Combo");
  ASSERT_EQ(page[0].items.size(), 2u);
  EXPECT_EQ(xsihost::ToUtf8(page[0].items[1].label), "five");
  EXPECT_TRUE(page[0].items[1].value == CValue(LONG(5)));
  // The copy's value is its own, within the range of its original.
  for (const LONG beyond : {3, 7})
    EXPECT_FALSE(xsihost::SetParameterValue(copied[0], L"P", beyond)) << beyond;
  EXPECT_TRUE(xsihost::SetParameterValue(copied[0], L"P", LONG(6)));
  EXPECT_TRUE(property.GetParameterValue(L"P") == CValue(LONG(5)));
}

// Names stay apart through many creations and renames (the table of names grows, and closes
// each gap a rename leaves): every name held is found again, and taking it gives a number.
TEST(NamesApart, StayApartThroughManyRenames) {
  std::string scene = "model Rig\n";
  for (int i = 0; i < 3000; ++i)
    scene += "  bone o" + std::to_string(i) + "x\n";
  BuildScene(scene);
  const std::vector<CRef> bones = xsihost::Describe(Object("Rig")).children;
  for (std::size_t i = 0; i < bones.size(); i += 2)
    SIObject(bones[i]).PutName(xsihost::Str("p" + std::to_string(i) + "x"));
  const CRef extra = xsihost::AddObject(Object("Rig"), L"bone", L"extra");
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const std::string held = (i % 2 == 0 ? "p" : "o") + std::to_string(i) + "x";
    ASSERT_EQ(SIObject(extra).PutName(xsihost::Str(held)), CStatus::OK);
    ASSERT_EQ(kelvane_test::NameOf(extra), held + "1") << held;
  }
  // A name let go is free again.
  EXPECT_EQ(SIObject(extra).PutName(L"o0x"), CStatus::OK);
  EXPECT_EQ(kelvane_test::NameOf(extra), "o0x");
}

// Names stay apart as objects go, in a table kept half full whose runs of held places wrap round
// its end: after each deletion every name still held is found again, and a deleted one is free.
TEST(NamesApart, StayApartAsObjectsGo) {
  std::string scene = "model Rig\n";
  for (int i = 0; i < 500; ++i)
    scene += "  bone n" + std::to_string(i) + "x\n";
  BuildScene(scene);
  const std::vector<CRef> bones = xsihost::Describe(Object("Rig")).children;
  const CRef probe = xsihost::AddObject(Object("Rig"), L"bone", L"probe");
  for (std::size_t gone = 0; gone < bones.size(); gone += 3) {
    xsihost::Destroy(bones[gone]);
    for (std::size_t i = 0; i < bones.size(); ++i) {
      const std::string name = "n" + std::to_string(i) + "x";
      const bool held = i % 3 != 0 || i > gone;
      SIObject(probe).PutName(xsihost::Str(name));
      ASSERT_EQ(kelvane_test::NameOf(probe), held ? name + "1" : name) << "after n" << gone;
    }
  }
}

// The plug-in's bookkeeping: an attribute put twice holds the last value, once; the two flags
// of a menu are kept each in its place.
TEST(Bookkeeping, KeepsTheLastAttributeAndEachMenuFlag) {
  xsihost::Reset();
  const CRef context = xsihost::CreateContext(CRef());
  Context(context).PutAttribute(L"ReturnValue", false);
  Context(context).PutAttribute(L"ReturnValue", true);
  EXPECT_TRUE(xsihost::ContextAttribute(context, L"ReturnValue") == CValue(true));
  EXPECT_TRUE(Context(context).GetAttribute(L"Other").IsEmpty());
  xsihost::Destroy(context);

  const CRef registrar = xsihost::CreateRegistrar();
  PluginRegistrar(registrar).RegisterMenu(static_cast<siMenuAnchorPoints>(26), L"a", true, false);
  PluginRegistrar(registrar).RegisterMenu(static_cast<siMenuAnchorPoints>(27), L"b", false, true);
  const PluginItem command = PluginRegistrar(registrar).RegisterCommand(L"c", L"c");
  const xsihost::RegistrarInfo info = xsihost::DescribeRegistrar(registrar);
  EXPECT_EQ(xsihost::ToUtf8(command.GetType()), "Command");
  EXPECT_EQ(info.major * 100 + info.minor, 0);  // no version put: 0.0
  ASSERT_EQ(info.menus.size(), 2u);
  EXPECT_EQ(xsihost::ToUtf8(SIObject(info.menus[0].ref).GetType()), "Menu");
  EXPECT_EQ(info.menus[0].anchor, 26);
  EXPECT_TRUE(info.menus[0].displayName);
  EXPECT_FALSE(info.menus[0].dynamic);
  EXPECT_EQ(info.menus[1].anchor, 27);
  EXPECT_FALSE(info.menus[1].displayName);
  EXPECT_TRUE(info.menus[1].dynamic);
  // Each text in its own place.
  PluginRegistrar(registrar).PutEmail(L"e@x");
  PluginRegistrar(registrar).PutURL(L"u.x");
  MenuItem item;
  Menu(info.menus[0].ref).AddCommandItem(L"Label", L"Command", item);
  const xsihost::RegistrarInfo more = xsihost::DescribeRegistrar(registrar);
  EXPECT_EQ(xsihost::ToUtf8(more.email), "e@x");
  EXPECT_EQ(xsihost::ToUtf8(more.url), "u.x");
  ASSERT_EQ(more.menus[0].items.size(), 1u);
  EXPECT_EQ(xsihost::ToUtf8(more.menus[0].items[0].label), "Label");
  EXPECT_EQ(xsihost::ToUtf8(more.menus[0].items[0].command), "Command");
  xsihost::Destroy(registrar);
}

// The host face keeps a scene whole: no object without a name, nothing gone in the selection,
// and the scene root stays.
TEST(HostFace, RefusesAnEmptyNameAGoneSelectionAndTheSceneRootsEnd) {
  BuildScene("root a\n");
  EXPECT_FALSE(xsihost::Describe(xsihost::AddObject(xsihost::SceneRoot(), L"bone", L"")).valid);
  const CRef gone = xsihost::AddObject(xsihost::SceneRoot(), L"bone", L"b");
  xsihost::Destroy(gone);
  xsihost::Select({gone, Object("a")});
  EXPECT_EQ(xsihost::Selected(), std::vector<CRef>{Object("a")});
  xsihost::Destroy(xsihost::SceneRoot());
  EXPECT_TRUE(xsihost::Describe(xsihost::SceneRoot()).valid);
  EXPECT_EQ(xsihost::SceneOrder(), std::vector<CRef>{Object("a")});
}

// The faults' bookkeeping: where two faults match one call, the first armed decides, and only
// it is reported; cleared faults are reported no more.
TEST(FaultBookkeeping, TheFirstArmedDecidesAndClearingForgets) {
  BuildScene("root a\n");
  SIObject a(Object("a"));
  xsihost::ClearFaults();
  xsihost::AddFault({"PutName", 1, false, xsihost::FaultMode::Refuse});
  xsihost::AddFault({"SIObject::PutName", 1, false, xsihost::FaultMode::Raise});
  EXPECT_EQ(a.PutName(L"b"), CStatus::Fail);
  EXPECT_EQ(xsihost::ToUtf8(a.GetName()), "a");
  ASSERT_EQ(xsihost::FiredFaults().size(), 1u);
  EXPECT_EQ(xsihost::FiredFaults()[0].mode, xsihost::FaultMode::Refuse);
  EXPECT_TRUE(xsihost::LastFault().fired);
  xsihost::ClearFaults();
  EXPECT_TRUE(xsihost::FiredFaults().empty());
  EXPECT_FALSE(xsihost::LastFault().fired);
  EXPECT_EQ(xsihost::OperationCount(), 0u);
  EXPECT_EQ(a.PutName(L"b"), CStatus::OK);
  EXPECT_TRUE(xsihost::FiredFaults().empty());
  // A fault given its operation alone raises at that operation's first call.
  xsihost::Fault first;
  first.operation = "PutName";
  xsihost::AddFault(first);
  EXPECT_THROW(a.PutName(L"c"), xsihost::HostFault);
  EXPECT_EQ(xsihost::ToUtf8(a.GetName()), "b");
}

// A new scene forgets what the last one was told: the copy number, the refused commands, the
// faults and what fired, the log and its listener, the responder, the selection, the command
// calls, the count of operations, the old objects and their names.
TEST(Reset, ForgetsWhatTheLastSceneWasTold) {
  BuildScene("root a\n");
  const CRef registrar = xsihost::CreateRegistrar();  // outlives the scene, as registrations do
  xsihost::Select({registrar});
  xsihost::SetCopyNumber(L"7");
  xsihost::RefuseCommand(L"DeleteObj");
  int heard = 0;
  xsihost::SetLogListener([&](const xsihost::LogEntry&) { ++heard; });
  xsihost::SetDialogResponder(
      [](const xsihost::DialogRequest&) { return xsihost::DialogAnswer::Cancel; });
  CValue refused;
  EXPECT_EQ(Application().ExecuteCommand(L"DeleteObj", CValueArray(), refused), CStatus::Fail);
  xsihost::AddFault({"GetName", 1, true, xsihost::FaultMode::Raise});
  EXPECT_THROW(SIObject(Object("a")).GetName(), xsihost::HostFault);
  xsihost::LogHostMessage(L"old", siInfoMsg);
  xsihost::Reset();
  EXPECT_TRUE(xsihost::Log().empty());
  EXPECT_TRUE(xsihost::Selected().empty());
  EXPECT_TRUE(xsihost::CommandCalls().empty());
  EXPECT_TRUE(xsihost::FiredFaults().empty());
  EXPECT_EQ(xsihost::OperationCount(), 0u);
  EXPECT_TRUE(xsihost::SceneOrder().empty());
  xsihost::LogHostMessage(L"new", siInfoMsg);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(kelvane_test::NameOf(xsihost::AddObject(xsihost::SceneRoot(), L"root", L"a")), "a");
  xsihost::Destroy(registrar);
  const CustomProperty shown = NewProperty();
  CValueArray inspected(5);
  inspected[0] = shown.GetRef();
  inspected[3] = LONG(4);
  inspected[4] = false;
  CValue cancelled;
  ASSERT_EQ(Application().ExecuteCommand(L"InspectObj", inspected, cancelled), CStatus::OK);
  EXPECT_FALSE(static_cast<bool>(cancelled));  // no responder: confirmed
  BuildScene("root a 1 0 0\n");
  CValue copy;
  ASSERT_EQ(Application().ExecuteCommand(L"DuplicateSymmetry", DuplicateArguments(L"B:a"), copy),
            CStatus::OK);
  EXPECT_EQ(kelvane_test::NameOf(copy), "a1");
  CValueArray deleted(1);
  deleted[0] = copy;
  CValue unused;
  EXPECT_EQ(Application().ExecuteCommand(L"DeleteObj", deleted, unused), CStatus::OK);
  EXPECT_TRUE(xsihost::FiredFaults().empty());
}

}  // namespace
