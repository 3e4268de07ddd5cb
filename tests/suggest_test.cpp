// Suggestions for a mistyped name: how far a slip may go, and how long a name may be.
#include "suggest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using minihost::Closest;

TEST(Closest, SuggestsWithinItsReachAndLengthOnly) {
  struct Case {
    const char* what;
    std::string typed;
    std::vector<std::string> names;
    std::vector<std::string> suggested;
  };
  const std::string a256(256, 'a'), a257(257, 'a');
  const Case cases[] = {
      {"case alone: that name stands alone", "putname", {"PutName", "GetName"}, {"PutName"}},
      {"closest first", "GetNam", {"SetName", "GetName"}, {"GetName", "SetName"}},
      {"two edits reach a short name, three not", "GetNme", {"PutName", "GetName"}, {"GetName"}},
      {"two edits reach five letters, a third of which is one", "GtNme", {"GetName"}, {"GetName"}},
      // A third of nine letters: three edits reach, four do not.
      {"three edits of nine letters", "abcdefghi", {"abcdefxyz"}, {"abcdefxyz"}},
      {"four edits of nine letters", "abcdefghi", {"abcdewxyz"}, {}},
      {"a name of 256 bytes is still compared", a256, {a256 + "b"}, {a256 + "b"}},
      {"one of 257 is no slip of the keyboard", a257, {a257 + "b"}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Closest(c.typed, c.names, 3), c.suggested) << c.what;
}

}  // namespace
