// minihost's --fail and --raise values: which calls of which operation they hit.
#include "options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Each case gives a --fail or --raise value and the fault it must parse to. A value with no ':'
// suffix keeps the mode passed to ParseFault, which here is Refuse, so the Case default matches
// it.
TEST(FaultOption, NamesTheCallsItHits) {
  struct Case {
    const char* value;
    const char* operation;
    std::uint64_t call;
    bool persistent;
    xsihost::FaultMode mode = xsihost::FaultMode::Refuse;
  };
  using xsihost::FaultMode;
  // '@N' hits only call N, and '@N+' hits call N and every later one. The operation may carry a
  // class prefix, which is kept as written, and a ':' suffix picks a mode.
  const Case cases[] = {
      {"PutName", "PutName", 1, true},  // without "@": every call
      {"PutName@1", "PutName", 1, false},
      {"PutName@3", "PutName", 3, false},
      {"PutName@3+", "PutName", 3, true},
      {"SIObject::PutName@2", "SIObject::PutName", 2, false},
      {"DuplicateSymmetry", "DuplicateSymmetry", 1, true},
      {"PutName@999999999", "PutName", 999999999, false},  // nine digits, the most
      {"DuplicateSymmetry:clear-selection", "DuplicateSymmetry", 1, true,
       FaultMode::RefuseClearingSelection},
      {"DeleteObj@2:select-other", "DeleteObj", 2, false, FaultMode::SucceedSelectingOther},
      {"Application::ExecuteCommand@3+:after-running", "Application::ExecuteCommand", 3, true,
       FaultMode::FailAfterRunning},
  };
  for (const Case& c : cases) {
    xsihost::Fault fault;
    std::string error;
    ASSERT_TRUE(minihost::ParseFault(c.value, xsihost::FaultMode::Refuse, fault, error)) << error;
    EXPECT_EQ(fault.operation, c.operation) << c.value;
    EXPECT_EQ(fault.call, c.call) << c.value;
    EXPECT_EQ(fault.persistent, c.persistent) << c.value;
    EXPECT_EQ(fault.mode, c.mode) << c.value;
  }
  // Declared outside the loop so that the error left by the last rejected value, whose call number
  // is 0, is the one checked below.
  xsihost::Fault fault;
  std::string error;
  // Only a host command goes wrong another way, and only in the ways named.
  for (const char* value : {"PutName:select-other", "DuplicateSymmetry:selectother",
                            "DuplicateSymmetry:", "DuplicateSymmetry@0:after-running"}) {
    EXPECT_FALSE(minihost::ParseFault(value, xsihost::FaultMode::Refuse, fault, error)) << value;
  }
  EXPECT_NE(error.find("a whole number"), std::string::npos) << error;
  // Call numbers run from 1 to 999999999, so zero and a ten-digit number both fail, here with
  // Raise passed as the mode instead.
  EXPECT_FALSE(minihost::ParseFault("PutName@0", xsihost::FaultMode::Raise, fault, error));
  EXPECT_FALSE(minihost::ParseFault("PutName@1000000000", xsihost::FaultMode::Raise, fault, error));
  // The help names each operation once, by its method name alone.
  EXPECT_NE(minihost::Usage().find(" PutName"), std::string::npos);
  // SIObject::PutName parses, as the table shows, yet the usage text never prints the qualified
  // form.
  EXPECT_EQ(minihost::Usage().find("SIObject::PutName"), std::string::npos);
}

// Each option that prints one thing and exits refuses every option of a run beside it, and a
// scene file where it reads none; --help prints the usage whatever else is given.
TEST(PrintingOptions, RefuseWhatTheyHaveNoUseFor) {
  // Each option a run takes, with its argument, so every pairing with a printing option is tried.
  const std::vector<std::string> runOptions[] = {
      {"--svg", "x.svg"},    {"--answer", "cancel"}, {"--select", "a"},    {"--no-select"},
      {"--fail", "PutName"}, {"--raise", "PutName"}, {"--naming", "from2"}};
  for (const std::string printing : {"--info", "--version", "--list", "--help"}) {
    for (const std::vector<std::string>& run : runOptions) {
      std::vector<std::string> args{printing};
      args.insert(args.end(), run.begin(), run.end());
      minihost::Options options;
      std::string error;
      // Parsing succeeds only with --help; every other printing option refuses the run option.
      EXPECT_EQ(minihost::ParseOptions(args, options, error), printing == "--help")
          << printing << " " << run[0];
      if (printing != "--help") {
        // --fail and --raise share one name in the error.
        const std::string named =
            run[0] == "--fail" || run[0] == "--raise" ? "--fail/--raise" : run[0];
        EXPECT_EQ(error, printing + " does not run the command: " + named + " has no use with it");
      }
    }
  }
  // A pair of printing options is named in one fixed order (--version, then --info, then --list),
  // whatever order they are given in. Only --list accepts a scene file, and --help accepts
  // everything.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--info", "--version"}, "--version and --info do not go together"},
      {{"--list", "--version"}, "--version and --list do not go together"},
      {{"--list", "--info"}, "--info and --list do not go together"},
      {{"--info", "s.scene"}, "--info reads no scene: s.scene has no use with it"},
      {{"--version", "s.scene"}, "--version reads no scene: s.scene has no use with it"},
      {{"--list", "s.scene"}, ""},
      {{"--help", "--info", "s.scene"}, ""},
  };
  for (const auto& [args, message] : cases) {
    minihost::Options options;
    std::string error;
    // An empty message marks a case that must parse, and then the error must stay empty.
    EXPECT_EQ(minihost::ParseOptions(args, options, error), *message == '\0') << message;
    EXPECT_EQ(error, message);
  }
}

}  // namespace
