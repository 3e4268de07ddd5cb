// minihost's answers to the modal dialog: fixed, and asked on a terminal.
#include "dialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <utility>

#include "scene_fixture.h"

namespace {

using namespace XSI;

// Each test starts from a reset host holding a property "Rule" whose parameter EnumCtrl starts at
// 4, as the cancelling cases show. The request describes that parameter as one combo control with
// two items. Value reads the parameter back, so a test can see what an answer wrote.
class MinihostDialog : public testing::Test {
 protected:
  void SetUp() override {
    // Reset comes first so that objects and references from an earlier test are gone before the
    // property is added.
    xsihost::Reset();
    property = kelvane_test::AddTwoChoices(L"Rule", L"EnumCtrl", L"Left,Right", L"L_,R_");
    request.property = property;
    request.title = L"Kelvane by TUV";
    // The item labels themselves contain commas, so an answer is matched against a whole label and
    // never split. "Left,Right" stands for 4 and "L_,R_" for 6.
    request.controls.push_back(xsihost::DialogControl{
        L"EnumCtrl",
        L"Choice",
        L"Combo",
        {xsihost::DialogItem{L"Left,Right", LONG(4)}, xsihost::DialogItem{L"L_,R_", LONG(6)}}});
  }

  CValue Value() { return xsihost::ParameterValue(property, L"EnumCtrl"); }

  CRef property;
  xsihost::DialogRequest request;
  // The responders that AnswerWith and AskOnTerminal return fill this outcome, and the tests read
  // shown and error from it after each call.
  std::shared_ptr<minihost::DialogOutcome> outcome = std::make_shared<minihost::DialogOutcome>();
};

// "L_,R_" matches the second item exactly, so the dialog is confirmed and 6 is written. "cancel"
// cancels without being counted as an error.
TEST_F(MinihostDialog, FixedAnswerSetsTheItemsValue) {
  EXPECT_EQ(minihost::AnswerWith("L_,R_", outcome)(request), xsihost::DialogAnswer::Confirm);
  EXPECT_TRUE(Value() == CValue(LONG(6)));
  EXPECT_EQ(minihost::AnswerWith("cancel", outcome)(request), xsihost::DialogAnswer::Cancel);
  EXPECT_TRUE(outcome->shown);
  EXPECT_EQ(outcome->error, "");
}

// An answer that matches no item cancels the dialog and records the error text, and the parameter
// keeps its starting 4.
TEST_F(MinihostDialog, FixedAnswerThatNoItemHasCancels) {
  EXPECT_EQ(minihost::AnswerWith("Up,Down", outcome)(request), xsihost::DialogAnswer::Cancel);
  EXPECT_EQ(outcome->error, "the dialog has no choice 'Up,Down'");
  EXPECT_TRUE(Value() == CValue(LONG(4)));
}

// One terminal session: what was typed, the answer expected, and the parameter's value afterwards.
struct TerminalCase {
  const char* typed;
  xsihost::DialogAnswer answer;
  LONG value;
};

// gtest calls this to describe a case in failure output; only the typed text is shown.
void PrintTo(const TerminalCase& c, std::ostream* os) {
  *os << "typed '" << c.typed << "'";
}

class TerminalDialog : public MinihostDialog, public testing::WithParamInterface<TerminalCase> {};

// Whatever is typed, the first page printed is the same: the title banner, the control's label,
// and items numbered from 1 with the current value marked as the default. Only that leading part
// is compared, because prompts and repeated questions follow it.
TEST_P(TerminalDialog, ReadsTheChoice) {
  std::istringstream in(GetParam().typed);
  std::ostringstream out;
  EXPECT_EQ(minihost::AskOnTerminal(in, out, outcome)(request), GetParam().answer);
  EXPECT_TRUE(Value() == CValue(GetParam().value)) << GetParam().typed;
  const std::string shown =
      "== Kelvane by TUV ==\nChoice:\n  1) Left,Right  (default)\n  2) L_,R_\n";
  EXPECT_EQ(out.str().substr(0, shown.size()), shown);
}

// An empty line keeps the default (4), and end of input cancels. In "7\nbogus\n2\n" there is no
// item 7 and no item "bogus", so each is refused and asked again, and the third line picks 6.
INSTANTIATE_TEST_SUITE_P(
    MinihostDialog, TerminalDialog,
    testing::Values(TerminalCase{"2\n", xsihost::DialogAnswer::Confirm, 6},
                    TerminalCase{"L_,R_\n", xsihost::DialogAnswer::Confirm, 6},
                    TerminalCase{"\n", xsihost::DialogAnswer::Confirm, 4},
                    TerminalCase{"1\n", xsihost::DialogAnswer::Confirm, 4},
                    TerminalCase{"cancel\n", xsihost::DialogAnswer::Cancel, 4},
                    TerminalCase{"", xsihost::DialogAnswer::Cancel, 4},  // end of input
                    TerminalCase{"7\nbogus\n2\n", xsihost::DialogAnswer::Confirm, 6},
                    // Blanks around the answer and its case do not count.
                    TerminalCase{" 2 \n", xsihost::DialogAnswer::Confirm, 6},
                    TerminalCase{"l_,r_\n", xsihost::DialogAnswer::Confirm, 6},
                    TerminalCase{"\tLEFT,RIGHT\r\n", xsihost::DialogAnswer::Confirm, 4},
                    TerminalCase{"Cancel\n", xsihost::DialogAnswer::Cancel, 4},
                    TerminalCase{"  \n", xsihost::DialogAnswer::Confirm, 4}),
    kelvane_test::PrintedName());

// A page with nothing to choose: Enter confirms it; "cancel", or the end of input, cancels.
TEST_F(MinihostDialog, APageWithNothingToChooseIsConfirmedOrCancelled) {
  // With no controls the page has nothing to choose, and the output is only the banner and one
  // prompt; fresh streams are used for each pair.
  request.controls.clear();
  for (const auto& [typed, answer] : {std::pair("\n", xsihost::DialogAnswer::Confirm),
                                      std::pair(" Cancel\n", xsihost::DialogAnswer::Cancel),
                                      std::pair("", xsihost::DialogAnswer::Cancel)}) {
    std::istringstream in(typed);
    std::ostringstream out;
    EXPECT_EQ(minihost::AskOnTerminal(in, out, outcome)(request), answer) << typed;
    EXPECT_EQ(out.str(),
              "== Kelvane by TUV ==\n(nothing to choose) press Enter to confirm, or type cancel: ");
  }
}

// What the user typed is shown back escaped: an arrow key or Esc cannot garble the terminal.
TEST_F(MinihostDialog, ShowsAnUnknownAnswerEscaped) {
  // The first line starts with an ESC byte and matches nothing. It is reported with the ESC
  // written out as the text \x1b, no raw ESC reaches the output, and the next line "2" confirms.
  std::istringstream in("\x1b[A\n2\n");
  std::ostringstream out;
  EXPECT_EQ(minihost::AskOnTerminal(in, out, outcome)(request), xsihost::DialogAnswer::Confirm);
  EXPECT_NE(out.str().find("No such choice: \\x1b[A\n"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find('\x1b'), std::string::npos);
}

TEST_F(MinihostDialog, AFixedAnswerIgnoresBlanksAndCase) {
  // Fixed answers are folded like typed ones, so " l_,R_ " matches "L_,R_", and "CANCEL" is a
  // plain cancel that leaves error empty.
  EXPECT_EQ(minihost::AnswerWith(" l_,R_ ", outcome)(request), xsihost::DialogAnswer::Confirm);
  EXPECT_TRUE(Value() == CValue(LONG(6)));
  EXPECT_EQ(minihost::AnswerWith("CANCEL", outcome)(request), xsihost::DialogAnswer::Cancel);
  EXPECT_EQ(outcome->error, "");
}

}  // namespace
