// The side-token rule on its own: where a token counts, and the name a run appended to.
#include "side_token.h"

#include <gtest/gtest.h>
#include <xsihost/text.h>

#include <cstdlib>
#include <string>

#include "copy_name.h"
#include "report.h"
#include "scene_fixture.h"
#include "scoped_deletion.h"

namespace {

using kelvane::SideToken;
using kelvane::WideText;

// A source's name is read off its copy's by where the suffix stands, whatever the host put
// after it.
TEST(SourcePart, EndsWhereTheSuffixBegins) {
  const WideText suffix(XSI::CString(L"rename_temp_suffix"));
  const std::pair<const wchar_t*, std::size_t> names[] = {
      {L"HandLeftrename_temp_suffix1", 8},
      {L"arename_temp_suffix12", 1},
      {L"HandLeftrename_temp_suffix_1", 8},  // the tails of other hosts
      {L"HandLeftrename_temp_suffix 1", 8},
      {L"HandLeftrename_temp_suffix(1)", 8},
      {L"HandLeftrename_temp_suffix_copy", 8},
      {L"HandLeftrename_temp_suffix001", 8},
      {L"rename_temp_suffix1", 0},
      {L"Left_rename_temp_suffix", 5},    // nothing after the suffix
      {L"Left_rename_temp_suffiy", 23},   // no suffix: the whole name
      {L"Left_RENAME_TEMP_SUFFIX1", 24},  // the suffix is matched exactly
      {L"Left2", 5},
      {L"arename_temp_suffix1rename_temp_suffix1", 1},  // the first occurrence
      {L"", 0},
  };
  for (const auto& [name, known] : names)
    EXPECT_EQ(kelvane::SourcePart(WideText(XSI::CString(name)), suffix), known)
        << xsihost::ToUtf8(name);
}

// The run's suffix is one that no source's name holds, in any case of its letters: the plain
// suffix where none holds its text, else its lowest variant from 2 up that none holds.
TEST(RunSuffix, IsHeldByNoSourceName) {
  const std::vector<std::vector<const wchar_t*>> cases = {
      {},
      {L"L_arm", L"rename_temp_suffi"},  // one unit short
      {L"rename_temp_suffix"},           // the text alone
      {L"L_arm", L"xrename_temp_suffix1"},
      {L"rename_temp_suffix_2_"},
      {L"a_rename_temp_suffix_2_1", L"rename_temp_suffix_3_x", L"rename_temp_suffix_2_"},
      {L"rename_temp_suffix_2_rename_temp_suffix_3_"},
      {L"rename_temp_suffix_3_"},
      {L"L_aRENAME_TEMP_SUFFIX"},  // in any case of its letters
      {L"Rename_Temp_Suffix_2_", L"renamE_temp_suffix"},
      {L"L_arename_temp_suffiX@"},  // 'X', the last letter
      {L"L_a@ENAME_TEMP_SUFFIX"},   // '@', one below 'A'
      {L"L_a[ename_temp_suffix"},   // '[', one past 'Z'
      {L"rename_temp_suffix_1_"},
      {L"rename_temp_suffix_02_"},  // a leading 0
      {L"rename_temp_suffix_2"},    // no closing "_"
      {L"rename_temp_suffix_2x"},
      {L"rename_temp_suffix_2/_"},  // '/', one below '0'
      {L"rename_temp_suffix_2:_"},  // ':', one past '9'
      {L"rename_temp_suffix_29_"},
      {L"rename_temp_suffix_2222222222_"},  // ten digits
      {L"arename_temp_suffix_"},            // the "_" ends the name
      {L"rename_temp_suffix__"},            // no number
      {L"rename_temp_suffix_2_", L"rename_temp_suffix_3_", L"rename_temp_suffix_4_",
       L"rename_temp_suffix_5_", L"rename_temp_suffix_6_", L"rename_temp_suffix_7_",
       L"rename_temp_suffix_8_", L"rename_temp_suffix_9_"},
      // Variants of two digits, held: the next is one of two digits too, and none of those.
      {L"rename_temp_suffix_2_", L"rename_temp_suffix_3_", L"rename_temp_suffix_4_",
       L"rename_temp_suffix_5_", L"rename_temp_suffix_6_", L"rename_temp_suffix_7_",
       L"rename_temp_suffix_8_", L"rename_temp_suffix_9_", L"rename_temp_suffix_10_",
       L"rename_temp_suffix_11_"},
      {L"rename_temp_suffix_999999999_", L"rename_temp_suffix_2_"},
  };
  const auto lower = [](std::string text) {
    for (char& c : text)
      c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
  };
  for (const std::vector<const wchar_t*>& names : cases) {
    std::vector<XSI::CString> held;
    bool plainHeld = false;
    for (const wchar_t* name : names) {
      held.emplace_back(name);
      plainHeld |= lower(xsihost::ToUtf8(name)).find("rename_temp_suffix") != std::string::npos;
    }
    SCOPED_TRACE(names.empty() ? "no names" : xsihost::ToUtf8(names.back()));
    const std::string suffix = xsihost::ToUtf8(kelvane::RunSuffix(held));
    const auto heldByAName = [&](const std::string& text) {
      for (const wchar_t* name : names) {
        if (lower(xsihost::ToUtf8(name)).find(text) != std::string::npos)
          return true;
      }
      return false;
    };
    EXPECT_FALSE(heldByAName(suffix)) << suffix;
    // The plain suffix where no name holds it, else the variant "_n_" of the lowest n from 2 up.
    EXPECT_EQ(suffix == "rename_temp_suffix", !plainHeld) << suffix;
    if (suffix == "rename_temp_suffix")
      continue;
    const std::string plain = "rename_temp_suffix_";
    ASSERT_EQ(suffix.rfind(plain, 0), 0u) << suffix;
    const unsigned long n = std::strtoul(suffix.c_str() + plain.size(), nullptr, 10);
    EXPECT_EQ(suffix, plain + std::to_string(n) + "_");
    EXPECT_GE(n, 2u);
    for (unsigned long below = 2; below < n; ++below)
      EXPECT_TRUE(heldByAName(plain + std::to_string(below) + "_")) << suffix;
  }
}

TEST(SideToken, TheNamesEndIsAnEnd) {
  struct Case {
    const wchar_t* token;
    const wchar_t* name;
    bool counts;
    const char* replaced;  // every counted token replaced by "#"
  };
  const Case cases[] = {
      {L"Left", L"HandLeft", true, "Hand#"}, {L"Left", L"HandLeftx1", false, "HandLeftx1"},
      {L"L_", L"xL_L_y", true, "xL_#y"},     {L"L_", L"L", false, "L"},
      {L"", L"L_arm", false, "L_arm"},       {L"Left", L"", false, ""},
  };
  const SideToken mark(XSI::CString(L"#"));
  for (const Case& c : cases) {
    SCOPED_TRACE(xsihost::ToUtf8(c.token) + " in " + xsihost::ToUtf8(c.name));
    const SideToken token((XSI::CString(c.token)));
    const WideText name((XSI::CString(c.name)));
    EXPECT_EQ(token.CountsIn(name), c.counts);
    EXPECT_EQ(xsihost::ToUtf8(token.ReplacedIn(name, mark)), c.replaced);
  }
}

// Each end of a neighbour's class, and one past it: a prefix token counts after anything but an
// ASCII letter, a word token before anything but a lowercase ASCII letter.
TEST(SideToken, EachClassOfNeighbourEndsAtItsLetters) {
  struct Case {
    const wchar_t* token;
    wchar_t neighbour;
    bool counts;
  };
  const Case cases[] = {
      {L"L_", L'A', false},   {L"L_", L'Z', false},   {L"L_", L'a', false},  {L"L_", L'z', false},
      {L"L_", L'@', true},    {L"L_", L'[', true},    {L"L_", L'`', true},   {L"L_", L'{', true},
      {L"Left", L'a', false}, {L"Left", L'z', false}, {L"Left", L'`', true}, {L"Left", L'{', true},
      {L"Left", L'A', true},  {L"Left", L'Z', true},  {L"Left", L'@', true}, {L"Left", L'[', true},
  };
  for (const Case& c : cases) {
    const std::wstring token(c.token);
    const bool prefix = token.back() == L'_';
    const std::wstring text = prefix ? c.neighbour + token + L"arm" : L"Hand" + token + c.neighbour;
    SCOPED_TRACE(xsihost::ToUtf8(XSI::CString(text.c_str())));
    const WideText name((XSI::CString(text.c_str())));
    EXPECT_EQ(SideToken(XSI::CString(c.token)).CountsIn(name), c.counts);
  }
}

// What a run does after the host raised must not raise again when the log raises too: the
// first exception is the news.
TEST(Cleanup, KeepsQuietWhenTheLogRaisesToo) {
  kelvane_test::BuildScene("root L_a\n");
  xsihost::AddFault({"LogMessage", 1, true, xsihost::FaultMode::Raise});
  EXPECT_NO_THROW(kelvane::ReportQuietly(L"The host failed"));
  xsihost::AddFault({"DeleteObj", 1, true, xsihost::FaultMode::Raise});
  const XSI::CRef object = kelvane_test::Object("L_a");
  EXPECT_NO_THROW({ kelvane::ScopedDeletion leftOver(object, L"the copy", L"the copy"); });
  xsihost::ClearFaults();
  EXPECT_TRUE(object.IsValid());  // the host would not delete it, and could not say so
  EXPECT_EQ(kelvane_test::LogTexts(), std::vector<std::string>{});
}

}  // namespace
