// References, the style stack, font sizes, attributes and list markers.

#include <gtest/gtest.h>

#include "convert/htmparse.h"

namespace {

// Runs tables of inputs through small helpers of the parser and compares the results exactly.
// DecodeEntity and FontSizeColour change an argument in place, so their loops pass a fresh copy
// for each case. The style stack and the list counters live in a ParserState, so in those tests
// the order of calls matters: a result depends on the calls before it.
TEST(DecodeEntity, TableNumbersAndUnknowns) {
  struct Case {
    std::string reference;
    int recognised;
    std::string text;
  };
  const Case cases[] = {
      {"&lt;", -1, "<"},        {"&LT;", 0, "&LT;"},           {"&nbsp;", -1, " "},
      {"&#160;", -1, " "},      {"&#8195;", -1, "  "},         {"&#8212;", -1, "\xC4\xC4"},
      {"&#176;", -1, "\xF8"},   {"&#167;", -1, "\x15"},        {"&middot;", -1, "\xF9"},
      {"&Aelig;", -1, "\x92"},  {"&AElig;", 0, "&AElig;"},     {"&#101;", -1, "e"},
      {"&#100;", 0, "&#100;"},  {"&#39;", 0, "&#39;"},         {"&#233;", -1, "\xE9"},
      {"&#9472;", -1, "\xC4"},   // beyond 255: the box line of code page 437
      {"&#8364;", -1, "EUR"},    // beyond 255 with a stand-in
      {"&#99999999;", -1, "?"},  // no character at all
      {"&#x41;", 0, "&#x41;"},  {"&unknown;", 0, "&unknown;"},
  };
  for (const Case& c : cases) {
    std::string text = c.reference;
    // Starts at 1, which is neither -1 (recognised) nor 0 (left alone), so a call that fails to
    // set it is noticed.
    int recognised = 1;
    DecodeEntity(text, recognised);
    EXPECT_EQ(recognised, c.recognised) << c.reference;
    EXPECT_EQ(text, c.text) << c.reference;
  }
}

TEST(ReplaceEntities, EveryRecognisedReferenceOnce) {
  EXPECT_EQ(ReplaceEntities("a &amp; b &lt;c&gt;"), "a & b <c>");
  // Text put in for a reference is not scanned again: the new & and the lt; after it stay as they
  // are.
  EXPECT_EQ(ReplaceEntities("&amp;lt;"), "&lt;");
  EXPECT_EQ(ReplaceEntities("& alone; &copy;"), "& alone; (c)");
  EXPECT_EQ(ReplaceEntities("no end &amp"), "no end &amp");
}

// Argument 1 pushes s.colour, -1 pops and 0 repeats the colour on top. With 7 above 1, a pop gives
// c1 and 0 gives c1 again; popping the last slot, or an empty stack, gives c0.
TEST(ColourCode, ThreeSlotStack) {
  ParserState s;
  s.colour = 1;
  EXPECT_EQ(ColourCode(1, s),
            "\xAE"
            "c1\xAF");
  s.colour = 7;
  EXPECT_EQ(ColourCode(1, s),
            "\xAE"
            "c7\xAF");
  EXPECT_EQ(ColourCode(-1, s),
            "\xAE"
            "c1\xAF");
  EXPECT_EQ(ColourCode(0, s),
            "\xAE"
            "c1\xAF");
  EXPECT_EQ(ColourCode(-1, s),
            "\xAE"
            "c0\xAF");
  EXPECT_EQ(ColourCode(-1, s),
            "\xAE"
            "c0\xAF");
  EXPECT_EQ(s.styleDepth, 0);
  // A fourth push overwrites slot 3; popping it returns to slot 2.
  for (int colour : {1, 7, 8, 4}) {
    s.colour = colour;
    ColourCode(1, s);
  }
  EXPECT_EQ(s.styleDepth, 3);
  EXPECT_EQ(ColourCode(-1, s),
            "\xAE"
            "c7\xAF");
}

// Signed sizes step from the current colour, plain ones do not. Size 3 is colour 0, and halves go
// to the even size: 2.5 gives 5, the same as "-1" from 0, and 3.5 gives 4, the same as "+1".
TEST(FontSizeColour, SizesToColours) {
  struct Case {
    int colour;
    std::string size;
    int result;
  };
  const Case cases[] = {
      {0, "+1", 4},  {7, "+1", 1}, {0, "-1", 5}, {0, "7", 1},  {0, "1", 6},
      {0, "3", 0},   {0, "10", 6}, {0, "12", 5}, {2, "-1", 6}, {0, "2.5", 5},
      {0, "3.5", 4}, {0, "99", 1}, {0, "-9", 6},
  };
  for (const Case& c : cases) {
    int colour = c.colour;
    std::string code = FontSizeColour(colour, c.size);
    EXPECT_EQ(colour, c.result) << c.size << " from " << c.colour;
    EXPECT_EQ(code,
              "\xAE"
              "c" +
                  std::to_string(c.result) + "\xAF");
  }
}

// The name is found even inside a longer one, so NAME matches FILENAME. Only double quotes delimit
// a value; single quotes stay part of it, and a missing attribute gives an empty string.
TEST(GetAttribute, SubstringRuleAndQuotes) {
  struct Case {
    std::string tag;
    std::string name;
    std::string value;
  };
  const Case cases[] = {
      {"<A HREF=\"X Y.HTM\">", "HREF", "X Y.HTM"},
      {"<A HREF=X.HTM NAME=Z>", "HREF", "X.HTM"},
      {"<A HREF = X.HTM>", "HREF", "X.HTM"},
      {"<A HREF=\"\">", "HREF", ""},
      {"<A HREF='X.HTM'>", "HREF", "'X.HTM'"},
      {"<A HREF=A=B>", "HREF", "A=B"},
      {"<IMG FILENAME=F>", "NAME", "F"},
      {"<TD VALIGN=TOP>", "ALIGN", "TOP"},
      {"<A NAME>", "HREF", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAttribute(c.tag, c.name), c.value) << c.tag;
}

TEST(ListLabels, StylesCycleAndCountersWrap) {
  ParserState s;
  StartListLevel(-1, 1, s);
  StartListLevel(-1, 2, s);
  StartListLevel(-1, 3, s);
  StartListLevel(-1, 4, s);
  StartListLevel(-1, 5, s);
  EXPECT_EQ(s.listType[1], -1);
  EXPECT_EQ(s.listType[2], -2);
  EXPECT_EQ(s.listType[4], -4);
  EXPECT_EQ(s.listType[5], -1);
  int type = 0;
  int value = 0;
  // Level 2 counts in letters, so the 27th label is 'A' again; level 1 counts in numbers, and its
  // 100th label is 1 again.
  for (int i = 0; i < 27; ++i) NextListLabel(2, s, type, value);
  EXPECT_EQ(value, 'A');
  for (int i = 0; i < 100; ++i) NextListLabel(1, s, type, value);
  EXPECT_EQ(value, 1);
  StartListLevel(1, 6, s);
  EXPECT_EQ(s.listType[6], 1);
}

}  // namespace
