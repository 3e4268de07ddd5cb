// minihost's --fail and --raise values: which calls of which operation they hit.
#include "options.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(FaultOption, NamesTheCallsItHits) {
  struct Case {
    const char* value;
    const char* operation;
    std::uint64_t call;
    bool persistent;
  };
  const Case cases[] = {
      {"PutName", "PutName", 1, true},  // without "@": every call
      {"PutName@1", "PutName", 1, false},
      {"PutName@3", "PutName", 3, false},
      {"PutName@3+", "PutName", 3, true},
      {"SIObject::PutName@2", "SIObject::PutName", 2, false},
      {"DuplicateSymmetry", "DuplicateSymmetry", 1, true},
  };
  for (const Case& c : cases) {
    xsihost::Fault fault;
    std::string error;
    ASSERT_TRUE(minihost::ParseFault(c.value, xsihost::FaultMode::Refuse, fault, error)) << error;
    EXPECT_EQ(fault.operation, c.operation) << c.value;
    EXPECT_EQ(fault.call, c.call) << c.value;
    EXPECT_EQ(fault.persistent, c.persistent) << c.value;
    EXPECT_EQ(fault.mode, xsihost::FaultMode::Refuse) << c.value;
  }
  xsihost::Fault fault;
  std::string error;
  EXPECT_FALSE(minihost::ParseFault("PutName@0", xsihost::FaultMode::Raise, fault, error));
}

}  // namespace
