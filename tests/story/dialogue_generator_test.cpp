/*
 * Checks the path from conversations entered in a DialogueGenerator to the XML file. ToRecords
 * turns the entered nodes into DialogueFile records and drops the fields that do not apply;
 * Generate writes them into the resources folder and logs the result. The rules for one answer are
 * tested on the written line, while the disk cases compare the file, the log and what
 * DialogueFile::Load reads back.
 */
#include "game/story/dialogue_generator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "tests/support/temp_resources.h"

namespace {

using PlayerAnswer = DialogueGenerator::PlayerAnswer;
using DialogueNode = DialogueGenerator::DialogueNode;

// The line written for one answer, without its indentation.
std::string AnswerLine(const PlayerAnswer& answer) {
  // Goes through ToRecords and Write so the case sees the attributes that really end up in a file.
  // Both failures return a marker text, which shows up as a plain mismatch instead of a cut at
  // npos.
  auto text = DialogueFile::Write(DialogueGenerator::ToRecords({{"npc", {answer}}}));
  if (!text) return "<not written>";
  size_t start = text->find("<answer");
  if (start == std::string::npos) return "<no answer>";
  return text->substr(start, text->find('\n', start) - start);
}

class DialogueGeneratorOnDisk : public TempResources {
 protected:
  std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

};

}  // namespace

TEST(DialogueGenerator, AnswersKeepOnlyWhatTheAuthoringRulesWrite) {
  struct Case {
    const char* name;
    PlayerAnswer answer;
    const char* line;
  };
  // Entered fields go by position: text, closing, target, value, threshold, quest name, change. A
  // threshold of 1 or more replaces the value, otherwise a value of 0 or more is written; with
  // neither, the quest name goes as well, but a non-zero change stays. In the closing answer
  // "Беру" the 3, 7 and 9 all vanish, and the quest is named because the change is 1. A blank
  // quest name drops change and condition together.
  const Case cases[] = {
      {"plain", {"Да", false, 2, 0, 0, "", 0}, R"(<answer text="Да" node="2"/>)"},
      {"leads to node 0", {"Назад", false, 0, 0, 0, "", 0}, R"(<answer text="Назад" node="0"/>)"},
      {"value condition",
       {"a", false, 1, 0, 0, "get_job", 1},
       R"(<answer text="a" node="1" set="1" value="0" quest="get_job"/>)"},
      {"value condition without change",
       {"a", false, 1, 3, 0, "TestQuest", 0},
       R"(<answer text="a" node="1" value="3" quest="TestQuest"/>)"},
      {"threshold drops the value",
       {"a", false, 4, 5, 2, "get_job", -1},
       R"(<answer text="a" node="4" set="-1" greater="2" quest="get_job"/>)"},
      {"threshold below 1 falls back to the value",
       {"a", false, 4, 2, -3, "get_job", 0},
       R"(<answer text="a" node="4" value="2" quest="get_job"/>)"},
      {"negative value drops the quest name",
       {"a", false, 1, -1, 0, "get_job", 1},
       R"(<answer text="a" node="1" set="1"/>)"},
      {"negative value and no change",
       {"a", false, 1, -1, 0, "get_job", 0},
       R"(<answer text="a" node="1"/>)"},
      {"blank quest name writes no quest", {"a", false, 1, 0, 2, " \t", 5}, R"(<answer text="a" node="1"/>)"},
      {"quest name is written as entered",
       {"a", false, 1, 0, 0, " get_job", 0},
       R"(<answer text="a" node="1" value="0" quest=" get_job"/>)"},
      {"closing", {"Пока", true, 3, 0, 0, "", 0}, R"(<answer text="Пока" exit="True"/>)"},
      {"closing with a change",
       {"Беру", true, 3, 7, 9, "get_job", 1},
       R"(<answer text="Беру" exit="True" set="1" quest="get_job"/>)"},
      {"closing without a change names no quest",
       {"Пока", true, 0, 0, 2, "get_job", 0},
       R"(<answer text="Пока" exit="True"/>)"},
      {"closing with a blank quest name",
       {"Пока", true, 0, 0, 0, "  ", 1},
       R"(<answer text="Пока" exit="True"/>)"},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerLine(c.answer), c.line) << c.name;
}

TEST(DialogueGenerator, ClosingAnswerWithAQuestIsShownOnlyWhileTheQuestIsZero) {
  // The closing record carries neither value nor threshold, so both are 0 and the quest must equal
  // 0. Once choosing it has set the quest to 1, it is hidden.
  auto records = DialogueGenerator::ToRecords({{"npc", {{"Беру", true, 0, 0, 0, "get_job", 1}}}});
  const auto& answer = records[0].answer[0];
  EXPECT_TRUE(answer.IsShown(0));
  EXPECT_FALSE(answer.IsShown(1));
  EXPECT_EQ(answer.setValue, 1);
}

// Ids come from the order of the list, so moving a node changes where an answer's target number
// leads.
TEST(DialogueGenerator, NodeIdsArePositions) {
  auto records = DialogueGenerator::ToRecords({{"first", {}}, {"second", {}}, {"third", {}}});
  ASSERT_EQ(records.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(records[i].id, i);
  EXPECT_EQ(records[2].npcText, "third");
}

TEST_F(DialogueGeneratorOnDisk, WritesTheJobOfferConversation) {
  DialogueGenerator generator;
  generator.name = "Генератор";
  generator.fileName = "Shop";
  generator.node = {
      {"Здравствуйте!",
       {{"Возьму работу", false, 1, 0, 0, "get_job", 1}, {"До свидания", true, 0, 0, 0, "", 0}}},
      {"Добро пожаловать!", {{"Спасибо", true, 0, 0, 0, "", 0}}},
  };
  generator.Generate();

  auto path = root_ / "Russian" / "Shop.xml";
  EXPECT_EQ(Read(path),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<dialogue>\n"
            "  <node id=\"0\" npc=\"Здравствуйте!\">\n"
            "    <answer text=\"Возьму работу\" node=\"1\" set=\"1\" value=\"0\" quest=\"get_job\"/>\n"
            "    <answer text=\"До свидания\" exit=\"True\"/>\n"
            "  </node>\n"
            "  <node id=\"1\" npc=\"Добро пожаловать!\">\n"
            "    <answer text=\"Спасибо\" exit=\"True\"/>\n"
            "  </node>\n"
            "</dialogue>\n");
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_EQ(log_.Lines()[0], "Генератор создан XML файл диалога [ Shop ] по адресу: " + path.string());

  auto read = DialogueFile::Load("Russian", "Shop", "test");
  EXPECT_EQ(read.status, DialogueFile::Status::Read);
  EXPECT_EQ(read.node, DialogueGenerator::ToRecords(generator.node));
}

TEST_F(DialogueGeneratorOnDisk, GeneratedFileReadsBackAsTheEnteredRecords) {
  DialogueGenerator generator;
  generator.folder = "English";
  // Fields that do not apply are lost on the way: y has a value of -4 and no threshold, so its
  // quest name goes and its change of 2 stays. That is why the file is compared with ToRecords,
  // not with the entered nodes.
  generator.node = {
      {"a", {{"x", false, 2, 0, 3, "TestQuest", -1}, {"y", false, 1, -4, 0, "get_job", 2}}},
      {"", {}},
      {"c \"кавычки\" & <теги>", {{"z", true, 0, 0, 0, "get_job", -1}, {"w", false, 0, 5, 0, "get_job", 0}}},
  };
  generator.Generate();
  auto read = DialogueFile::Load("English", "Example", "test");
  ASSERT_EQ(read.status, DialogueFile::Status::Read) << read.error;
  EXPECT_EQ(read.node, DialogueGenerator::ToRecords(generator.node));
}

TEST_F(DialogueGeneratorOnDisk, EmptyNodeListWritesNothing) {
  std::filesystem::create_directories(root_ / "Russian");
  std::ofstream(root_ / "Russian" / "Example.xml") << "old";
  DialogueGenerator generator;
  // Generate has to stop before it opens the file, because opening it for writing would empty it.
  generator.Generate();
  EXPECT_EQ(Read(root_ / "Russian" / "Example.xml"), "old");
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(DialogueGeneratorOnDisk, UnwritableTextLeavesTheOldFileAndLogsNoSuccess) {
  std::filesystem::create_directories(root_ / "Russian");
  std::ofstream(root_ / "Russian" / "Example.xml") << "old";
  DialogueGenerator generator;
  // The space after \x01 matters: a hex escape takes every hex digit that follows, and the c of
  // "character" is one.
  generator.node = {{"bad \x01 character", {}}};
  generator.Generate();
  EXPECT_EQ(Read(root_ / "Russian" / "Example.xml"), "old");
  EXPECT_FALSE(log_.Contains("создан XML файл"));
  EXPECT_TRUE(log_.Contains("conversation file not written"));
}
