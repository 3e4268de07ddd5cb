/*
 * These tests cover the text scene format. ParseScene reads text into an indexed Scene of
 * SceneLines and reports failure as false plus a "file:line: message" string, and PrintScene
 * writes that Scene back in one canonical form. FormatNumber prints each coordinate as the
 * shortest text that reads back to the same double. BuildScene, SceneText and ReadSceneIntoHost
 * carry the format into the host scene and out again. The host's naming mode is global state, so
 * the clash test sets it for each case and restores the default at the end.
 */
#include "scene_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "scene_fixture.h"
#include "scene_host.h"

namespace {

using minihost::ParseScene;
using minihost::PrintScene;

TEST(SceneFile, RoundTripsThroughTheHostUnchanged) {
  const std::string text = R"(property SceneNotes
model Rig
  property RigInfo
  root L_root 1 0 0
    bone L_bone1 2 0.25 -3
      bone "with space" 3 0 0
      bone "~ and space, the ends of the printable" 3 0 0
      bone "quote\"back\\slash#hash" 1e+21 -1.5e-07 0
    eff L_eff 4 0 0
  null "" 0 0 0
)"
                           "root Gau\xC3\x9F\xF0\x9F\xA6\xB4 0.1 0.2 0.30000000000000004\n";
  // An empty quoted name is an error; drop that line for the round trip.
  std::string valid = text;
  // This removes exactly the one invalid line, the null with an empty quoted name, and leaves
  // every other line in place.
  valid.erase(valid.find("  null \"\" 0 0 0\n"), std::string("  null \"\" 0 0 0\n").size());
  // Building host objects from the text and printing the host scene back must reproduce it byte
  // for byte, including quoting, escapes, "1e+21", "-1.5e-07" and "0.30000000000000004".
  kelvane_test::BuildScene(valid);
  EXPECT_EQ(kelvane_test::SceneText(), valid);
  // Printed and read again, the scene is the same scene; a line that differs in any part is not.
  minihost::Scene first;
  minihost::Scene again;
  std::string error;
  // "f" only prefixes error messages.
  ASSERT_TRUE(ParseScene(valid, "f", first, error)) << error;
  ASSERT_TRUE(ParseScene(PrintScene(first), "f", again, error)) << error;
  EXPECT_TRUE(first == again);
  // Each change alters one field of one line. Because every one must make the scenes unequal,
  // operator== has to compare depth, the property flag, type, name and position.
  const std::function<void(minihost::SceneLine&)> changes[] = {
      [](minihost::SceneLine& l) { ++l.depth; },
      [](minihost::SceneLine& l) { l.isProperty = !l.isProperty; },
      [](minihost::SceneLine& l) { l.type += "s"; },
      [](minihost::SceneLine& l) { l.name += "s"; },
      [](minihost::SceneLine& l) { l.position.reset(); },
  };
  for (const auto& change : changes) {
    // Each change starts from its own copy, so only one field differs per check.
    minihost::Scene changed = again;
    // Index 3 is the fourth line, after "property SceneNotes", "model Rig" and "property RigInfo".
    change(changed[3]);  // root L_root 1 0 0
    EXPECT_FALSE(first == changed) << PrintScene(changed);
  }
}

TEST(SceneFile, CanonicalFormOfNumbersAndNames) {
  minihost::Scene scene;
  std::string error;
  ASSERT_TRUE(
      ParseScene("root   \"plain\"   -0 +2.50 1E3   # trailing comment\r\n", "f", scene, error))
      << error;
  // Quotes that are not needed are dropped, spaces collapse to one, the comment and CR go, and the
  // numbers print canonically: -0 as 0, +2.50 as 2.5, 1E3 as 1000.
  EXPECT_EQ(PrintScene(scene), "root plain 0 2.5 1000\n");
}

TEST(SceneFile, SkipsBlankLinesAndComments) {
  minihost::Scene scene;
  std::string error;
  ASSERT_TRUE(ParseScene("\n# top\n   \nroot a\n\t# tabbed comment\n  # deep comment\n   \n", "f",
                         scene, error))
      << error;
  ASSERT_EQ(scene.size(), 1u);
  EXPECT_EQ(scene[0].lineNumber, 4);
}

TEST(SceneFile, PropertiesBelongToTheObjectAbove) {
  // The property at depth 1 attaches to "a" as one of its properties and is not counted among its
  // children. The bone at the same depth is a child.
  kelvane_test::BuildScene("root a\n  property p\n  bone b\n");
  const auto info = xsihost::Describe(kelvane_test::Object("a"));
  ASSERT_EQ(info.properties.size(), 1u);
  EXPECT_EQ(kelvane_test::NameOf(info.properties[0]), "p");
  ASSERT_EQ(info.children.size(), 1u);
  EXPECT_EQ(kelvane_test::NameOf(info.children[0]), "b");
}

// error is the exact message expected, and it also serves as the case's label.
struct BadScene {
  std::string text;
  const char* error;
};

void PrintTo(const BadScene& c, std::ostream* os) {
  *os << c.error;
}

class MalformedScene : public testing::TestWithParam<BadScene> {};

TEST_P(MalformedScene, ErrorNamesFileAndLine) {
  minihost::Scene scene;
  std::string error;
  // The file name given here is the prefix of every expected message.
  EXPECT_FALSE(ParseScene(GetParam().text, "rig.scene", scene, error));
  EXPECT_EQ(error, GetParam().error);
}

// Each case pins down which check fires first. A tab is reported before an odd count, and a
// non-breaking space after one space is named as such rather than as an odd count. For the long
// word, 100000 sevens plus "x" is quoted as its first 40 characters and "(100001 bytes)".
INSTANTIATE_TEST_SUITE_P(
    SceneFile, MalformedScene,
    testing::Values(
        BadScene{"root a\n\troot b\n",
                 "rig.scene:2: tab in the indentation (indent with two spaces per level)"},
        BadScene{"root a\n   bone b\n", "rig.scene:2: indentation is not a multiple of two spaces"},
        BadScene{"root a\n bone b\n", "rig.scene:2: indentation is not a multiple of two spaces"},
        // Of two faults in one indentation, the one named is the first a reader would mend.
        BadScene{"root a\n     bone b\n",
                 "rig.scene:2: indentation is not a multiple of two spaces"},
        BadScene{"root a\n \xC2\xA0"
                 "bone b\n",
                 "rig.scene:2: indentation with a non-breaking space (U+00A0): indent with spaces "
                 "(U+0020), two per level"},
        BadScene{"root a\n\t\xC2\xA0"
                 "bone b\n",
                 "rig.scene:2: tab in the indentation (indent with two spaces per level)"},
        BadScene{"root a\n    bone b\n",
                 "rig.scene:2: more than one level deeper than the line before (4 spaces after "
                 "0): indent two spaces a level"},
        BadScene{"  root a\n", "rig.scene:1: the first object must not be indented"},
        BadScene{"root\n", "rig.scene:1: missing name after 'root'"},
        BadScene{"root# a comment\n", "rig.scene:1: missing name after 'root'"},
        // A word that begins as a number does is a mistyped position, not more of a name.
        BadScene{"root L_a .5 0\n", "rig.scene:1: a position needs three numbers X Y Z"},
        BadScene{"root L_a .x\n", "rig.scene:1: '.x' is not a decimal number"},
        BadScene{"root a 1 2\n", "rig.scene:1: a position needs three numbers X Y Z"},
        BadScene{"root a 1 2 3 4\n", "rig.scene:1: unexpected text after the position"},
        BadScene{"root L a 1 x 3\n",
                 "rig.scene:1: a name with a space must be quoted: \"L a 1 x 3\""},
        BadScene{"root\"a\"\n", "rig.scene:1: unexpected character after the type"},
        BadScene{"root a 1 x 3\n", "rig.scene:1: 'x' is not a decimal number"},
        // Three words are a position even when the first is no number; four are a spaced name.
        BadScene{"root L_a one 0 0\n", "rig.scene:1: 'one' is not a decimal number"},
        BadScene{"root L a one 0 0\n",
                 "rig.scene:1: a name with a space must be quoted: \"L a one 0 0\""},
        BadScene{"root a 1 2 inf\n", "rig.scene:1: 'inf' is not a decimal number"},
        BadScene{"root a 1 2 1e999\n",
                 "rig.scene:1: '1e999' is out of range (a double holds about 1e-308 to 1e308)"},
        BadScene{"root a 1 2 1e309\n",
                 "rig.scene:1: '1e309' is out of range (a double holds about 1e-308 to 1e308)"},
        BadScene{"root a 0x1 2 3\n", "rig.scene:1: '0x1' is not a decimal number"},
        BadScene{"root \"a\n", "rig.scene:1: missing closing quote"},
        BadScene{"root \"a\\n\"\n",
                 "rig.scene:1: unknown escape in quoted name (only \\\" and \\\\)"},
        BadScene{"root \"\"\n", "rig.scene:1: empty name"},
        BadScene{"root a\"b\"\n", "rig.scene:1: unexpected character after the name"},
        BadScene{"root \"a\"b\n", "rig.scene:1: unexpected character after the name"},
        BadScene{"\"root\" a\n", "rig.scene:1: expected a type word at the start of the line"},
        BadScene{"root a\x01\n", "rig.scene:1: control character \\x01 in the name"},
        BadScene{"root a\x1f\n", "rig.scene:1: control character \\x1f in the name"},
        BadScene{"root a\x7f\n", "rig.scene:1: control character \\x7f in the name"},
        BadScene{"ro\x1b[31mot a\n", "rig.scene:1: control character \\x1b in the type"},
        BadScene{std::string("root a\0b\n", 9), "rig.scene:1: NUL byte: this is not a text file"},
        BadScene{"root a\rroot b\r",
                 "rig.scene:1: carriage return inside the line (line ends "
                 "must be LF or CRLF)"},
        BadScene{"root a 1 2 " + std::string(100000, '7') + "x\n",
                 "rig.scene:1: '7777777777777777777777777777777777777777... (100001 bytes)' is "
                 "not a decimal number"},
        BadScene{"root \xC3\n", "rig.scene:1: not valid UTF-8 text"},
        // The typographic spaces U+2000 to U+200A, each end of the range by its own number.
        BadScene{"root a\n\xE2\x80\x80\xE2\x80\x80"
                 "bone b\n",
                 "rig.scene:2: indentation with an en quad (U+2000): indent with spaces (U+0020), "
                 "two per level"},
        BadScene{"root a\n\xE2\x80\x81"
                 "bone b\n",
                 "rig.scene:2: indentation with a typographic space (U+2001): indent with spaces "
                 "(U+0020), two per level"},
        BadScene{"root a\n\xE2\x80\x89"
                 "bone b\n",
                 "rig.scene:2: indentation with a typographic space (U+2009): indent with spaces "
                 "(U+0020), two per level"},
        BadScene{"root a\n\xE2\x80\x8A"
                 "bone b\n",
                 "rig.scene:2: indentation with a typographic space (U+200A): indent with spaces "
                 "(U+0020), two per level"},
        // The other spaces the format names.
        BadScene{"root a\n\xC2\xA0\xC2\xA0"
                 "bone b\n",
                 "rig.scene:2: indentation with a non-breaking space (U+00A0): indent with spaces "
                 "(U+0020), two per level"},
        BadScene{"root a\n\xE2\x80\xAF"
                 "bone b\n",
                 "rig.scene:2: indentation with a narrow non-breaking space (U+202F): indent with "
                 "spaces (U+0020), two per level"},
        BadScene{"root a\n\xE3\x80\x80"
                 "bone b\n",
                 "rig.scene:2: indentation with an ideographic space (U+3000): indent with spaces "
                 "(U+0020), two per level"},
        BadScene{"property p 1 2 3\n", "rig.scene:1: a property has no position"},
        BadScene{"root a\n  property p\n    bone b\n", "rig.scene:3: a property has no children"},
        BadScene{"# fine\n\nroot a\nroot\n", "rig.scene:4: missing name after 'root'"}),
    kelvane_test::PrintedName());

// A leading byte-order mark is skipped. CRLF is read, and it prints as LF.
TEST(SceneFile, ByteOrderMarkAndCrlfLineEndsAreRead) {
  minihost::Scene scene;
  std::string error;
  ASSERT_TRUE(ParseScene("\xEF\xBB\xBFmodel Rig\r\n  root a 1 2 3\r\n", "f", scene, error))
      << error;
  ASSERT_EQ(scene.size(), 2u);
  EXPECT_EQ(scene[0].type, "model");
  EXPECT_EQ(minihost::PrintScene(scene), "model Rig\n  root a 1 2 3\n");
  // A mark opening another line is an error (printed first, it would be taken for the file's);
  // inside a name it is an ordinary character.
  EXPECT_FALSE(ParseScene("# rig\n\xEF\xBB\xBFmodel Rig\n", "f", scene, error));
  EXPECT_EQ(error, "f:2: a byte-order mark (U+FEFF) may only open the file");
  ASSERT_TRUE(ParseScene("root a\xEF\xBB\xBF\n", "f", scene, error)) << error;
  // Inside a name the mark is kept as ordinary bytes.
  EXPECT_EQ(scene[0].name, "a\xEF\xBB\xBF");
}

// U+200B, just past the typographic spaces, is no space: a character of the type word.
TEST(SceneFile, AZeroWidthSpaceIsNoIndentation) {
  minihost::Scene scene;
  std::string error;
  ASSERT_TRUE(
      ParseScene("root a\n  \xE2\x80\x8B"
                 "bone b\n",
                 "f", scene, error))
      << error;
  // The zero-width character starts the type word, so the indentation is exactly two spaces and
  // the line sits at depth 1.
  EXPECT_EQ(scene[1].type,
            "\xE2\x80\x8B"
            "bone");
}

// Of several objects that repeat a full name, the error names the first and the line it
// repeats, as the host's way of naming tells names apart; the lines before it were read.
TEST(SceneFile, OfSeveralClashesTheFirstIsNamed) {
  // naming is text for ParseNaming. read is how many lines reached the callback before the error.
  struct Case {
    const char* naming;
    const char* scene;
    const char* error;
    int read;
  };
  const Case cases[] = {
      {"default", "root b\nroot a\nroot c\nroot a\nroot b\n",
       "f:4: \"a\" is the full name of line 2 too: no two objects of one model share a name", 3},
      {"nocase", "root b\nroot A\nroot c\nroot a\n",
       "f:4: \"a\" is the full name of line 2 too: no two objects of one model share a name, in "
       "any case of its letters",
       3},
      {"scene", "model M\n  root a\nmodel N\n  root a\n",
       "f:4: \"N.a\" is the name of line 2 too: no two objects of the scene share a name", 3},
  };
  for (const Case& c : cases) {
    xsihost::Naming naming;
    std::string error;
    ASSERT_TRUE(xsihost::ParseNaming(c.naming, naming, error));
    xsihost::SetNaming(naming);
    int read = 0;
    // The callback runs once for each line placed in the host, with the reference made for it.
    EXPECT_FALSE(minihost::ReadSceneIntoHost(
        c.scene, "f", [&](const minihost::SceneLine&, const XSI::CRef&) { ++read; }, error));
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(read, c.read) << c.naming;
  }
  // Naming is global, so the default is restored before any later test runs.
  xsihost::SetNaming(xsihost::Naming());
}

TEST(SceneFile, FormatNumberIsShortestAndExact) {
  for (double v : {0.1, 1.0 / 3, -2.5, 1e-300, 123456789.125, 5e-324}) {
    const std::string text = minihost::FormatNumber(v);
    // Each value, including the smallest subnormal 5e-324, must read back through strtod exactly.
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
  }
  // The sign of negative zero is dropped when printed.
  EXPECT_EQ(minihost::FormatNumber(-0.0), "0");
  EXPECT_EQ(minihost::FormatNumber(0.1), "0.1");
  EXPECT_EQ(minihost::FormatNumber(-7), "-7");
}

// Whole numbers take a quicker road in and out of the file; it must end where the general one
// does: the shortest text ("1e+06", not "1000000"), and the same value read back.
TEST(SceneFile, WholeNumbersReadAndPrintAsTheGeneralFormDoes) {
  // Past 2^53 not every integer is a double, so kExact + 2 is the next one after kExact.
  const double kExact = 9007199254740992.0;  // 2^53
  for (double v : {1.0, -1.0, 7.0, 10.0, 1000000.0, -1000000.0, 1234567.0, 120.0, 999999999999999.0,
                   1e15, kExact - 1, kExact, kExact + 2, -kExact + 1, 1e20, 123456789012345.0}) {
    char general[64];
    // With no format argument, to_chars gives the shortest text that reads back exactly, such as
    // "1e+06" for 1000000. FormatNumber must match it for every whole value listed.
    const auto [end, ec] = std::to_chars(general, general + sizeof general, v);
    ASSERT_EQ(ec, std::errc());
    EXPECT_EQ(minihost::FormatNumber(v), std::string(general, end)) << v;
  }
  for (const char* word : {"0012", "+5", "-0", "123456789012345", "1234567890123456", "-42"}) {
    minihost::Scene scene;
    std::string error;
    ASSERT_TRUE(ParseScene(std::string("root a ") + word + " 0 0\n", "f", scene, error)) << error;
    ASSERT_TRUE(scene[0].position.has_value());
    // from_chars rejects a leading '+', so it is stripped before the reference parse.
    const std::string_view digits = word[0] == '+' ? word + 1 : word;
    double general = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), general);
    EXPECT_EQ(scene[0].position->x, general) << word;
    // Signs are compared separately because -0 == 0. "-0" must parse to negative zero, as
    // from_chars gives.
    EXPECT_EQ(std::signbit(scene[0].position->x), std::signbit(general)) << word;
  }
}

}  // namespace
