// mimic-cli's catalogue: every id of the core has a text in both languages, the English ones
// show no Japanese, and the program's original wording stays as it always was.
#include <gtest/gtest.h>

#include <string>

#include "CliMessages.h"

namespace {

// Renders the core's messages through the catalogue and checks their wording, then how the
// language is chosen from the environment. Sample builds a message carrying a text, a number, a
// system error and, where the id takes one, a nested reason; the first test renders it in both
// languages and uses HasNonAscii to find Japanese in the English text. The other tests pin exact
// sentences and the order in which locale variables count.
bool HasNonAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return true;
  }
  return false;
}

// A message of the id with every argument it takes, its reason a message with arguments too.
Message Sample(MessageId id) {
  Message m(id);
  m.WithText("run 7.mimic").WithNumber(12).WithSystemError(2);
  if (ShapeOf(id).arguments & kArgReason) {
    m.Because(Message(MessageId::kStartFacesUnreadable).Because(MessageId::kFacePoints));
  }
  return m;
}

TEST(CliMessages, EveryIdHasATextAndTheEnglishOnesShowNoJapanese) {
  // Counts from 1, so value 0 is not expected to have a text.
  for (int i = 1; i < kMessageIdCount; ++i) {
    const MessageId id = static_cast<MessageId>(i);
    const MessageShape& shape = ShapeOf(id);
    SCOPED_TRACE(shape.code);
    ASSERT_NE(CliMessageSource(id, false), nullptr);
    ASSERT_NE(CliMessageSource(id, true), nullptr);
    const std::string english = CliMessageText(Sample(id), false);
    const std::string japanese = CliMessageText(Sample(id), true);
    EXPECT_FALSE(english.empty());
    if (shape.verbatim) {
      EXPECT_EQ(english, japanese);  // scripts compare these byte for byte
    } else {
      EXPECT_FALSE(HasNonAscii(english)) << english;
      EXPECT_NE(english, japanese);
    }
    // Every argument the id takes shows.
    if (shape.arguments & kArgText) EXPECT_NE(english.find("run 7.mimic"), std::string::npos);
    if (shape.arguments & kArgNumber) EXPECT_NE(english.find("12"), std::string::npos);
    if (shape.arguments & kArgSystemError) {
      // The sample's system error 2 is ENOENT, and these are the system's words for it.
      EXPECT_NE(english.find("No such file or directory"), std::string::npos) << english;
    }
  }
}

TEST(CliMessages, ReasonsNestAndArgumentsStayAsTheyAre) {
  // The file name holds "%2" and "%1", which look like placeholders; they must come out unchanged,
  // so inserted text may not be expanded again.
  const Message damaged =
      Message(MessageId::kRunFileDamaged)
          .WithText("100%2 %1.mimic")
          .Because(Message(MessageId::kStartFacesUnreadable).Because(MessageId::kHaegiwaPoints));
  EXPECT_EQ(CliMessageText(damaged, false),
            "'100%2 %1.mimic' is damaged: the starting faces cannot be read (can't get haegiwa "
            "feature points)");
  EXPECT_EQ(CliMessageText(damaged, true),
            "「100%2 %1.mimic」は壊れています：最初の顔が読み込めません（can't get haegiwa feature "
            "points）");
  EXPECT_EQ(CliMessageText(MessageId::kLastGeneration, false), "これが最後の世代です");
  EXPECT_EQ(CliMessageText(Message(), false), "");
}

TEST(CliMessages, TheLanguageFollowsTheEnvironment) {
  // LC_ALL goes before LC_MESSAGES, and that before LANG. An empty value counts as unset: with
  // LC_ALL "" and LC_MESSAGES "ja_JP.eucJP" the answer is Japanese although LANG is "C".
  const struct {
    const char* all;
    const char* messages;
    const char* lang;
    bool japanese;
  } cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "ja_JP.UTF-8", true},
      {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", false},
      {"ja_JP.UTF-8", "en_GB.UTF-8", "C", true},
      {"", "ja_JP.eucJP", "C", true},
      {nullptr, nullptr, "C.UTF-8", false},
  };
  for (const auto& c : cases) {
    const auto put = [](const char* name, const char* value) {
      // A null entry removes the variable, which is a different case from setting it to "".
      if (value == nullptr) {
        unsetenv(name);
      } else {
        setenv(name, value, 1);
      }
    };
    put("LC_ALL", c.all);
    put("LC_MESSAGES", c.messages);
    put("LANG", c.lang);
    EXPECT_EQ(CliJapanese(), c.japanese) << (c.lang ? c.lang : "-");
  }
}

}  // namespace
