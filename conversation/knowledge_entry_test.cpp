/*
 * Pins how one line of the knowledge base is taken apart: a key runs up to a "^", each reply after
 * it is closed by ";", underscores in front count as depth, and a closing ";@" is the leave
 * marker. The reply test chains the functions as a reader of an entry must: DepthMarks gives the
 * start for KeyAt, whose separator in turn tells ReplyText where the replies begin. The last test
 * holds ReadLine to the result of RichLines::Strings.
 */
#include "conversation/knowledge_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace conversation {
namespace {

// The search for "^" begins one character after `start`. In "^^a;" from 0 the key is therefore "^"
// with its separator at 1, while a lone "^" has no separator left and is no entry.
TEST(KnowledgeEntryTest, KeyUpToTheFirstSeparatorAfterItsFirstCharacter) {
  struct Case {
    const char* line;
    std::size_t start;
    bool entry;
    const char* key;
    bool without_replies;
  };
  const Case cases[] = {
      {"HELLO^Hi;", 0, true, "HELLO", false},
      {"^^a;", 0, true, "^", false},  // a "^" that stands first belongs to the key
      {"_KEY^x;", 0, true, "_KEY", false},
      {"_KEY^x;", 1, true, "KEY", false},
      {"__^K^x;", 2, true, "^K", false},
      {"LEARNED.^", 0, true, "LEARNED.", true},
      {"NO SEPARATOR", 0, false, "", false},
      {"", 0, false, "", false},
      {"^", 0, false, "", false},
      {"___", 3, false, "", false},
      {"A^B^c;", 0, true, "A", false},
  };
  for (const auto& c : cases) {
    const auto key = KeyAt(c.line, c.start);
    ASSERT_EQ(key.has_value(), c.entry) << c.line;
    if (!key) continue;
    EXPECT_EQ(key->key, c.key) << c.line;
    // The separator is an index into the whole line, not counted from `start`: "_KEY^x;" read from
    // 1 must give 4.
    EXPECT_EQ(c.line[key->separator], '^') << c.line;
    EXPECT_EQ(IsWithoutReplies(c.line, *key), c.without_replies) << c.line;
  }
}

// Only the unbroken run at the beginning counts, so the underscore in "K_E" adds nothing. A line
// of underscores alone gives its own length, a start at which KeyAt finds no entry.
TEST(KnowledgeEntryTest, DepthMarks) {
  EXPECT_EQ(DepthMarks("KEY^a;"), 0);
  EXPECT_EQ(DepthMarks("_KEY^a;"), 1);
  EXPECT_EQ(DepthMarks("___KEY^a;"), 3);
  EXPECT_EQ(DepthMarks("___"), 3);
  EXPECT_EQ(DepthMarks(""), 0);
  EXPECT_EQ(DepthMarks("K_E^a;"), 0);
}

TEST(KnowledgeEntryTest, RepliesAndTheirCount) {
  struct Case {
    const char* line;
    // Counts closed replies only. ReplyText still returns an unclosed one, which is why
    // "K^unended" has count 0 but a text for reply 1.
    int count;
    std::vector<const char*> replies;  // reply 1, 2, ...
  };
  const Case cases[] = {
      {"K^one;two;three;", 3, {"one", "two", "three"}},
      {"__K^r1;r2;", 2, {"r1", "r2"}},
      {"K^one;two;@", 2, {"one", "two"}},          // the leave marker belongs to no reply
      {"K^one;;three;", 3, {"one", "", "three"}},  // an empty reply is the empty text
      {"K^;two;", 2, {"", "two"}},
      {"K^unended", 0, {"unended"}},  // runs to the end of the line
      {"K^one;tail", 1, {"one"}},
      {"K^", 0, {""}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReplyCount(c.line), c.count) << c.line;
    const std::string_view line = c.line;
    // For "__K^r1;r2;" the depth is 2, so the key "K" starts at 2 and the separator is 3.
    const auto key = KeyAt(line, static_cast<std::size_t>(DepthMarks(line)));
    ASSERT_TRUE(key) << c.line;
    for (std::size_t j = 0; j < c.replies.size(); ++j) {
      EXPECT_EQ(ReplyText(line, key->separator, static_cast<int>(j) + 1), c.replies[j])
          << c.line << " #" << j + 1;
    }
  }
}

// The separator of "K^a;b" is at 1 and reply 2 starts at 4. A number past the last reply gives the
// empty text, not an error.
TEST(KnowledgeEntryTest, ReplyCopyStopsAtTheLineEnd) {
  const std::string line = "K^a;b";
  EXPECT_EQ(ReplyText(line, 1, 2), "b");
  EXPECT_EQ(ReplyText(line, 1, 3), "");
  EXPECT_EQ(ReplyText("K^a;", 1, 2), "");
}

TEST(KnowledgeEntryTest, LeaveMarker) {
  EXPECT_TRUE(HasLeaveMarker("K^a;@"));
  EXPECT_FALSE(HasLeaveMarker("K^a;"));
  // An "@" with text after it is the start of an ordinary reply.
  EXPECT_FALSE(HasLeaveMarker("K^a;@x;"));
  EXPECT_FALSE(HasLeaveMarker(""));
}

TEST(KnowledgeEntryTest, KeyWords) {
  struct Case {
    const char* key;
    std::vector<const char*> words;
  };
  const Case cases[] = {
      {"HOW ARE YOU", {"HOW", "ARE", "YOU"}},
      {"ONE", {"ONE"}},
      {"A  B", {"A", " B"}},  // a second blank begins the next word
      {" X", {" X"}},
      {"A ", {"A"}},  // no empty last word
      {"A  ", {"A", " "}},
      {"X", {"X"}},
  };
  for (const auto& c : cases) {
    // Each Next takes at least one character before it looks for a blank, and drops just that one
    // blank: "A  B" gives "A", then " B".
    KeyWords words(c.key);
    std::vector<std::string> got;
    while (const auto word = words.Next()) got.emplace_back(*word);
    EXPECT_EQ(got, std::vector<std::string>(c.words.begin(), c.words.end())) << '"' << c.key << '"';
  }
}

TEST(KnowledgeEntryTest, ReadLineIsWhatStringsReads) {
  forms::RichLines list;
  // Neighbouring lengths, one byte apart, show a cut made at a different place by either function.
  for (std::size_t length = 4090; length <= 4100; ++length) list.Add(std::string(length, 'x'));
  list.Add("short");
  // The indices -2, -1 and Count() lie outside the list; there too both must agree.
  for (int i = -2; i <= list.Count(); ++i) EXPECT_EQ(ReadLine(list, i), list.Strings(i)) << i;
}

}  // namespace
}  // namespace conversation
