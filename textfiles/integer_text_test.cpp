// The platform's integer rule, as settings rows are read.
#include "textfiles/integer_text.h"

#include <gtest/gtest.h>

#include "textfiles/exception.h"

namespace forms {
namespace {

// Runs TryStrToInt over a table of accepted and refused texts, among them both ends of the 32-bit
// range and the first decimal value past the top, then checks how StrToInt reports a refused text.
TEST(StrToIntTest, ReadsWhatThePlatformReads) {
  struct Case {
    const char* text;
    // Empty means refused. The lowest value is written as -2147483647 - 1 because 2147483648
    // itself does not fit in an int.
    std::optional<int> value;
  } cases[] = {
      {"12632256", 12632256}, {" 10", 10},     {"-5", -5},        {"+7", 7},
      {"$FF", 255},           {"x10", 16},     {"0x1f", 31},      {"-$10", -16},
      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"$FFFFFFFF", -1},
      {"", std::nullopt},     {" ", std::nullopt}, {"10 ", std::nullopt}, {"1e3", std::nullopt},
      {"2147483648", std::nullopt}, {"$", std::nullopt}, {"0x", std::nullopt}, {"$1FFFFFFFF", std::nullopt},
      {"--1", std::nullopt},  {"12a", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(TryStrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(StrToIntTest, BadTextIsReportedWithItsText) {
  try {
    StrToInt("10 ");
    FAIL();
  } catch (const EConvertError& e) {
    // The trailing blank, which is what makes the text invalid, must still show between the
    // quotes.
    EXPECT_EQ(e.Message(), "'10 ' is not a valid integer value");
  }
}

}  // namespace
}  // namespace forms
