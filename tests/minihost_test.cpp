// minihost as a rigger runs it: the built binary, its exit status, stdout and stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "built_files.h"
#include "scene_fixture.h"
#include "scene_format.h"
#include "scene_host.h"
#include "test_platform.h"

namespace {

using Outcome = kelvane_test::CommandOutcome;

void Remove(const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(std::filesystem::u8path(path), ec);
}

// Runs minihost with `arguments` (already quoted for the system's shell), standard input from
// the null device.
Outcome Minihost(const std::string& arguments) {
  return kelvane_test::RunCommandLine(kelvane_test::ShellQuoted(kelvane_test::MinihostPath()) +
                                      " " + arguments + " <" + kelvane_test::NullDevice());
}

std::string WriteTemp(const std::string& text) {
  const std::string path = kelvane_test::TemporaryFile("scene");
  std::ofstream(std::filesystem::u8path(path), std::ios::binary) << text;
  return path;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Runs a POSIX shell command line in which "$M" is minihost.
Outcome Shell(const std::string& line) {
  return kelvane_test::RunCommandLine(
      "M=" + kelvane_test::ShellQuoted(kelvane_test::MinihostPath()) + "; " + line);
}

// The tests of behaviour only a POSIX system has (devices like /dev/full, a terminal through
// script, shell pipes) say so and skip elsewhere.
#define SKIP_WITHOUT_POSIX_SHELL()    \
  if (!kelvane_test::HasPosixShell()) \
  GTEST_SKIP() << "needs a POSIX shell and its tools (sh, printf, script, /dev/full, /proc)"

bool HasRawControlCharacter(const std::string& text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\n') || u == 0x7F)
      return true;
  }
  return false;
}

TEST(Minihost, MirrorsTheExampleRigWithRightNames) {
  const Outcome run = Minihost("");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line :
       {"      root LeftShoulder 1.2 14.5 0\n", "      root RightShoulder -1.2 14.5 0\n",
        "            bone RightHand -6.8 11 0\n", "        eff RightHandEff"}) {
    EXPECT_TRUE(Contains(run.out, line)) << line << "\n" << run.out;
  }
  EXPECT_FALSE(Contains(run.out, "rename_temp_suffix"));
  EXPECT_FALSE(Contains(run.out, "Rule of Rename"));
  EXPECT_EQ(run.err, "[info] kelvane_Execute called\n[info] kelvanePlugin has been unloaded.\n");
  // The output is a scene file again.
  minihost::Scene scene;
  std::string error;
  EXPECT_TRUE(minihost::ParseScene(run.out, "stdout", scene, error)) << error;
}

TEST(Minihost, RunsOnASceneFileWithAnAnswerAndASelection) {
  const std::string examples = kelvane_test::ExamplesFolder();
  const Outcome run = Minihost(examples +
                               "/biped.scene --select Character.Skeleton.RightShoulder"
                               " --answer Left,Right");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.out, "        root LeftShoulder 1.5 14 0\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "          eff LeftWrist 6.5 11 0\n")) << run.out;
  EXPECT_TRUE(Contains(run.out, "      root LeftHip 1 9 0\n")) << run.out;

  const Outcome worked = Minihost(examples + "/worked_example.scene --answer L_,R_");
  ASSERT_EQ(worked.status, 0) << worked.err;
  EXPECT_TRUE(Contains(worked.out,
                       "    root R_root -1 12 0\n      bone R_bone1 -2 11 0\n"
                       "        bone R_bone2 -3 9 0\n      eff R_eff -4 8 0\n"))
      << worked.out;
}

TEST(Minihost, CancelNoSelectionAndRefusalAreNormalRuns) {
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  for (const char* options : {"--answer cancel", "--no-select", "--fail DuplicateSymmetry"}) {
    const Outcome run = Minihost(scene + " " + options);
    EXPECT_EQ(run.status, 0) << options << run.err;
    EXPECT_EQ(run.out, "root L_a 1 0 0\n") << options;
  }
  EXPECT_TRUE(Contains(Minihost(scene + " --answer cancel").err, "[info] User cancelled\n"));
  EXPECT_TRUE(Contains(Minihost(scene + " --no-select").err, "[info] Select Root\n"));
  EXPECT_TRUE(Contains(Minihost(scene + " --fail DuplicateSymmetry").err,
                       "[info] No mirrored copy was made.\n"));
  Remove(scene.c_str());
}

// Paths are UTF-8 on every system: a scene in a folder named with accents reads and runs.
TEST(Minihost, ReadsASceneWhosePathIsNotAscii) {
  const std::string folder = kelvane_test::TemporaryFile("r\xC3\xBCstung");
  Remove(folder);
  const std::filesystem::path where = std::filesystem::u8path(folder);
  std::filesystem::create_directory(where);
  const std::string scene = folder +
                            "/H\xC3\xBC"
                            "fte \xE2\x86\x94 links.scene";
  std::ofstream(std::filesystem::u8path(scene), std::ios::binary) << "root L_a 1 0 0\n";
  const Outcome run = Minihost("--answer L_,R_ " + kelvane_test::ShellQuoted(scene));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "root L_a 1 0 0\nroot R_a -1 0 0\n");
  const Outcome bad = Minihost(kelvane_test::ShellQuoted(folder + "/missing-\xC3\xA4.scene"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_TRUE(Contains(bad.err, "missing-\xC3\xA4.scene")) << bad.err;
  std::filesystem::remove_all(where);
}

TEST(Minihost, BadInputExitsNonZeroWithAMessage) {
  const std::string bad = WriteTemp("root a\n\tbone b\n");
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  };
  for (const Case& c :
       {Case{bad, 2, bad + ":2: tab in the indentation"},
        Case{"/nonexistent.scene", 2, "cannot read /nonexistent.scene"},
        Case{"--select Nobody", 2, "--select Nobody: no object"},
        Case{"--plugin /nonexistent.so", 1, "/nonexistent.so"},
        Case{"--bogus", 2, "unknown option --bogus"}, Case{"--answer maybe", 2, "--answer takes"},
        Case{"--select", 2, "option --select needs a value"},
        Case{"a.scene b.scene", 2, "only one scene file"},
        Case{"--fail Bogus", 2, "--fail Bogus: no host operation or command named 'Bogus'"},
        Case{"--raise PutName@0", 2, "--raise PutName@0: after '@' comes the call"},
        Case{"--fail PutName@", 2, "--fail PutName@: after '@' comes the call"},
        Case{"--fail PutName@3x", 2, "after '@' comes the call"},
        Case{"--fail PutName@99999999999", 2, "after '@' comes the call"}}) {
    const Outcome run = Minihost(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(Contains(run.err, c.message)) << c.arguments << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
  Remove(bad.c_str());
}

TEST(Minihost, InfoAndHelp) {
  const Outcome info = Minihost("--info");
  EXPECT_EQ(info.status, 0);
  EXPECT_EQ(info.out,
            "plug-in: kelvanePlugin\nauthor: tuv\nversion: 1.0\n"
            "command: kelvane (scripting name kelvane, returns a value: yes)\n"
            "menu: kelvane_Menu at anchor 26\n  item: kelvane -> kelvane\n");
  const Outcome help = Minihost("--help");
  EXPECT_EQ(help.status, 0);
  const Outcome shortHelp = Minihost("-h");
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);
  EXPECT_TRUE(Contains(help.out, "Usage: minihost [OPTIONS] [SCENE]"));
  EXPECT_TRUE(Contains(help.out, "Names that --fail and --raise accept:"));
  for (const char* name : {" PutName", " GetName", " ExecuteCommand", " DuplicateSymmetry"})
    EXPECT_TRUE(Contains(help.out, name)) << name;
}

// The host's faults from the command line: which call of the run, once or from then on, and
// refused or raised. A run that does not complete leaves the scene as it was.
TEST(Minihost, FaultsFromTheCommandLine) {
  const std::string scene = WriteTemp("model Rig\n  root L_root 1 0 0\n    bone L_a 2 0 0\n");
  const char* const original = "model Rig\n  root L_root 1 0 0\n    bone L_a 2 0 0\n";
  struct Case {
    std::string options;
    int status;
    const char* out;
    const char* err;
  };
  for (const Case& c : {
           Case{"--fail PutName@2", 0, original,
                "[info] The host refused to rename \"L_root\" to \"L_rootrename_temp_suffix\" "
                "(PutName).\n[info] No mirrored copy was made.\n"},
           Case{"--fail SIObject::PutName@5", 0, original,
                "[info] The host refused to rename \"L_arename_temp_suffix1\" to \"R_a\" "
                "(PutName).\n"},
           Case{"--fail PutName@3+", 0,
                "model Rig\n  root L_rootrename_temp_suffix 1 0 0\n"
                "    bone L_arename_temp_suffix 2 0 0\n",
                "its name back (PutName): rename it \"L_a\" by hand.\n"},
           Case{"--raise DuplicateSymmetry", 1, original,
                "minihost: kelvane_Execute raised: injected fault: Application::ExecuteCommand "
                "raised\n"},
           Case{"--fail DeleteObj --fail GetName@1", 0,
                "property \"Rule of Rename\"\nmodel Rig\n  root L_root 1 0 0\n    bone L_a 2 0 0\n"
                "  root R_root -1 0 0\n    bone R_a -2 0 0\n",
                "The host did not delete the temporary property \"Rule of Rename\""},
           // A plug-in that loaded but ran no command is a plug-in that failed.
           Case{"--plugin " + kelvane_test::ShellQuoted(kelvane_test::NoCommandPluginPath()), 1,
                original, "registered no command kelvane\n"},
           Case{"--fail DuplicateSymmetry:select-other", 0, original,
                "[info] DuplicateSymmetry made no mirrored copy beside \"Rig.L_root\".\n"},
           Case{"--naming copy --fail DuplicateSymmetry:after-running", 0, original,
                "[info] The host refused to duplicate \"Rig.L_root\" (DuplicateSymmetry).\n"
                "[info] No mirrored copy was made.\n"},
           Case{"--naming nocase,underscore --fail DeleteObj:select-other", 0,
                "property \"Rule of Rename\"\nmodel Rig\n  root L_root 1 0 0\n    bone L_a 2 0 0\n"
                "  root R_root -1 0 0\n    bone R_a -2 0 0\n",
                "The host did not delete the temporary property \"Rule of Rename\""},
           Case{"--naming underscor", 2, "",
                "minihost: --naming underscor: no way of naming called \"underscor\"; did you mean "
                "underscore? (the ways: see --help)\n"},
           Case{"--fail PutName@9", 0,
                "model Rig\n  root L_root 1 0 0\n    bone L_a 2 0 0\n"
                "  root R_root -1 0 0\n    bone R_a -2 0 0\n",
                "[info] kelvane_Execute called\n[info] kelvanePlugin has been unloaded.\n"},
       }) {
    const Outcome run = Minihost(scene + " --answer L_,R_ " + c.options);
    EXPECT_EQ(run.status, c.status) << c.options << "\n" << run.err;
    EXPECT_EQ(run.out, c.out) << c.options;
    EXPECT_TRUE(Contains(run.err, c.err)) << c.options << ": " << run.err;
  }
  Remove(scene.c_str());
}

// Wherever the host fails before the copy is found, the log names the chain by its root's full
// name, as the user finds it in the scene.
TEST(Minihost, ACopyNotFoundIsNamedByItsRootsFullName) {
  const std::string scene =
      WriteTemp("model Rig\n  null Chest\n    root L_root 1 0 0\n      bone L_a 2 0 0\n");
  int named = 0;
  for (int call = 1; call <= 12; ++call) {
    const Outcome run =
        Minihost(scene + " --select Rig.L_root --answer L_,R_ --raise GetChildren@" +
                 std::to_string(call) + "+");
    if (!Contains(run.err, "\" could be found"))
      continue;
    ++named;
    EXPECT_TRUE(Contains(run.err,
                         "The host failed before the mirrored copy of \"Rig.L_root\" "
                         "could be found: if there is one, delete it by hand.\n"))
        << call << "\n"
        << run.err;
  }
  EXPECT_GT(named, 0);
  Remove(scene);
}

// A path in the temporary folder for a picture, its name ending in ".svg" as --svg asks; the
// file is not there.
std::string PicturePath() {
  const std::string made = kelvane_test::TemporaryFile("picture");
  Remove(made);
  return made + ".svg";
}

// The picture that minihost draws with `arguments`; "" (and a failure) where the run fails.
std::string Picture(const std::string& arguments) {
  const std::string path = PicturePath();
  const Outcome run = Minihost(arguments + " --svg " + kelvane_test::ShellQuoted(path));
  EXPECT_EQ(run.status, 0) << arguments << "\n" << run.err;
  const std::string svg = run.status == 0 ? kelvane_test::ReadWholeFile(path) : "";
  Remove(path);
  return svg;
}

// The picture of `sceneText` after a run with `options`.
std::string PictureOf(const std::string& sceneText, const std::string& options) {
  const std::string scene = WriteTemp(sceneText);
  const std::string svg = Picture(scene + " " + options);
  Remove(scene);
  return svg;
}

TEST(Minihost, DrawsBothSidesInTheSvg) {
  const std::string svg = Picture("");
  EXPECT_TRUE(Contains(svg, "<svg"));
  EXPECT_TRUE(Contains(svg, ">LeftHand</text>"));
  EXPECT_TRUE(Contains(svg, ">RightHand</text>"));
  EXPECT_TRUE(Contains(svg, "stroke-dasharray"));                                // the mirror plane
  EXPECT_TRUE(Contains(svg, "fill=\"#d9480f\" text-anchor=\"end\">RightHand"));  // made by the run
  EXPECT_TRUE(Contains(svg, "fill=\"#1f5fbf\" text-anchor=\"start\">LeftHand"));
}

// The README's picture is what minihost draws today, by the very command the README gives.
TEST(Minihost, ReadmePictureIsCurrent) {
  const std::string arguments =
      "examples/biped.scene --select Character.Skeleton.LeftHip --answer Left,Right";
  const std::string source = KELVANE_SOURCE_DIR;
  EXPECT_TRUE(Contains(kelvane_test::ReadWholeFile(source + "/README.md"),
                       "\n./build/bin/minihost " + arguments + " --svg docs/biped-mirrored.svg\n"))
      << "README.md no longer makes its picture with: " << arguments;
  const std::string svg =
      Picture(kelvane_test::ShellQuoted(source + "/" + arguments.substr(0, arguments.find(' '))) +
              arguments.substr(arguments.find(' ')));
  EXPECT_EQ(svg, kelvane_test::ReadWholeFile(source + "/docs/biped-mirrored.svg"))
      << "docs/biped-mirrored.svg is stale: make it again with the README's command";
}

// A long name at the picture's edge: where the side away from the mirror plane has no room,
// the label reads toward the plane on its dot's own row, never cut off by the edge.
TEST(Minihost, SvgLabelTurnsTowardThePlaneAtAnEdge) {
  struct Case {
    const char* what;
    const char* scene;
    const char* label;  // the label's whole line
  };
  const Case cases[] = {
      {"at the right edge", "root L_ShoulderTwistHelperJointForTheUpperArm 10 0 0\nnull C 0 5 0\n",
       "  <text x=\"652\" y=\"441\" fill=\"#1f5fbf\" text-anchor=\"end\">"
       "L_ShoulderTwistHelperJointForTheUpperArm</text>\n"},
      {"at the left edge", "root R_ShoulderTwistHelperJointForTheUpperArm -10 0 0\nnull C 0 5 0\n",
       "  <text x=\"148\" y=\"441\" fill=\"#1f5fbf\" text-anchor=\"start\">"
       "R_ShoulderTwistHelperJointForTheUpperArm</text>\n"},
      // The dot 140 pixels from the edge: 17 characters (129.5 pixels) fit between them, 18
      // (137) would end 5 pixels beyond it.
      {"17 characters at the left edge fit there", "root R_ShoulderTwistAb -10 0 0\nnull C 0 5 0\n",
       "  <text x=\"132\" y=\"441\" fill=\"#1f5fbf\" "
       "text-anchor=\"end\">R_ShoulderTwistAb</text>\n"},
      {"18 characters at the left edge do not", "root R_ShoulderTwistAbc -10 0 0\nnull C 0 5 0\n",
       "  <text x=\"148\" y=\"441\" fill=\"#1f5fbf\" text-anchor=\"start\">"
       "R_ShoulderTwistAbc</text>\n"},
      {"17 characters at the right edge fit there", "root L_ShoulderTwistAb 10 0 0\nnull C 0 5 0\n",
       "  <text x=\"668\" y=\"441\" fill=\"#1f5fbf\" text-anchor=\"start\">"
       "L_ShoulderTwistAb</text>\n"},
      {"18 characters at the right edge do not", "root L_ShoulderTwistAbc 10 0 0\nnull C 0 5 0\n",
       "  <text x=\"652\" y=\"441\" fill=\"#1f5fbf\" "
       "text-anchor=\"end\">L_ShoulderTwistAbc</text>\n"},
  };
  for (const Case& c : cases) {
    const std::string svg = PictureOf(c.scene, "--answer cancel");
    EXPECT_TRUE(Contains(svg, c.label)) << c.what << "\n" << svg;
    EXPECT_FALSE(Contains(svg, "stroke-width=\"0.8\"")) << c.what << ": the label left its row";
  }
}

// On a 1,000-object rig, labels crowd: each one placed stands inside the picture, below the
// legend, clear of every other; the rest are left out and counted, and every dot is drawn.
// A wide rig of 1,019 objects (mirrored: 2,038 dots), and a crowd of 12 at the top of the
// picture whose labels would climb into the legend if they could.
// `crowdY` (not 0): the crowd of 12 at that height instead, at the top or the bottom.
std::string CrowdedRig(int crowdY) {
  std::string rig = "model Rig\n  root LeftArm 0 0 0\n";
  if (crowdY != 0) {
    for (int top = 0; top < 12; ++top) {
      rig += "    bone LeftTop" + std::to_string(top) + " 0." + std::to_string(top) + " " +
             std::to_string(crowdY) + " 0\n";
    }
    return rig;
  }
  for (int top = 0; top < 8; ++top)
    rig += "    bone LeftTop" + std::to_string(top) + " " + std::to_string(1 + top) + " 40 0\n";
  for (int a = 0; a < 10; ++a) {
    rig += "    bone LeftA" + std::to_string(a) + " " + std::to_string(2 + a) + " " +
           std::to_string(a) + " 0\n";
    for (int b = 0; b < 10; ++b) {
      rig += "      bone LeftB" + std::to_string(a * 10 + b) + " " + std::to_string(3 + a + b) +
             " " + std::to_string(a - b) + " 0\n";
      for (int c = 0; c < 9; ++c)
        rig += "        bone LeftC" + std::to_string((a * 10 + b) * 9 + c) + " " +
               std::to_string(4 + a + b + c) + " " + std::to_string(a - b + c) + " 0\n";
    }
  }
  return rig;
}

// The box of each label of `svg` (the name as shown, 7.5 pixels a character and 2 more, and 16
// high), read from its line: <text x=".." y=".." fill=".." text-anchor="..">name.
struct LabelBox {
  double left, top, right, bottom;
};
std::vector<LabelBox> LabelBoxes(const std::string& svg) {
  std::vector<LabelBox> labels;
  std::istringstream lines(svg);
  for (std::string line; std::getline(lines, line);) {
    const auto anchor = line.find("text-anchor=\"");
    if (line.rfind("  <text x=\"", 0) != 0 || anchor == std::string::npos)
      continue;
    const double x = std::stod(line.substr(line.find("x=\"") + 3));
    const double y = std::stod(line.substr(line.find("y=\"") + 3));
    std::string text = line.substr(line.find('>', anchor) + 1);
    if (text.rfind("<title>", 0) == 0)
      text = text.substr(text.find("</title>") + 8);
    text = text.substr(0, text.find("</text>"));
    const double width = 7.5 * static_cast<double>(text.size()) + 2;
    const double left = line.compare(anchor + 13, 5, "start") == 0 ? x : x - width;
    labels.push_back({left, y + 4 - 16, left + width, y + 4});
  }
  return labels;
}

// Each label stands inside the picture, below the legend, clear of every other.
void ExpectLabelsApart(const std::vector<LabelBox>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const LabelBox& a = labels[i];
    EXPECT_TRUE(a.left >= 0 && a.right <= 800 && a.top >= 30 && a.bottom <= 600) << i;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      const LabelBox& b = labels[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << "labels " << i << " and " << j << " overlap";
    }
  }
}

// Where labels crowd, each one placed stands inside the picture, below the legend, clear of
// every other; the rest are left out and counted, and every dot is drawn.
TEST(Minihost, SvgLabelsNeverOverlap) {
  for (const auto& [crowdY, objects, fewestLabels] :
       {std::tuple(0, 1019u, 50u), std::tuple(1000, 13u, 8u), std::tuple(-1000, 13u, 8u)}) {
    SCOPED_TRACE(crowdY == 0 ? "a wide rig" : crowdY > 0 ? "a crowd at the top" : "at the bottom");
    const std::string svg = PictureOf(CrowdedRig(crowdY), "--answer Left,Right");
    const std::vector<LabelBox> labels = LabelBoxes(svg);
    const std::string made = "made by the run: " + std::to_string(objects) + " objects</tspan>; ";
    const auto legend = svg.find(made);
    ASSERT_NE(legend, std::string::npos) << svg.substr(0, 600);
    const std::size_t leftOut = std::stoul(svg.substr(legend + made.size()));
    EXPECT_EQ(svg.compare(svg.find(' ', legend + made.size()), 17, " labels left out<"), 0);
    std::size_t circles = 0;
    for (auto at = svg.find("<circle "); at != std::string::npos; at = svg.find("<circle ", at + 1))
      ++circles;
    EXPECT_EQ(circles, 2 * objects);
    EXPECT_EQ(labels.size() + leftOut, circles);  // every dot labelled or counted
    EXPECT_GE(labels.size(), fewestLabels);
    ExpectLabelsApart(labels);
  }
}

// ---- minihost as a dependable Unix tool ----

// What is not a readable text file is refused before anything runs, with the reason.
// Runs minihost on the scene `text` given on standard input ("-"), with `options`.
Outcome MinihostReading(const std::string& text, const std::string& options = "") {
  const std::string scene = WriteTemp(text);
  const Outcome run =
      kelvane_test::RunCommandLine(kelvane_test::ShellQuoted(kelvane_test::MinihostPath()) + " " +
                                   options + " - <" + kelvane_test::ShellQuoted(scene));
  Remove(scene);
  return run;
}

// A left hand: the palm, and five fingers, each a chain root of three joints.
const char* const kHand =
    "model Hand\n"
    "  null Palm 5 0 0\n"
    "    root L_thumb1 6 -1 0\n      bone L_thumb2 7 -1 0\n        eff L_thumb3 8 -1 0\n"
    "    root L_index1 6 1 0\n      bone L_index2 7 1 0\n        eff L_index3 8 1 0\n"
    "    root L_middle1 6 2 0\n      bone L_middle2 7 2 0\n        eff L_middle3 8 2 0\n"
    "    root L_ring1 6 3 0\n      bone L_ring2 7 3 0\n        eff L_ring3 8 3 0\n"
    "    root L_pinky1 6 4 0\n      bone L_pinky2 7 4 0\n        eff L_pinky3 8 4 0\n";

// The plug-in's log line, as minihost prints it, for a copy the host numbered apart.
std::string Numbered(const std::string& copy, const std::string& wanted) {
  return "[info] " + kelvane_test::NumberedLines({{copy, wanted}}).front() + "\n";
}

// Where riggers trip, minihost says so: notes beside a run that goes ahead, clear errors for a
// scene or an option it cannot take, and the names that were meant.
TEST(Minihost, SaysWhereRiggersTrip) {
  struct Case {
    const char* what;
    std::string scene;
    std::string options;
    int status;
    std::string err;  // a part of standard error
    std::string out;  // a part of standard output
  };
  const Case cases[] = {
      // Where the host numbers a copy apart, the plug-in's log names it; minihost adds nothing.
      {"copies without a side token are numbered apart from their sources",
       "model Rig\n  root L_arm\n    bone elbow\n    bone wrist\n", "--answer L_,R_", 0,
       "[info] kelvane_Execute called\n" + Numbered("Rig.elbow1", "elbow") +
           Numbered("Rig.wrist1", "wrist") + "[info] kelvanePlugin has been unloaded.\n",
       "  root R_arm\n    bone elbow1\n    bone wrist1\n"},
      {"four numbered copies: each named",
       "model Rig\n  root L_arm\n    bone elbow\n    bone wrist\n    bone palm\n    bone thumb\n",
       "--answer L_,R_", 0, Numbered("Rig.palm1", "palm") + Numbered("Rig.thumb1", "thumb"), ""},
      {"no name flipped", "root L_arm\n  bone L_hand\n", "--answer Left,Right", 0,
       Numbered("L_hand1", "L_hand") + Numbered("L_arm1", "L_arm"),
       "root L_arm\n  bone L_hand\nroot L_arm1\n  bone L_hand1\n"},
      // A second run onto the side that the first one made: the host numbers the new copy.
      {"a chain mirrored onto a side that has its names",
       "model Rig\n  root L_arm\n    bone L_hand\n  root R_arm\n    bone R_hand\n",
       "--select Rig.L_arm --answer L_,R_", 0,
       Numbered("Rig.R_hand1", "R_hand") + Numbered("Rig.R_arm1", "R_arm"),
       "  root R_arm\n    bone R_hand\n  root R_arm1\n    bone R_hand1\n"},
      {"some numbered for the other side, some for their sources",
       "model Rig\n  root L_arm\n    bone elbow\n  bone R_arm\n",
       "--select Rig.L_arm --answer L_,R_", 0,
       Numbered("Rig.elbow1", "elbow") + Numbered("Rig.R_arm1", "R_arm"), ""},
      // A copy left over from a run the host broke off holds the name a first copy gets: the
      // new copy is named by the rule all the same.
      {"a left-over copy takes no name from the new one", "root L_x\nroot L_xrename_temp_suffix1\n",
       "--select L_x --answer L_,R_", 0,
       "[info] kelvane_Execute called\n[info] kelvanePlugin has been unloaded.\n",
       "root L_x\nroot L_xrename_temp_suffix1\nroot R_x\n"},
      {"no root, a type that was meant to be one", "Root L_a 1 0 0\n", "--answer L_,R_", 0,
       "has no object of type \"root\" to select, so the command will say \"Select Root\" (is "
       "\"Root\" meant to be root?)\n[info] kelvane_Execute called\n[info] Select Root\n",
       "Root L_a 1 0 0\n"},
      {"an empty scene", "", "--answer L_,R_", 0, "has no object of type \"root\" to select", ""},
      {"a type that begins with root is not root", "roots L_a\n  rootBone L_b\n", "--answer L_,R_",
       0,
       "has no object of type \"root\" to select, so the command will say \"Select Root\" (is "
       "\"roots\" meant to be root?)\n",
       "roots L_a\n  rootBone L_b\n"},
      {"objects selected after the first", "root L_a\nroot L_b\nroot L_c\n",
       "--select L_a --select L_b --select L_c --answer L_,R_", 0,
       "minihost: note: the command mirrors the first selected object, L_a, alone; it does not "
       "use L_b, L_c\n",
       "root R_a\n"},
      {"a '.' in a name", "root a.b\n", "", 2,
       ":1: '.' in the name 'a.b': '.' separates the names of a full name\n", ""},
      {"an unquoted space in a name", "root L a 1 0 0\n", "", 2,
       ":1: a name with a space must be quoted: \"L a\"\n", ""},
      {"non-breaking spaces as indentation",
       "root a\n\xC2\xA0\xC2\xA0"
       "bone L_a\n",
       "", 2, ":2: indentation with a non-breaking space (U+00A0): indent with spaces", ""},
      {"a '#' inside a name", "root a\n  bone L_a#x 1 0 0\n", "", 2,
       ":2: '#' right after the name 'L_a' starts a comment: put a space before the comment, "
       "or quote the name\n",
       ""},
      {"--list writes names as the scene format does", "model Rig\n  root \"L a\"\n", "--list", 0,
       "", "Rig model\n\"Rig.L a\" root\n"},
      {"--select by an object's own name", "model Hero\n  model Skel\n    root LeftClavicle\n",
       "--select LeftClavicle", 2,
       "no object with that full name in (standard input); did you mean "
       "Hero.Skel.LeftClavicle?\n",
       ""},
      // Owners of a typed own name are the full names that end in "." and it; suggestions stop
      // at three.
      {"--select of a name that another merely ends in", "model Rig\n  root xL_a\n", "--select L_a",
       2, "no object with that full name in (standard input) (--list shows every full name)\n", ""},
      {"--select of an own name that four objects have: three suggested",
       "model A\n  root x\nmodel B\n  root x\nmodel C\n  root x\nmodel D\n  root x\n", "--select x",
       2, "did you mean A.x, B.x, C.x?\n", ""},
      {"--fail by a name in the wrong case", "root L_a\n", "--fail putname", 2,
       "--fail putname: no host operation or command named 'putname'; did you mean PutName?\n", ""},
      {"--answer by the item's number, as the dialog takes it", "root L_a\n", "--answer 2", 0, "",
       "root L_a\nroot R_a\n"},
      {"--answer 1 is the first item", "root LeftArm\n", "--answer 1", 0, "",
       "root LeftArm\nroot RightArm\n"},
      {"--answer with a tab after it", "root L_a\n",
       "--answer " + kelvane_test::ShellQuoted("L_,R_\t"), 0, "", "root L_a\nroot R_a\n"},
      {"--select names objects, not properties", "root L_a\n  property p\n", "--select L_a.p", 2,
       "--select L_a.p: no object with that full name in (standard input)", ""},
      {"--svg - would mix the picture into the scene", "root L_a\n", "--svg -", 2,
       "--svg -: standard output carries the scene after the run; give the picture a file\n", ""},
      {"a mistyped option", "root L_a\n", "--selct L_a", 2,
       "minihost: unknown option --selct; did you mean --select?\n", ""},
      {"a mistyped option with its value", "root L_a\n", "--answr=L_,R_", 2,
       "minihost: unknown option --answr=L_,R_; did you mean --answer?\n", ""},
      {"an option like none", "root L_a\n", "--mirror-everything", 2,
       "minihost: unknown option --mirror-everything\nTry", ""},
      {"one object after the first: named", kHand,
       "--select Hand.L_thumb1 --select Hand.L_index1 --answer L_,R_", 0,
       "note: the command mirrors the first selected object, Hand.L_thumb1, alone; it does not "
       "use Hand.L_index1\n",
       ""},
      {"three objects after the first: each named", kHand,
       "--select Hand.Palm --select Hand.L_thumb1 --select Hand.L_index1 --select Hand.L_middle1 "
       "--answer L_,R_",
       0, "it does not use Hand.L_thumb1, Hand.L_index1, Hand.L_middle1\n", ""},
      {"four objects after the first: three named, then \"...\"", kHand,
       "--select Hand.Palm --select Hand.L_thumb1 --select Hand.L_index1 --select Hand.L_middle1 "
       "--select Hand.L_ring1 --answer L_,R_",
       0, "it does not use Hand.L_thumb1, Hand.L_index1, Hand.L_middle1, ...\n", ""},
      {"--select of no chain root, in a hand of five", kHand, "--select Hand.Palm --answer L_,R_",
       0,
       "minihost: note: Hand.Palm is of type \"null\", not a chain root (type \"root\"); the "
       "scene's chain roots: Hand.L_thumb1, Hand.L_index1, Hand.L_middle1, ... (select one with "
       "--select Hand.L_thumb1)\n[info] kelvane_Execute called\n[info] Select Root\n",
       ""},
      // A full name that holds a space is quoted, as --list writes it and --select takes it.
      {"a selected object's full name with a space, quoted in the note",
       "model Hand\n  null \"Pal m\"\n    root L_a\n", "--select \"Hand.Pal m\" --answer L_,R_", 0,
       "note: \"Hand.Pal m\" is of type \"null\", not a chain root", ""},
      {"a chain root's full name with a space, quoted in the note",
       "model Hand\n  null Palm\n    root \"L a\"\n", "--select Hand.Palm --answer L_,R_", 0,
       "the scene's chain roots: \"Hand.L a\" (select one with --select \"Hand.L a\")\n", ""},
      {"an object selected after the first, with a space, quoted in the note",
       "model Hand\n  null Palm\n    root \"L a\"\n",
       "--select Hand.Palm --select \"Hand.L a\" --answer L_,R_", 0,
       "it does not use \"Hand.L a\"\n", ""},
      {"--select of an own name with a space: the full name suggested, quoted",
       "model Rig\n  root \"L a\"\n", "--select \"L a\"", 2, "did you mean \"Rig.L a\"?\n", ""},
      {"--select of no chain root first, then of one: the note speaks of the first", kHand,
       "--select Hand.Palm --select Hand.L_thumb1 --answer L_,R_", 0,
       "minihost: note: Hand.Palm is of type \"null\", not a chain root", ""},
      {"--select of no chain root, three roots: each named",
       "model Hand\n  null Palm\n    root L_thumb1\n    root L_index1\n    root L_middle1\n",
       "--select Hand.Palm --answer L_,R_", 0,
       "the scene's chain roots: Hand.L_thumb1, Hand.L_index1, Hand.L_middle1 (select one with "
       "--select Hand.L_thumb1)\n",
       ""},
      {"--select of no chain root, four roots: three named, then \"...\"",
       "model Hand\n  null Palm\n    root L_thumb1\n    root L_index1\n    root L_middle1\n"
       "    root L_ring1\n",
       "--select Hand.Palm --answer L_,R_", 0,
       "the scene's chain roots: Hand.L_thumb1, Hand.L_index1, Hand.L_middle1, ... (select", ""},
      {"--select of no chain root, beside types that begin with root",
       "model Hand\n  roots L_a\n  rootBone L_b\n  null Palm\n    root L_c\n",
       "--select Hand.Palm --answer L_,R_", 0,
       "the scene's chain roots: Hand.L_c (select one with --select Hand.L_c)\n", ""},
      {"--select of no chain root, where the scene has none", "model Rig\n  bone L_a\n",
       "--select Rig.L_a --answer L_,R_", 0,
       "note: Rig.L_a is of type \"bone\", not a chain root (type \"root\"); the scene has no "
       "chain root to select\n",
       ""},
  };
  for (const Case& c : cases) {
    const Outcome run = MinihostReading(c.scene, c.options);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, c.err)) << c.what << "\n" << run.err;
    EXPECT_TRUE(Contains(run.out, c.out)) << c.what << "\n" << run.out;
  }
}

// A note names an object as --list writes its full name, whatever the name holds: what the
// rigger copies from either is what --select takes.
TEST(Minihost, NotesNameObjectsAsListWritesThem) {
  for (const char* written : {"L_arm", "\"L_arm root\"", "\"L\\\"q\"", "\"L #1\""}) {
    const std::string scene = std::string("model Rig\n  root ") + written + " 1 0 0\n";
    const Outcome list = MinihostReading(scene, "--list");
    ASSERT_EQ(list.status, 0) << list.err;
    // The last line, "Rig.<name> root", after the model's.
    const std::size_t end = list.out.rfind(" root\n");
    ASSERT_NE(end, std::string::npos) << list.out;
    const std::size_t start = list.out.rfind('\n', end) + 1;
    const std::string listed = list.out.substr(start, end - start);
    const Outcome run = MinihostReading(scene, "--answer L_,R_");
    EXPECT_TRUE(Contains(run.err, "minihost: note: no --select, so minihost selected " + listed +
                                      ", the one chain root in (standard input)\n"))
        << written << "\n"
        << run.err;
  }
}

// Every note comes before the log of the run, whatever it is about; a run without a surprise
// has the log alone. The whole of standard error, in order.
TEST(Minihost, NotesComeBeforeTheLog) {
  const std::string log =
      "[info] kelvane_Execute called\n[info] kelvanePlugin has been unloaded.\n";
  const std::string selectRoot =
      "[info] kelvane_Execute called\n[info] Select Root\n[info] kelvanePlugin has been "
      "unloaded.\n";
  struct Case {
    const char* what;
    const char* options;
    std::string err;
  };
  for (const Case& c : {
           Case{"the chain root minihost took", "--answer L_,R_",
                "minihost: note: no --select, so minihost selected Hand.L_thumb1, the first of the "
                "5 chain roots in (standard input) (select another by its full name with "
                "--select; --list shows them)\n" +
                    log},
           Case{"a selected bone", "--select Hand.L_thumb2 --answer L_,R_",
                "minihost: note: Hand.L_thumb2 is of type \"bone\", not a chain root (type "
                "\"root\"); the scene's chain roots: Hand.L_thumb1, Hand.L_index1, Hand.L_middle1, "
                "... (select the one above it with --select Hand.L_thumb1)\n" +
                    selectRoot},
           Case{"objects selected after the first",
                "--select Hand.L_ring1 --select Hand.Palm --answer L_,R_",
                "minihost: note: the command mirrors the first selected object, Hand.L_ring1, "
                "alone; it does not use Hand.Palm\n" +
                    log},
           Case{"a selected chain root: no note", "--select Hand.L_index1 --answer L_,R_", log},
       }) {
    const Outcome run = MinihostReading(kHand, c.options);
    EXPECT_EQ(run.status, 0) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
  }
}

// What is not a readable scene is refused before anything runs, with the reason.
TEST(MinihostInput, WhatIsNotAReadableSceneIsRefused) {
  const std::string folder = kelvane_test::TemporaryFile("folder");
  Remove(folder);
  std::filesystem::create_directory(std::filesystem::u8path(folder));
  const Outcome directory = Minihost(kelvane_test::ShellQuoted(folder));
  EXPECT_EQ(directory.status, 2);
  EXPECT_EQ(directory.err, "minihost: cannot read " + folder + ": it is a directory\n");
  EXPECT_EQ(directory.out, "");
  std::filesystem::remove(std::filesystem::u8path(folder));

  struct Case {
    std::string text;
    const char* message;
  };
  for (const Case& c : {
           Case{"root a\rroot b\r",
                "minihost: (standard input):1: carriage return inside the line (line ends must "
                "be LF or CRLF)\n"},
           Case{"ro\033[31mot a\n",
                "minihost: (standard input):1: control character \\x1b in the type\n"},
           Case{std::string("root a\n  bone \0b\n", 17),
                "minihost: (standard input):2: NUL byte: this is not a text file\n"},
       }) {
    const Outcome run = MinihostReading(c.text);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "") << c.message;
  }
}

// Devices: one that fails, one that never ends, and a stream past the size minihost reads; a
// file far past that size (a terabyte, sparse) is read no further than a stream.
TEST(MinihostInput, DevicesAndEndlessInputAreRefused) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string huge = kelvane_test::TemporaryFile("huge");
  std::filesystem::resize_file(std::filesystem::u8path(huge), std::uintmax_t{1} << 40);
  struct Case {
    std::string line;
    std::string message;
  };
  for (const Case& c : {
           Case{"$M " + huge + " </dev/null",
                "minihost: " + huge + ":1: NUL byte: this is not a text file\n"},
           Case{"$M /proc/self/mem </dev/null",
                "minihost: cannot read /proc/self/mem: Input/output error\n"},
           Case{"timeout 10 $M /dev/zero </dev/null",
                "minihost: /dev/zero:1: NUL byte: this is not a text file\n"},
           Case{"yes 'null a' | head -c 300000000 | timeout 60 $M -",
                "minihost: cannot read -: larger than 256 MiB, the most minihost reads\n"},
       }) {
    const Outcome run = Shell(c.line);
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.err, c.message) << c.line;
    EXPECT_EQ(run.out, "") << c.line;
  }
  Remove(huge);
}

// `minihost s.scene > s.scene`: the shell has emptied the scene before minihost runs. As `cat`
// does, minihost refuses a scene file that is its standard output, and says why; `>>` too.
TEST(MinihostInput, ASceneFileThatIsStandardOutputIsRefused) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  const std::string quoted = kelvane_test::ShellQuoted(scene);
  struct Case {
    std::string line;
    const char* reason;
  };
  for (const Case& c : {
           Case{"$M " + quoted + " --answer L_,R_ >>" + quoted,
                "the scene after the run would be written into it"},
           Case{"$M " + quoted + " --list >" + quoted, "the shell emptied it before minihost ran"},
       }) {
    const Outcome run = Shell(c.line + " </dev/null");
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_EQ(run.err, "minihost: " + scene + " is the scene file and standard output too: " +
                           c.reason + "; write the output to another file\n");
  }
  EXPECT_EQ(kelvane_test::ReadWholeFile(scene), "");
  Remove(scene);
}

// Where TMPDIR is set (POSIX), the tests' temporary files go there: Minihost.LeavesNoTemporaryFiles
// sets it to a folder of its own, and looks there for what a test left behind.
TEST(MinihostInput, TemporaryFilesGoWhereTmpdirSays) {
  SKIP_WITHOUT_POSIX_SHELL();
  const char* folder = std::getenv("TMPDIR");
  if (folder == nullptr || *folder == '\0')
    GTEST_SKIP() << "TMPDIR is not set";
  const std::string path = kelvane_test::TemporaryFile("where");
  EXPECT_EQ(path.rfind(std::string(folder) + "/kelvane-where-", 0), 0u) << path;
  Remove(path);
}

// The most minihost reads is 256 MiB: a file of exactly that is read, one byte more is not.
TEST(MinihostInput, ReadsUpToItsSizeLimitExactly) {
  constexpr std::size_t kLimit = std::size_t{256} << 20;
  for (const std::size_t size : {kLimit, kLimit + 1}) {
    // Comment lines of 1 MiB, the last one cut to make the size.
    std::string text;
    text.reserve(size);
    const std::string line = "#" + std::string((1 << 20) - 2, '-') + "\n";
    while (text.size() + line.size() < size)
      text += line;
    text += "#" + std::string(size - text.size() - 1, '-');
    const Outcome run = MinihostReading(text, "--list");
    if (size == kLimit) {
      EXPECT_EQ(run.status, 0) << run.err;
    } else {
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, "minihost: cannot read -: larger than 256 MiB, the most minihost reads\n");
    }
  }
}

TEST(MinihostInput, ByteOrderMarkCrlfAndStandardInputAreRead) {
  const Outcome run =
      MinihostReading("\xEF\xBB\xBFmodel Rig\r\n  root L_a 1 0 0\r\n", "--answer L_,R_");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "model Rig\n  root L_a 1 0 0\n  root R_a -1 0 0\n");
}

// A long or hostile value never reaches the terminal whole or raw.
TEST(MinihostInput, MessagesQuoteShortEscapedExcerpts) {
  const Outcome number = MinihostReading("root a 1 2 " + std::string(100000, '7') + "x\n");
  EXPECT_EQ(number.status, 2);
  EXPECT_LT(number.err.size(), 200u) << number.err.substr(0, 300);
  EXPECT_TRUE(Contains(number.err, "... (100001 bytes)' is not a decimal number")) << number.err;

  const Outcome huge = MinihostReading("root a 1 2 1e309\n");
  EXPECT_TRUE(Contains(huge.err, "'1e309' is out of range")) << huge.err;

  // Long enough to bury a message, short enough for every system's command line.
  const Outcome select = Minihost("--select " + std::string(5000, 'q'));
  EXPECT_EQ(select.status, 2);
  EXPECT_LT(select.err.size(), 300u);

  const Outcome typed = MinihostReading("root a\n  bone b\x1b]0;x\x07\n");
  EXPECT_EQ(typed.status, 2);
  EXPECT_FALSE(HasRawControlCharacter(typed.err)) << typed.err;
}

TEST(MinihostInput, ControlCharactersOnTheCommandLineAreEscaped) {
  SKIP_WITHOUT_POSIX_SHELL();
  const Outcome escape = Shell(
      "$M --select $(printf 'Rig.\\033[31mred') --answer $(printf "
      "'\\033[2J') </dev/null");
  EXPECT_EQ(escape.status, 2);
  EXPECT_TRUE(Contains(escape.err, "\\x1b")) << escape.err;
  EXPECT_FALSE(HasRawControlCharacter(escape.err)) << escape.err;
}

// No two objects of one model share a name in the host, so a scene file that has two objects of
// one full name is refused, naming both lines; in two models, one name is two full names.
TEST(MinihostInput, TwoObjectsOfOneFullNameAreRefused) {
  const std::string scene =
      WriteTemp("model Rig\n  root L_root\n    bone L_a\n  bone L_a\nmodel Other\n  root L_root\n");
  const Outcome run = Minihost(scene + " --answer L_,R_");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "minihost: " + scene +
                         ":4: \"Rig.L_a\" is the full name of line 3 too: no two objects of one "
                         "model share a name\n");
  EXPECT_EQ(run.out, "");
  // The host's way of naming holds from the scene's first line: in the whole scene, the root of
  // the other model clashes too.
  const Outcome sceneWide = Minihost(scene + " --answer L_,R_ --naming scene");
  EXPECT_EQ(sceneWide.status, 2);
  EXPECT_TRUE(Contains(sceneWide.err,
                       ":4: \"Rig.L_a\" is the name of line 3 too: no two objects "
                       "of the scene share a name\n"))
      << sceneWide.err;
  Remove(scene.c_str());
}

TEST(MinihostSelect, ListAndSuggestionsFindTheName) {
  const std::string scene = WriteTemp(
      "model Rig\n  root LeftArm\n    property Notes\n"
      "    bone LeftUpper\n  root LeftLeg\n");
  const Outcome list = Minihost(scene + " --list");
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out, "Rig model\nRig.LeftArm root\nRig.LeftUpper bone\nRig.LeftLeg root\n");
  const Outcome typo = Minihost(scene + " --select Rig.LeftAm");
  EXPECT_EQ(typo.status, 2);
  EXPECT_TRUE(Contains(typo.err, "did you mean Rig.LeftArm, Rig.LeftLeg?")) << typo.err;
  const Outcome far = Minihost(scene + " --select Nothing.Like.It");
  EXPECT_TRUE(Contains(far.err, "(--list shows every full name)")) << far.err;
  Remove(scene.c_str());
}

// Output that the system does not take is an error, not a silent success.
TEST(MinihostOutput, WriteErrorsAreReported) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string example = std::string(kelvane_test::ExamplesFolder()) + "/worked_example.scene";
  struct Case {
    std::string line;
    const char* reason;
  };
  for (const Case& c :
       {Case{"$M " + example + " --answer L_,R_ </dev/null >/dev/full", "No space left on device"},
        Case{"$M " + example + " --answer L_,R_ </dev/null >&-", "Bad file descriptor"},
        Case{"$M --list </dev/null >/dev/full", "No space left on device"},
        Case{"$M --version </dev/null >/dev/full", "No space left on device"}}) {
    const Outcome run = Shell(c.line);
    EXPECT_EQ(run.status, 3) << c.line;
    EXPECT_TRUE(
        Contains(run.err, std::string("minihost: cannot write standard output: ") + c.reason))
        << c.line << ": " << run.err;
  }
}

// A picture that opens but cannot be written exits 3, as standard output does, after the run.
TEST(MinihostOutput, APictureTheDiskDoesNotTakeExitsThree) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  const std::string full = PicturePath();  // a name for /dev/full that --svg takes
  std::filesystem::create_symlink("/dev/full", full);
  const Outcome run = Shell("$M " + scene + " --answer L_,R_ --svg " + full + " </dev/null");
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_TRUE(Contains(run.err, "minihost: cannot write " + full + ": No space left on device\n"))
      << run.err;
  EXPECT_EQ(run.out, "root L_a 1 0 0\nroot R_a -1 0 0\n");
  Remove(full);
  Remove(scene.c_str());
}

TEST(MinihostOutput, APictureThatCannotBeWrittenStopsTheRunBeforeItStarts) {
  // A scene whose name --svg would take too.
  const std::string scene = PicturePath();
  std::ofstream(std::filesystem::u8path(scene), std::ios::binary) << "root L_a 1 0 0\n";
  struct Case {
    std::string options;
    std::string message;
  };
  for (const Case& c :
       {Case{"--svg /nonexistent/dir/x.svg",
             "minihost: cannot write /nonexistent/dir/x.svg: No such file or directory\n"},
        Case{"--svg=/nonexistent/x.svg", "minihost: cannot write /nonexistent/x.svg: "},
        Case{"--svg " + scene, "minihost: --svg " + scene +
                                   " is the scene file: it would be "
                                   "overwritten\n"}}) {
    const Outcome run = Minihost(scene + " --answer L_,R_ " + c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << c.options;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "") << c.options;
  }
  EXPECT_EQ(kelvane_test::ReadWholeFile(scene), "root L_a 1 0 0\n");
  // A folder where the picture would go: the system's own reason, whatever it is.
  const std::string folder = PicturePath();
  std::filesystem::create_directory(std::filesystem::u8path(folder));
  const Outcome run = Minihost(scene + " --answer L_,R_ --svg " + folder);
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(Contains(run.err, "minihost: cannot write " + folder + ": ")) << run.err;
  EXPECT_FALSE(Contains(run.err, "No such file or directory")) << run.err;
  std::filesystem::remove(std::filesystem::u8path(folder));
  Remove(scene.c_str());
}

// With standard input a terminal, the dialog talks to the terminal itself: standard error,
// sent to a file, holds the log alone, one message a line, and the log comes as it happens.
TEST(MinihostDialog, TalksThroughTheTerminal) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  const Outcome tty =
      Shell("printf ' L_,r_ \\n' | script -qec \"$M " + scene + " 2>" + scene + ".log\" /dev/null");
  EXPECT_EQ(tty.status, 0) << tty.err;
  EXPECT_TRUE(Contains(tty.out, "== Kelvane by TUV ==")) << tty.out;
  EXPECT_TRUE(Contains(tty.out, "root R_a -1 0 0")) << tty.out;
  EXPECT_EQ(kelvane_test::ReadWholeFile(scene + ".log"),
            "minihost: note: no --select, so minihost selected L_a, the one chain root in " +
                scene +
                "\n[info] kelvane_Execute called\n[info] kelvanePlugin has been unloaded.\n");
  Remove((scene + ".log").c_str());

  const Outcome both = Shell("printf 'cancel\\n' | script -qec \"$M " + scene + "\" /dev/null");
  const auto called = both.out.find("[info] kelvane_Execute called");
  const auto dialog = both.out.find("== Kelvane by TUV ==");
  ASSERT_NE(called, std::string::npos) << both.out;
  EXPECT_LT(called, dialog) << both.out;
  EXPECT_TRUE(Contains(both.out, "[info] User cancelled")) << both.out;

  // With no controlling terminal to open, the dialog talks through standard input and error.
  const Outcome detached =
      Shell("printf 'cancel\\n' | script -qec \"setsid -w $M " + scene + "\" /dev/null");
  EXPECT_TRUE(Contains(detached.out, "== Kelvane by TUV ==")) << detached.out;
  EXPECT_TRUE(Contains(detached.out, "[info] User cancelled")) << detached.out;
  Remove(scene.c_str());
}

TEST(MinihostOptions, EveryFormAUnixUserExpects) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string example = std::string(kelvane_test::ExamplesFolder()) + "/worked_example.scene";
  const std::string right = "    root R_root -1 12 0\n";
  const std::string minihost = kelvane_test::MinihostPath();
  const std::string bin = minihost.substr(0, minihost.find_last_of('/'));
  const std::string dashed = WriteTemp("root L_a\n");
  const std::string dashName = dashed.substr(0, dashed.find_last_of('/') + 1) + "-dash.scene";
  std::rename(dashed.c_str(), dashName.c_str());
  struct Case {
    std::string line;
    int status;
    std::string out;  // a part of standard output
  };
  for (const Case& c : {
           Case{"$M --answer=L_,R_ " + example + " </dev/null", 0, right},
           Case{"$M --answer=' l_,r_ ' " + example + " </dev/null", 0, right},
           Case{"cat " + example + " | $M --answer L_,R_ -", 0, right},
           Case{"cd " + dashName.substr(0, dashName.find_last_of('/')) +
                    " && $M --answer L_,R_ -- -dash.scene </dev/null",
                0, "root R_a\n"},
           Case{
               "cd " + bin + " && $M --plugin kelvane.so --answer L_,R_ " + example + " </dev/null",
               0, right},
           Case{"$M --version", 0, "minihost (kelvane) 1.0\n"},
       }) {
    const Outcome run = Shell(c.line);
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.err;
    EXPECT_TRUE(Contains(run.out, c.out)) << c.line << "\n" << run.out;
  }
  Remove(dashName.c_str());

  // A plug-in named without a folder is that file in the current folder, never a library
  // found elsewhere (such as the one beside minihost).
  const Outcome elsewhere = Shell("cd /tmp && $M --plugin kelvane.so </dev/null");
  EXPECT_EQ(elsewhere.status, 1);
  EXPECT_TRUE(Contains(elsewhere.err, "./kelvane.so")) << elsewhere.err;
}

TEST(MinihostOptions, ConflictsAreErrors) {
  struct Case {
    const char* options;
    const char* message;
  };
  for (const Case& c : {
           Case{"--info --svg x.svg", "--info does not run the command: --svg has no use with it"},
           Case{"--list --answer cancel",
                "--list does not run the command: --answer has no use with it"},
           Case{"--info --list", "--info and --list do not go together"},
           Case{"--info s.scene", "--info reads no scene: s.scene has no use with it"},
           Case{"--version s.scene", "--version reads no scene: s.scene has no use with it"},
           Case{"--no-select --select a", "--no-select and --select do not go together"},
           Case{"--list=yes", "option --list takes no value"},
           // An answer of nothing, or of blanks alone, which do not count, is said to be empty.
           Case{"--answer=",
                "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or cancel, "
                "not an empty answer\n"},
           Case{"--answer \" \"",
                "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or "
                "cancel, not an empty answer\n"},
           Case{"--answer \" x \"",
                "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or cancel, not  x \n"},
           // The dialog has two items: 1 and 2 are answers (above), the numbers beside them not.
           Case{"--answer 0",
                "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or cancel, not 0"},
           Case{"--answer 3",
                "--answer takes \"Left,Right\" (or 1), \"L_,R_\" (or 2) or cancel, not 3"},
       }) {
    const Outcome run = Minihost(c.options);
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_TRUE(Contains(run.err, std::string("minihost: ") + c.message)) << run.err;
    EXPECT_FALSE(Contains(run.err, "[info]")) << c.options;
  }
}

// Without --select, the first chain root of the scene is mirrored; the picture writes each name
// as text, '>' and all.
TEST(MinihostPicture, TheFirstRootIsMirroredAndNamesAreEscaped) {
  const std::string svgPath = PicturePath();
  const std::string scene = WriteTemp("root L_a>b&c<d 1 0 0\nroot L_c 2 0 0\n");
  const Outcome run =
      Minihost(scene + " --answer L_,R_ --svg " + kelvane_test::ShellQuoted(svgPath));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "root L_a>b&c<d 1 0 0\nroot L_c 2 0 0\nroot R_a>b&c<d -1 0 0\n");
  const std::string svg = kelvane_test::ReadWholeFile(svgPath);
  EXPECT_TRUE(Contains(svg, ">R_a&gt;b&amp;c&lt;d</text>")) << svg;
  EXPECT_FALSE(Contains(svg, "a>b"));
  EXPECT_FALSE(Contains(svg, "b&c"));
  EXPECT_FALSE(Contains(svg, "c<d"));
  EXPECT_TRUE(Contains(svg, ">made by the run: 1 object</tspan>")) << svg;
  Remove(svgPath.c_str());
  Remove(scene.c_str());
}

// The picture on rigs a rigger draws: labels stay apart and off the plane's line, long names
// are shortened with the whole name as a tooltip, huge coordinates still give numbers.
TEST(MinihostPicture, LabelsStayApartAndEveryNumberIsANumber) {
  const std::string svgPath = PicturePath();
  const std::string longName(100000, 'n');
  const std::string scene =
      WriteTemp("root L_a 1.7e308 -1.7e308 0\n  bone L_b -1.7e308 1.7e308 0\n  bone " + longName +
                " 0 0 0\n");
  const Outcome run =
      Minihost(scene + " --answer cancel --svg " + kelvane_test::ShellQuoted(svgPath));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string svg = kelvane_test::ReadWholeFile(svgPath);
  EXPECT_FALSE(Contains(svg, "nan")) << svg.substr(0, 2000);
  EXPECT_FALSE(Contains(svg, "inf"));
  EXPECT_TRUE(Contains(svg, std::string(40, 'n') + "...</text>"));
  EXPECT_TRUE(Contains(svg, "<title>" + longName + "</title>"));
  EXPECT_TRUE(Contains(svg, "the run made nothing"));
  EXPECT_FALSE(Contains(svg, "made by the run"));
  // Dots a hair's breadth apart are drawn apart all the same, from the picture's top margin to
  // its bottom one.
  const std::string close = WriteTemp("root L_a 0 0 0\n  bone L_b 0 4e-300 0\n");
  ASSERT_EQ(Minihost(close + " --answer cancel --svg " + svgPath).status, 0);
  const std::string closeSvg = kelvane_test::ReadWholeFile(svgPath);
  EXPECT_TRUE(Contains(closeSvg, "cy=\"560\"") && Contains(closeSvg, "cy=\"70\"")) << closeSvg;
  Remove(close);

  // Every label of the biped against every other: no two boxes overlap.
  const Outcome biped = Minihost(std::string(kelvane_test::ExamplesFolder()) +
                                 "/biped.scene --select Character.Skeleton.LeftHip "
                                 "--answer Left,Right --svg " +
                                 svgPath);
  ASSERT_EQ(biped.status, 0) << biped.err;
  const std::string drawn = kelvane_test::ReadWholeFile(svgPath);
  const std::vector<LabelBox> labels = LabelBoxes(drawn);
  ASSERT_EQ(labels.size(), 15u);
  ExpectLabelsApart(labels);
  // The plane's label stands beside its dashed line, not on it.
  double lineX = 0, labelX = 0;
  const auto line = drawn.find("<line x1=\"");
  const auto label = drawn.rfind("<text x=\"", drawn.find(">x = 0</text>"));
  ASSERT_NE(line, std::string::npos);
  ASSERT_NE(label, std::string::npos);
  ASSERT_EQ(std::sscanf(drawn.c_str() + line, "<line x1=\"%lf\"", &lineX), 1);
  ASSERT_EQ(std::sscanf(drawn.c_str() + label, "<text x=\"%lf\"", &labelX), 1);
  EXPECT_TRUE(Contains(drawn.substr(line, 120), "stroke-dasharray"));
  EXPECT_GE(labelX, lineX + 3);
  EXPECT_FALSE(Contains(drawn.substr(label, 80), "text-anchor=\"middle\""));
  Remove(svgPath.c_str());
  Remove(scene.c_str());
}

// A body: a spine, a left arm whose hand holds the chain of a finger, and the pelvis beside them.
const char* const kBody =
    "model Body\n"
    "  root Spine 0 10 0\n    bone Chest 0 12 0\n    eff Neck 0 14 0\n"
    "  root L_clavicle 1 13 0\n    bone L_upperarm 3 13 0\n      bone L_forearm 5 13 0\n"
    "    eff L_hand 7 13 0\n"
    "      root L_index1 8 13 0\n        bone L_index2 9 13 0\n        eff L_index3 10 13 0\n"
    "  null Pelvis 0 9 0\n";

// Without --select minihost takes the file's first chain root, and says which, by full name,
// before the run; where the user chose (or chose nothing), it says nothing of it.
TEST(MinihostSelect, SaysWhichChainRootItTakesWithoutSelect) {
  struct Case {
    const char* what;
    std::string scene;
    std::string options;
    std::string note;  // what standard error starts with; "" where no such note is due
  };
  const std::string said = "minihost: note: no --select, so minihost selected ";
  const Case cases[] = {
      {"a body: the spine, not the arm", kBody, "--answer L_,R_",
       said + "Body.Spine, the first of the 3 chain roots in (standard input) (select another by "
              "its full name with --select; --list shows them)\n[info] kelvane_Execute called\n"},
      {"a hand, its roots below a null", kHand, "--answer L_,R_",
       said + "Hand.L_thumb1, the first of the 5 chain roots in (standard input)"},
      {"one chain root, two models deep", "model Hero\n  model Skel\n    root L_arm\n", "",
       said + "Hero.Skel.L_arm, the one chain root in (standard input)\n"},
      {"two chain roots", "root L_arm\nroot L_leg\n", "",
       said + "L_arm, the first of the 2 chain roots in"},
      {"--select chose", kBody, "--select Body.L_clavicle --answer L_,R_", ""},
      {"--no-select chose nothing", kBody, "--no-select", ""},
      {"no chain root to take", "bone L_a\n", "--answer L_,R_", ""},
  };
  for (const Case& c : cases) {
    const Outcome run = MinihostReading(c.scene, c.options);
    EXPECT_EQ(run.status, 0) << c.what << "\n" << run.err;
    if (c.note.empty()) {
      EXPECT_FALSE(Contains(run.err, "no --select")) << c.what << "\n" << run.err;
    } else {
      EXPECT_EQ(run.err.substr(0, c.note.size()), c.note) << c.what;
    }
  }
  // The file's name, as the user gave it.
  const std::string scene = WriteTemp(kBody);
  const Outcome run = Minihost(scene + " --answer cancel");
  EXPECT_TRUE(Contains(run.err, "the first of the 3 chain roots in " + scene + " (")) << run.err;
  Remove(scene);
}

// A bone or an effector selected instead of its chain's root: the note points at that root, the
// nearest one above it, while it still lists the scene's roots.
TEST(MinihostSelect, SuggestsTheChainRootAboveASelectedBone) {
  struct Case {
    const char* scene;
    const char* select;
    std::string how;  // the note's end
  };
  const std::string roots = "the scene's chain roots: Body.Spine, Body.L_clavicle, Body.L_index1 (";
  const Case cases[] = {
      {kBody, "Body.L_upperarm", roots + "select the one above it with --select Body.L_clavicle)"},
      {kBody, "Body.L_forearm", roots + "select the one above it with --select Body.L_clavicle)"},
      {kBody, "Body.L_hand", roots + "select the one above it with --select Body.L_clavicle)"},
      {kBody, "Body.Chest", roots + "select the one above it with --select Body.Spine)"},
      // A finger's chain below the arm's: its own root, the nearest.
      {kBody, "Body.L_index2", roots + "select the one above it with --select Body.L_index1)"},
      {kBody, "Body.L_index3", roots + "select the one above it with --select Body.L_index1)"},
      // Beside the chains, not in one: the first root, as before.
      {kBody, "Body.Pelvis", roots + "select one with --select Body.Spine)"},
      {kBody, "Body", roots + "select one with --select Body.Spine)"},
      {kHand, "Hand.L_ring2",
       "the scene's chain roots: Hand.L_thumb1, Hand.L_index1, Hand.L_middle1, ... (select the "
       "one above it with --select Hand.L_ring1)"},
  };
  for (const Case& c : cases) {
    const Outcome run =
        MinihostReading(c.scene, std::string("--answer L_,R_ --select ") + c.select);
    EXPECT_EQ(run.status, 0) << c.select << "\n" << run.err;
    EXPECT_TRUE(Contains(run.err, "[info] Select Root\n")) << c.select;
    EXPECT_TRUE(Contains(run.err, std::string("minihost: note: ") + c.select + " is of type \"") &&
                Contains(run.err, "\", not a chain root (type \"root\"); " + c.how + "\n"))
        << c.select << "\n"
        << run.err;
  }
}

// The format takes two spaces a level; an editor's four (or any jump of more than one level)
// gets that said, and a line one level deeper, or any number of levels back out, is read.
TEST(MinihostInput, IndentationDeeperThanALevelGetsTheHint) {
  struct Case {
    const char* scene;
    int status;
    const char* err;  // a part of standard error
  };
  for (const Case& c : {
           Case{"model Rig\n    root L_a\n", 2,
                "minihost: (standard input):2: more than one level deeper than the line before (4 "
                "spaces after 0): indent two spaces a level\n"},
           Case{"model Rig\n  root L_a\n      bone L_b\n", 2,
                ":3: more than one level deeper than the line before (6 spaces after 2): indent "
                "two spaces a level\n"},
           Case{"model Rig\n    root L_a\n        bone L_b\n", 2, ":2: "},
           Case{"model Rig\n  root L_a\n    bone L_b\n", 0, ""},
           Case{"model Rig\n  root L_a\n    bone L_b\nroot L_c\n", 0, ""},
       }) {
    const Outcome run = MinihostReading(c.scene, "--list");
    EXPECT_EQ(run.status, c.status) << c.scene << run.err;
    EXPECT_TRUE(Contains(run.err, c.err)) << c.scene << run.err;
  }
}

// A reader that closes the pipe before minihost has written all (`| head -1`): exit 3 and one
// line that says so, whatever minihost was printing, never death by SIGPIPE.
TEST(MinihostOutput, AReaderThatClosesThePipeGetsExitThree) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  // A pipe whose reader is gone before minihost writes: a FIFO opened for reading and writing,
  // then for writing, and the first closed.
  const std::string fifo = kelvane_test::TemporaryFile("fifo");
  Remove(fifo);
  const std::string closed =
      "mkfifo " + fifo + " && exec 3<>" + fifo + " 4>" + fifo + " 3<&- && $M ";
  const std::string broken = "minihost: cannot write standard output: Broken pipe\n";
  for (const std::string& options :
       {std::string("--version"), std::string("--help"), std::string("--info"), "--list " + scene,
        "--answer L_,R_ " + scene}) {
    const Outcome run = Shell(closed + options + " >&4 </dev/null");
    Remove(fifo);
    EXPECT_EQ(run.status, 3) << options << "\n" << run.err;
    const auto at = run.err.find(broken);
    EXPECT_NE(at, std::string::npos) << options << "\n" << run.err;
    EXPECT_EQ(run.err.find("minihost: cannot write", at + 1), std::string::npos) << run.err;
  }
  // As a rigger meets it: more than the pipe holds, and `head` stops reading at its line.
  std::string many;
  for (int i = 1; i <= 20000; ++i)
    many += "root L_a" + std::to_string(i) + "\n";
  const std::string big = WriteTemp(many);
  const Outcome head =
      Shell("{ $M " + big + " --list </dev/null; echo \"exit $?\" >&2; } | head -1");
  EXPECT_EQ(head.out, "L_a1 root\n");
  EXPECT_EQ(head.err, broken + "exit 3\n");
  Remove(big);
  Remove(scene);
}

// --svg draws SVG whatever the name says: a name that does not end in ".svg" (in any case) is a
// usage error, before anything runs and with no file made.
TEST(MinihostOptions, ThePictureNameEndsInSvg) {
  SKIP_WITHOUT_POSIX_SHELL();
  const std::string folder = kelvane_test::TemporaryFile("pictures");
  Remove(folder);
  std::filesystem::create_directory(std::filesystem::u8path(folder));
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  struct Case {
    const char* name;
    bool taken;
  };
  for (const Case& c : {Case{"pic.svg", true}, Case{"PIC.SVG", true}, Case{"pic.Svg", true},
                        Case{"pic.png.svg", true}, Case{".svg", true}, Case{"pic.png", false},
                        Case{"pic.svg.png", false}, Case{"pic.svgz", false}, Case{"picsvg", false},
                        Case{"pic.sv", false}, Case{"svg", false}, Case{"pic.svg ", false}}) {
    const Outcome run = Shell("cd " + folder + " && $M " + scene + " --answer L_,R_ --svg '" +
                              c.name + "' </dev/null");
    const bool made = std::filesystem::exists(std::filesystem::u8path(folder + "/" + c.name));
    if (c.taken) {
      EXPECT_EQ(run.status, 0) << c.name << "\n" << run.err;
      EXPECT_TRUE(made) << c.name;
    } else {
      EXPECT_EQ(run.status, 2) << c.name;
      EXPECT_EQ(run.err, "minihost: --svg " + std::string(c.name) +
                             ": the picture is SVG; give it a file name that ends in .svg\n"
                             "Try 'minihost --help'.\n");
      EXPECT_EQ(run.out, "") << c.name;
      EXPECT_FALSE(made) << c.name;
    }
    Remove(folder + "/" + c.name);
  }
  const Outcome empty = Minihost(scene + " --svg=");
  EXPECT_EQ(empty.status, 2);
  EXPECT_TRUE(Contains(empty.err, "minihost: --svg : the picture is SVG")) << empty.err;
  std::filesystem::remove_all(std::filesystem::u8path(folder));
  Remove(scene);
}

// A minihost copied away from the build, with the libraries it needs but not the plug-in, says
// where it looked and names --plugin; given --plugin, it runs. A --plugin that does not load
// gets no such hint: the user chose the path.
TEST(MinihostOptions, ACopiedMinihostNamesPluginWhenItFindsNone) {
  const std::filesystem::path built = std::filesystem::u8path(kelvane_test::MinihostPath());
  const std::string folder = kelvane_test::TemporaryFile("copied");
  Remove(folder);
  const std::filesystem::path copy = std::filesystem::u8path(folder);
  std::filesystem::create_directory(copy);
  const std::string plugin = kelvane_test::PluginFileName();
  const std::string library = plugin.substr(plugin.find_last_of('.'));  // ".so" or ".dll"
  for (const auto& file : std::filesystem::directory_iterator(built.parent_path())) {
    const std::string name = file.path().filename().u8string();
    if (file.path().filename() == built.filename() ||
        (file.path().extension() == library && name != plugin))
      std::filesystem::copy_file(file.path(), copy / file.path().filename());
  }
  const std::string copied = kelvane_test::ShellQuoted((copy / built.filename()).u8string());
  const std::string hint =
      " (minihost loads the " + plugin + " beside itself; name another with --plugin PATH)\n";
  const std::string scene = WriteTemp("root L_a 1 0 0\n");
  const std::string null = std::string(" <") + kelvane_test::NullDevice();
  struct Case {
    std::string line;
    int status;
    std::string err;  // a part of standard error; "" where no hint is due
  };
  for (const Case& c : {
           Case{copied + " " + scene + " --answer L_,R_" + null, 1, copy.filename().u8string()},
           Case{copied + " --info" + null, 1, hint},
           Case{copied + " --plugin " + kelvane_test::ShellQuoted(kelvane_test::PluginPath()) +
                    " " + scene + " --answer L_,R_" + null,
                0, ""},
           Case{kelvane_test::ShellQuoted(built.u8string()) + " --plugin " +
                    kelvane_test::ShellQuoted(folder + "/none" + library) + null,
                1, ""},
       }) {
    const Outcome run = kelvane_test::RunCommandLine(c.line);
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.err;
    if (c.status == 1 && !c.err.empty()) {
      EXPECT_TRUE(Contains(run.err, "minihost: cannot load plug-in ") && Contains(run.err, c.err) &&
                  Contains(run.err, hint))
          << c.line << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;  // nothing else
    } else {
      EXPECT_FALSE(Contains(run.err, "--plugin PATH")) << c.line << run.err;
    }
  }
  std::filesystem::remove_all(copy);
  Remove(scene);
}

// --help says what each exit status is for, and only what is so: no --select names several
// objects, since no two share a full name.
TEST(MinihostOptions, HelpStatesTheExitStatusesThatHold) {
  const Outcome help = Minihost("--help");
  EXPECT_EQ(help.status, 0);
  const Outcome shortHelp = Minihost("-h");
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);
  EXPECT_TRUE(Contains(help.out,
                       "2 for bad\noptions (an --svg name that does not end in .svg, too), an "
                       "unreadable or malformed scene,\nor a --select that names no object, 3 "
                       "when the output could not be written"))
      << help.out;
  EXPECT_FALSE(Contains(help.out, "names no object or several")) << help.out;
  // What it says of --select is so: a full name that no object has exits 2, and two objects
  // of one full name cannot be read at all.
  EXPECT_EQ(MinihostReading("root L_a\n", "--select L_b").status, 2);
  EXPECT_EQ(MinihostReading("root L_a\nroot L_a\n", "--select L_a").status, 2);
}

}  // namespace
