/*
 * Splits texts at a separator and compares the tokens with tables, once as wide strings and once
 * as raw UTF-16 units. Two helpers drain a tokenizer through hasMoreTokens and nextToken, and the
 * table tests check what they collect. An empty token comes back as null, so the end has to be
 * read from hasMoreTokens and not from a null result. The remaining tests cover a zero unit in the
 * input, the lifetime of a token and the wrapped slot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quon/text/format/CStringTokenizerEnum.h"
#include "tests/support/CaseLabel.h"
#include "tests/support/Strings.h"

namespace quon {
namespace {

using testing_support::CaseLabel;
using testing_support::wide;

// Tokens as texts, "(null)" for a null token.
std::vector<std::wstring> tokensOf(const String& text, wchar_t separator) {
  CStringTokenizerEnum tokens(text, separator);
  std::vector<std::wstring> result;
  while (tokens.hasMoreTokens()) {
    P<IString> token = tokens.nextToken();
    // The null check comes first because an empty token has no string to convert.
    result.push_back(token ? wide(String(token)) : L"(null)");
  }
  EXPECT_FALSE(tokens.nextToken()) << "null once at the end";
  return result;
}

struct TokenCase {
  const char* name;
  String text;
  std::vector<std::wstring> tokens;
};

// A separator closes the token before it but opens none at the end of the text: "a=1&&b=2" gives
// three tokens, "x&" only one.
TEST(CStringTokenizerEnumTest, SplitsAsTheTableSays) {
  const TokenCase kCases[] = {
      {"empty token between separators", L"a=1&&b=2", {L"a=1", L"(null)", L"b=2"}},
      {"separator first", L"&x", {L"(null)", L"x"}},
      {"separator last ends the tokens", L"x&", {L"x"}},
      {"empty text", L"", {}},
      {"null text", String(), {}},
      {"one token", L"abc", {L"abc"}},
      {"surrogate pairs inside tokens",
       L"\U0001F600&b\U0001F601c",
       {L"\U0001F600", L"b\U0001F601c"}},
      {"Latin-1 text", "p&q", {L"p", L"q"}},
  };
  int ran = 0;
  for (const TokenCase& c : kCases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(tokensOf(c.text, L'&'), c.tokens);
  }
  // Fails if the table is ever emptied, when the loop would pass without a check.
  EXPECT_GT(ran, 0);
}

// The units of every token, for texts that the code-point readers see
// otherwise; an empty vector stands for a null token.
std::vector<std::vector<unsigned>> unitsOf(const String& text, wchar_t separator) {
  CStringTokenizerEnum tokens(text, separator);
  std::vector<std::vector<unsigned>> result;
  while (tokens.hasMoreTokens()) {
    P<IString> token = tokens.nextToken();
    std::vector<unsigned> units;
    if (token) {
      const String utf16 = String::toWCharString(String(token));
      const wchar_t* data = static_cast<const wchar_t*>(utf16->getData());
      // getByteSize counts bytes and a unit takes two, so the range ends just after the last unit.
      units.assign(data, data + utf16->getByteSize() / 2);
    }
    result.push_back(units);
  }
  return result;
}

TEST(CStringTokenizerEnumTest, TokensCountUnitsUnpairedSurrogatesIncluded) {
  struct Case {
    const char* name;
    std::vector<wchar_t> text;
    std::vector<std::vector<unsigned>> tokens;
  } cases[] = {
      {"a lone high surrogate", {0xD800, L'&', L'b'}, {{0xD800}, {L'b'}}},
      {"a lone low surrogate last", {L'a', L'&', 0xDC00}, {{L'a'}, {0xDC00}}},
      {"two lone surrogates", {0xDC00, 0xD800, L'&'}, {{0xDC00, 0xD800}}},
      {"a lone surrogate beside a letter",
       {L'x', 0xD800, L'&', L'&', L'y'},
       {{L'x', 0xD800}, {}, {L'y'}}},
      {"a pair", {0xD83D, 0xDE00, L'&', L'z'}, {{0xD83D, 0xDE00}, {L'z'}}},
  };
  int ran = 0;
  for (const Case& c : cases) {
    CaseLabel label(c.name);
    ++ran;
    EXPECT_EQ(unitsOf(String::copyWideChars(c.text.data(), static_cast<int>(c.text.size())), L'&'),
              c.tokens);
  }
  EXPECT_GT(ran, 0);
}

TEST(CStringTokenizerEnumTest, CopyEndsAtTheFirstZeroUnit) {
  const wchar_t withZero[] = {L'a', L'&', L'b', 0, L'&', L'c'};
  // Six units are passed, but the zero at index 3 ends the text at "a&b", so "c" never becomes a
  // token.
  EXPECT_EQ(tokensOf(String::copyWideChars(withZero, 6), L'&'),
            (std::vector<std::wstring>{L"a", L"b"}));
}

TEST(CStringTokenizerEnumTest, KeptTokenOutlivesItsTokenizer) {
  P<IString> kept;
  {
    std::wstring buffer = L"first&second";
    auto tokens = P<CStringTokenizerEnum>::adopt(
        new CStringTokenizerEnum(String::copyWide(buffer.c_str()), L'&'));
    tokens->nextToken();
    // The first token was dropped above; this reference alone has to keep the second one alive
    // once the block ends.
    kept = tokens->nextToken();
  }
  // The tokenizer and the text it was given are gone.
  EXPECT_EQ(wide(String(kept)), L"second");
}

TEST(CStringTokenizerEnumTest, ExtraSlotYieldsNull) {
  CStringTokenizerEnum tokens(L"a", L'&');
  EXPECT_FALSE(tokens.getWrapped());
}

}  // namespace
}  // namespace quon
