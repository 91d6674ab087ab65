// SPDX-License-Identifier: MIT
// Tokens and window placements: NextToken, NextTokenInt, RestoreFormPosn, SaveFormPosn.
#include <locale>

#include "settings/z_ini.h"
#include "settings_fixture.h"

namespace tumbix::testing {
namespace {

// Tables of text and expected results drive the parsing of single tokens, then the storing and
// reading back of placements through a settings file. NextToken returns the part before the
// separator and leaves the remainder in the string passed to it, so a row can check both. The
// number readers round ties to the even neighbour and clamp to their integer range.
// RestoreFormPosn gives back left and top, the first two of the four numbers SaveFormPosn stores.
TEST(NextToken, SplitsAtTheFirstSeparator) {
    // An empty separator splits nothing off: "abc" gives an empty token and stays whole. A leading
    // separator also gives an empty token but is consumed, so " 7" leaves "7".
    const struct {
        std::string separator, text, token, rest;
    } cases[] = {
        {" ", "1 2 3", "1", "2 3"}, {" ", "500", "500", ""},   {" ", "7 ", "7", ""},
        {" ", " 7", "", "7"},       {", ", "a, b,c", "a", "b,c"}, {" ", "", "", ""},
        {"", "abc", "", "abc"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NextToken(c.separator, text), c.token) << '"' << c.text << '"';
        EXPECT_EQ(text, c.rest) << '"' << c.text << '"';
    }
}

TEST(NextTokenInt, RoundsTheLeadingNumberHalfToEven) {
    // The default applies when the token is empty, as for "" or " 5"; a token with no number in
    // it, such as "abc", gives 0 instead. Exponents are not read, so "1e3" is 1.
    const struct {
        std::string text;
        int16_t expected;  // the default is 77
    } cases[] = {
        {"500", 500},     {"-120 5", -120}, {"12.5", 12},     {"13.5", 14},     {"-2.5", -2},
        {"-3.5", -4},     {"0.5", 0},       {"1.5000001", 2}, {"2.49", 2},      {".5", 0},
        {"7.", 7},        {"+8", 8},        {"12px", 12},     {"abc", 0},       {"-", 0},
        {"", 77},         {" 5", 77},       {"40000", 32767}, {"-40000", -32768},
        {"1" + std::string(400, '0'), 32767}, {"1e3", 1},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NextTokenInt(" ", text, 77), c.expected) << '"' << c.text << '"';
    }
}

// A program that sets a global locale with a decimal comma must still read "12.5" as twelve
// and a half, as the settings file is written the same way everywhere.
TEST(NextTokenInt, ReadsTheDecimalPointWhateverTheGlobalLocale) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet. The previous global locale is put back before the
    // checks, so later tests do not run with a decimal comma.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    // 13.5 tells the two readings apart: a parse that followed the locale would stop at the point
    // and give 13, and would round "13,5" to 14.
    std::string half = "13.5", comma = "13,5";
    const int16_t fromPoint = NextTokenInt(" ", half, 77);
    const int16_t fromComma = NextTokenInt(" ", comma, 77);
    std::locale::global(before);
    EXPECT_EQ(fromPoint, 14);
    EXPECT_EQ(fromComma, 13);
}

TEST(NextTokenLong, ReadsPlacementsBeyondSixteenBits) {
    // 32767.5 goes up to its even neighbour 32768, which a 16-bit result could not hold.
    const struct {
        std::string text;
        int32_t expected;  // the default is 77
    } cases[] = {
        {"40000", 40000},           {"-99999 5", -99999},         {"32767.5", 32768},
        {"65536.5", 65536},         {"", 77},                     {"abc", 0},
        {"2147483646.5", 2147483646}, {"9999999999", 2147483647}, {"-9999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(NextTokenLong(" ", text, 77), c.expected) << '"' << c.text << '"';
    }
}

TEST_F(IniTest, RestoreFormPosnTakesLeftAndTopOrCentres) {
    const struct {
        std::string stored;  // absent entry when null
        std::optional<FormPosition> expected;
    } cases[] = {
        {"500", FormPosition{500, 0}},
        {"", std::nullopt},
        {"-120 5 8400 5500", FormPosition{-120, 5}},
        {"1200.5 899.5 1 1", FormPosition{1200, 900}},
        {"abc 7", FormPosition{0, 7}},
        {"99999 -99999", FormPosition{99999, -99999}},
        {"40000 2200 8400 5500", FormPosition{40000, 2200}},
        {"9999999999 -9999999999", FormPosition{2147483647, -2147483647 - 1}},
    };
    for (const auto& c : cases) {
        // The entry is written even when its value is empty, so that row tests a present entry
        // holding nothing, while frmMain below has no entry at all.
        WriteFile(file, "[PosnSize]\r\nfrmTutorial=" + c.stored + "\r\n");
        auto got = RestoreFormPosn(ini, file, "frmTutorial");
        // A mismatch ends the test here, before an empty c.expected could be dereferenced.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.stored << '"';
        if (got) {
            EXPECT_EQ(got->left, c.expected->left) << '"' << c.stored << '"';
            EXPECT_EQ(got->top, c.expected->top) << '"' << c.stored << '"';
        }
    }
    EXPECT_FALSE(RestoreFormPosn(ini, file, "frmMain").has_value());
    EXPECT_TRUE(notifier.messages.empty());
}

TEST(FormPosnText, RoundsEachValueHalfToEven) {
    EXPECT_EQ(FormPosnText(1200, 900, 8400, 5500), "1200 900 8400 5500");
    EXPECT_EQ(FormPosnText(0.5, 1.5, 2.5, -2.5), "0 2 2 -2");
    EXPECT_EQ(FormPosnText(-120.4, 3.6, 40000, -40000), "-120 4 40000 -40000");
    EXPECT_EQ(FormPosnText(1e12, -1e12, 0, 0), "2147483647 -2147483648 0 0");
}

TEST_F(IniTest, SaveFormPosnWritesOnlyInTheNormalState) {
    WriteFile(file, "[PosnSize]\r\nfrmMain=1 2 3 4\r\n");
    SaveFormPosn(ini, file, "frmMain", false, 10, 20, 30, 40);
    EXPECT_EQ(ReadFile(file), "[PosnSize]\r\nfrmMain=1 2 3 4\r\n");
    SaveFormPosn(ini, file, "frmMain", true, 10, 20.5, 30, 40);
    SaveFormPosn(ini, file, "frmTutorial", true, -120, 0, 300, 200);
    EXPECT_EQ(ReadFile(file),
              "[PosnSize]\r\nfrmMain=10 20 30 40\r\nfrmTutorial=-120 0 300 200\r\n");
    auto back = RestoreFormPosn(ini, file, "frmTutorial");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->left, -120);
    EXPECT_EQ(back->top, 0);

    // A window on a second monitor, past 32767 twips, comes back where it was.
    SaveFormPosn(ini, file, "frmMain", true, 40000.5, 33001.5, 8400, 5500);
    // Both values are ties: 40000.5 goes down to 40000 and 33001.5 up to 33002. A 16-bit limit
    // would have given 32767 for each.
    back = RestoreFormPosn(ini, file, "frmMain");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->left, 40000);
    EXPECT_EQ(back->top, 33002);
}

}  // namespace
}  // namespace tumbix::testing
