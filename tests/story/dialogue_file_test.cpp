/*
 * Checks how conversation XML becomes nodes with answers and goes back to text, from attribute
 * rules up to files on disk. The in-memory cases hand a string to DialogueFile::Parse and look at
 * the status, the error text and the node list, which also carries what was read before a fault.
 * Write is checked by parsing its output again, so both directions have to agree on the same
 * records. The disk cases use a fixture with a root_ folder and a log_, and there the log lines
 * are part of the expected result.
 */
#include "game/story/dialogue_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "tests/support/temp_resources.h"

namespace {

using Answer = DialogueFile::Answer;
using Dialogue = DialogueFile::Dialogue;
using Status = DialogueFile::Status;

// A conversation of one node holding one answer with these attributes.
std::string OneAnswer(const std::string& attributes) {
  return "<dialogue><node id=\"0\" npc=\"Привет\"><answer " + attributes + "/></node></dialogue>";
}

// A wrong status is recorded and the helper goes on, but a wrong count of nodes or answers returns
// a default Answer, because indexing an empty list would be undefined.
Answer ReadOneAnswer(const std::string& attributes) {
  auto result = DialogueFile::Parse(OneAnswer(attributes));
  EXPECT_EQ(result.status, Status::Read) << result.error;
  if (result.node.size() != 1 || result.node[0].answer.size() != 1) {
    ADD_FAILURE() << "expected one node with one answer for: " << attributes;
    return {};
  }
  return result.node[0].answer[0];
}

// Packaged resources in a folder of their own, and a quiet log to read back.
class DialogueFileOnDisk : public TempResources {
 protected:
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before Load opens it. An ofstream creates no folders: Russian has to exist already.
  void Put(const std::string& name, const std::string& text) {
    std::ofstream(root_ / "Russian" / (name + ".xml"), std::ios::binary) << text;
  }

};

}  // namespace

TEST(DialogueFile, MissingAttributesReadTheirDefaults) {
  auto result = DialogueFile::Parse("<dialogue><node><answer/></node></dialogue>");
  ASSERT_EQ(result.status, Status::Read);
  ASSERT_EQ(result.node.size(), 1u);
  EXPECT_EQ(result.node[0].id, 0);
  EXPECT_EQ(result.node[0].npcText, "");
  ASSERT_EQ(result.node[0].answer.size(), 1u);
  EXPECT_EQ(result.node[0].answer[0], Answer{});
  EXPECT_FALSE(result.node[0].answer[0].questName.has_value());
}

TEST(DialogueFile, ReadsEveryAnswerAttribute) {
  Answer read = ReadOneAnswer(
      "text=\"Возьму\" node=\"3\" exit=\"True\" set=\"-2\" value=\"4\" greater=\"5\" quest=\"get_job\"");
  // Fields go by position: text, quest name, target node, value, threshold, change, exit. The four
  // numbers all differ, so a value read into the wrong field makes the comparison fail.
  Answer expected{"Возьму", "get_job", 3, 4, 5, -2, true};
  EXPECT_EQ(read, expected);
}

TEST(DialogueFile, ExitIsTrueOnlyForTrueInAnyCase) {
  struct Case {
    const char* attribute;
    bool exit;
  };
  // White space round the word and its case are ignored, but no other word counts. The tab and
  // line feed are written as character references because a raw one in an attribute would reach
  // the program as a plain space.
  const Case cases[] = {
      {"exit=\"True\"", true},   {"exit=\"true\"", true},
      {"exit=\" TRUE \"", true}, {"exit=\"&#9;tRuE&#10;\"", true},
      {"exit=\"yes\"", false},   {"exit=\"1\"", false},
      {"exit=\"truth\"", false}, {"exit=\"\"", false},
      {"exit=\"False\"", false}, {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadOneAnswer(c.attribute).exit, c.exit) << c.attribute;
}

TEST(DialogueFile, IntegersTakeSignAndWhiteSpaceAndReadBadTextAsZero) {
  struct Case {
    const char* text;
    int value;
  };
  // The whole text has to be one decimal number that fits an int once the edges are trimmed. A
  // value out of range gives 0 and is not clamped: 2147483648 is INT_MAX + 1 and reads 0. A number
  // followed by something else gives 0 too, so "3 4" is not 3 and "1.5" is not 1.
  const Case cases[] = {
      {"7", 7},
      {" -3 ", -3},
      {"+12", 12},
      {"&#9;42&#13;&#10;", 42},
      {"007", 7},
      {"-0", 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"1.5", 0},
      {"1e3", 0},
      {"0x10", 0},
      {"- 3", 0},
      {"3 4", 0},
      {"+", 0},
      {"", 0},
      {"abc", 0},
      {"１", 0},  // a full-width digit is no decimal digit
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    Answer read = ReadOneAnswer("node=\"" + text + "\" set=\"" + text + "\" value=\"" + text +
                                "\" greater=\"" + text + "\"");
    EXPECT_EQ(read.toNode, c.value) << text;
    EXPECT_EQ(read.setValue, c.value) << text;
    EXPECT_EQ(read.questValue, c.value) << text;
    EXPECT_EQ(read.questValueGreater, c.value) << text;
    auto node = DialogueFile::Parse("<dialogue><node id=\"" + text + "\"/></dialogue>");
    ASSERT_EQ(node.node.size(), 1u);
    EXPECT_EQ(node.node[0].id, c.value) << text;
  }
}

TEST(DialogueFile, QuestIsAbsentOnlyWithoutTheAttribute) {
  EXPECT_FALSE(ReadOneAnswer("text=\"a\"").questName.has_value());
  EXPECT_EQ(ReadOneAnswer("quest=\"\"").questName, std::optional<std::string>(""));
  // The quest name keeps its edge spaces, unlike the numbers and the exit word, so " get_job " and
  // "get_job" are different names.
  EXPECT_EQ(ReadOneAnswer("quest=\" get_job \"").questName, std::optional<std::string>(" get_job "));
}

TEST(DialogueFile, AnswerIsShownByItsQuestCondition) {
  struct Case {
    std::optional<std::string> quest;
    int value, greater, v;
    bool shown;
  };
  // With a quest name, a greater of 0 means no threshold and the quest must equal value; another
  // greater asks for v at or above it. So value 9, greater 1 at v = 1 is shown since 1 >= 1, and
  // greater -2 at v = -3 is hidden.
  const Case cases[] = {
      {std::nullopt, 5, 0, 0, true},  // no quest: always
      {std::nullopt, 0, 3, 0, true}, {"get_job", 0, 0, 0, true},
      {"get_job", 0, 0, 1, false},   {"get_job", 0, 1, 0, false},
      {"get_job", 0, 1, 1, true},    {"get_job", 0, 1, 7, true},
      {"get_job", 9, 1, 1, true},  // a threshold ignores the value
      {"get_job", 0, -2, -2, true},  {"get_job", 0, -2, -3, false},
      {"", 0, 0, 0, true},  // an empty name reads 0
      {"", 1, 0, 0, false},
  };
  for (const auto& c : cases) {
    Answer answer;
    answer.questName = c.quest;
    answer.questValue = c.value;
    answer.questValueGreater = c.greater;
    EXPECT_EQ(answer.IsShown(c.v), c.shown)
        << c.quest.value_or("<absent>") << " value " << c.value << " greater " << c.greater << " at " << c.v;
  }
}

// Nodes 5 and 6 make no records of their own. Their answers b and c, and e inside answer d, are
// added to node 0 in document order, which leaves two nodes in the list instead of four.
TEST(DialogueFile, NestedNodeAnswersBelongToTheOuterNode) {
  auto result = DialogueFile::Parse(R"(<dialogue>
    <node id="0" npc="outer">
      <answer text="a"/>
      <node id="5" npc="inner"><answer text="b"/><node id="6"><answer text="c"/></node></node>
      <answer text="d"><answer text="e"/></answer>
    </node>
    <node id="1" npc="next"><answer text="f"/></node>
  </dialogue>)");
  ASSERT_EQ(result.status, Status::Read);
  ASSERT_EQ(result.node.size(), 2u);
  EXPECT_EQ(result.node[0].npcText, "outer");
  std::vector<std::string> texts;
  for (const auto& answer : result.node[0].answer) texts.push_back(answer.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(result.node[1].id, 1);
  ASSERT_EQ(result.node[1].answer.size(), 1u);
  EXPECT_EQ(result.node[1].answer[0].text, "f");
}

TEST(DialogueFile, IgnoresOtherElementsAndAnswersOutsideNodes) {
  // The root may have another name, but node elements must match exactly: Node, NODE and the
  // prefixed ns:node are passed over. The answer in the CDATA section is plain text, not an
  // element. The last stray answer shows that a closed node takes no more answers.
  auto result = DialogueFile::Parse(R"(<?xml version="1.0"?>
    <talk><!-- any root --><answer text="stray"/>
      <node id="2" npc="x"><p>text</p><![CDATA[<answer text="no"/>]]><?pi answer?><answer text="yes"/></node>
      <Node id="3"/><NODE id="4"/><ns:node xmlns:ns="urn:x" id="5"/><answer text="after"/>
    </talk>)");
  ASSERT_EQ(result.status, Status::Read) << result.error;
  ASSERT_EQ(result.node.size(), 1u);
  EXPECT_EQ(result.node[0].id, 2);
  ASSERT_EQ(result.node[0].answer.size(), 1u);
  EXPECT_EQ(result.node[0].answer[0].text, "yes");
}

TEST(DialogueFile, UndeclaredNamespacePrefixIsNoFault) {
  auto result = DialogueFile::Parse(R"(<dialogue><x:y/><node id="1" a:b="c"/>&amp;</dialogue>)");
  EXPECT_EQ(result.status, Status::Read) << result.error;
  EXPECT_EQ(result.node.size(), 1u);
  // The fault reported is the one that stopped the reading, not an earlier slip.
  auto cut = DialogueFile::Parse(R"(<dialogue><x:y/><node id="1"/><)");
  EXPECT_EQ(cut.status, Status::Malformed);
  EXPECT_EQ(cut.error.find("amespace"), std::string::npos) << cut.error;
}

TEST(DialogueFile, KeepsRepeatedIdsAndFindsTheFirst) {
  auto result = DialogueFile::Parse(
      R"(<dialogue><node id="3" npc="first"/><node id="0"/><node id=" 3" npc="second"/></dialogue>)");
  ASSERT_EQ(result.node.size(), 3u);
  // The result is a position in the list, not an id: id 3 is at position 0 and id 0 at position 1.
  // The later " 3" also reads as 3 but is hidden behind the first. A missing id gives -1, which
  // has to be checked before it is used as an index.
  EXPECT_EQ(DialogueFile::FindNodeByID(result.node, 3), 0);
  EXPECT_EQ(result.node[DialogueFile::FindNodeByID(result.node, 3)].npcText, "first");
  EXPECT_EQ(DialogueFile::FindNodeByID(result.node, 0), 1);
  EXPECT_EQ(DialogueFile::FindNodeByID(result.node, 7), -1);
  EXPECT_EQ(DialogueFile::FindNodeByID({}, 0), -1);
}

TEST(DialogueFile, DecodesCharacterReferencesInTexts) {
  Answer read = ReadOneAnswer("text=\"&lt;Да&gt; &amp; &quot;нет&quot; &#1046;&#x416;\"");
  EXPECT_EQ(read.text, "<Да> & \"нет\" ЖЖ");
}

TEST(DialogueFile, ReadsTheEncodingTheFileDeclares) {
  auto koi8 = DialogueFile::Parse(
      "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><dialogue><node npc=\"\xe4\xc1\"/></dialogue>");
  EXPECT_EQ(koi8.status, Status::Read) << koi8.error;
  ASSERT_EQ(koi8.node.size(), 1u);
  EXPECT_EQ(koi8.node[0].npcText, "Да");
  // Bytes the declared encoding cannot hold stop the reading with the converter's own complaint.
  auto wrong = DialogueFile::Parse(
      "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><dialogue><node npc=\"Да\"/></dialogue>");
  EXPECT_EQ(wrong.status, Status::Malformed);
  EXPECT_NE(wrong.error.find("conversion"), std::string::npos) << wrong.error;
}

TEST(DialogueFile, MalformedFileKeepsTheNodesReadBeforeTheFault) {
  // A long filler pushes the fault past the reader's first blocks of input.
  std::string filler;
  // A filler node is about 78 bytes, so the forty of them put some 3 KB before the fault.
  for (int i = 0; i < 40; ++i)
    filler +=
        "<node id=\"" + std::to_string(100 + i) + "\" npc=\"заполнение\"><answer text=\"дальше\"/></node>";
  struct Case {
    std::string name, xml;
    size_t nodes;        // nodes kept
    size_t lastAnswers;  // answers of the last node kept
  };
  // Node 1 is left open, so what a case appends falls inside it. Unless the case closes it and
  // completes another outer start tag, the outcome is two nodes with one answer in the last.
  const std::string two =
      "<dialogue><node id=\"0\"><answer text=\"a\"/></node><node id=\"1\"><answer text=\"b\"/>";
  // A start tag counts once it is complete. Cut in the middle, the tag of node 2 adds nothing; cut
  // just after it, node 2 is kept with no answers if node 1 was closed first, else it is nested
  // and adds no record. In the far case forty filler nodes and node 7 make 41, and of its two
  // answers only x was finished.
  const Case cases[] = {
      {"cut inside an attribute", two + "<answer text=\"c", 2, 1},
      {"cut inside a start tag", two + "<node id=\"2\"", 2, 1},
      {"cut after a start tag", two + "</node><node id=\"2\">", 3, 0},
      {"cut after a nested start tag", two + "<node id=\"2\">", 2, 1},
      {"unclosed root", two + "</node>", 2, 1},
      {"mismatched end tag", two + "</nod></dialogue>", 2, 1},
      {"undefined entity", two + "&bad;<answer text=\"c\"/></node></dialogue>", 2, 1},
      {"repeated attribute", two + "<answer text=\"c\" text=\"d\"/></node></dialogue>", 2, 1},
      {"lone ampersand in an attribute", two + "<answer text=\"a & b\"/></node></dialogue>", 2, 1},
      {"control character", two + "\x01<answer text=\"c\"/></node></dialogue>", 2, 1},
      {"second root", two + "</node></dialogue><dialogue><node id=\"9\"/></dialogue>", 2, 1},
      {"fault before any node", "<dialogue><<node id=\"0\"/></dialogue>", 0, 0},
      {"empty text", "", 0, 0},
      {"fault far into the file",
       "<dialogue>" + filler + "<node id=\"7\"><answer text=\"x\"/><answer text=\"y", 41, 1},
      {"fault right after a long start",
       "<dialogue>" + filler + "<node id=\"7\" npc=\"" + std::string(2000, 'x') + "\"><answer text=\"x\"/>&",
       41, 1},
  };
  for (const auto& c : cases) {
    auto result = DialogueFile::Parse(c.xml);
    EXPECT_EQ(result.status, Status::Malformed) << c.name;
    EXPECT_TRUE(result.Failed()) << c.name;
    EXPECT_FALSE(result.error.empty()) << c.name;
    // A wrong count ends the test here, so back() below is called only on a list that has a node.
    ASSERT_EQ(result.node.size(), c.nodes) << c.name << ": " << result.error;
    if (c.nodes > 0) {
      EXPECT_EQ(result.node.back().answer.size(), c.lastAnswers) << c.name;
    }
  }
}

TEST(DialogueFile, WholeFileReadsWithoutError) {
  auto result = DialogueFile::Parse(OneAnswer("text=\"a\""));
  EXPECT_EQ(result.status, Status::Read);
  EXPECT_FALSE(result.Failed());
  EXPECT_TRUE(result.error.empty());
}

TEST(DialogueFile, RefusesDocumentTypesSoNoEntityIsEverExpanded) {
  auto dtdPath =
      std::filesystem::temp_directory_path() / ("budni_dialogue_" + std::to_string(getpid()) + ".dtd");
  std::ofstream(dtdPath) << "<!ATTLIST answer exit CDATA \"True\">\n<!ENTITY outside \"SECRET\">\n";
  std::string lol = "<!ENTITY lol0 \"lollollollollollollollol\">";
  // Each level is ten references to the level before, so expanding lol9 in full would give 10^9
  // copies of lol0. Refusing the document type itself means that work is never begun.
  for (int i = 1; i <= 9; ++i) {
    lol += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) lol += "&lol" + std::to_string(i - 1) + ";";
    lol += "\">";
  }
  const std::string cases[] = {
      "<!DOCTYPE dialogue [<!ENTITY name \"EXPANDED\">]>" + OneAnswer("text=\"&name;\""),
      "<!DOCTYPE dialogue [" + lol + "]>" + OneAnswer("text=\"&lol9;\""),
      "<!DOCTYPE dialogue [" + lol + "]><dialogue><node id=\"0\">&lol9;</node></dialogue>",
      "<!DOCTYPE dialogue [<!ATTLIST answer exit CDATA \"True\">]>" + OneAnswer("text=\"a\""),
      "<!DOCTYPE dialogue SYSTEM \"file://" + dtdPath.string() + "\">" + OneAnswer("text=\"&outside;\""),
      "<!DOCTYPE dialogue [<!ENTITY file SYSTEM \"file://" + dtdPath.string() +
          "\">]><dialogue><node id=\"0\">&file;</node></dialogue>",
      "<!DOCTYPE dialogue [<!ENTITY web SYSTEM "
      "\"http://127.0.0.1:9/x\">]><dialogue><node>&web;</node></dialogue>",
  };
  for (const auto& xml : cases) {
    auto result = DialogueFile::Parse(xml);
    EXPECT_EQ(result.status, Status::Malformed) << xml;
    EXPECT_TRUE(result.node.empty()) << xml;
    for (const auto& node : result.node)
      for (const auto& answer : node.answer) {
        EXPECT_EQ(answer.text.find("EXPANDED"), std::string::npos);
        EXPECT_EQ(answer.text.find("SECRET"), std::string::npos);
        EXPECT_FALSE(answer.exit);
      }
  }
  std::filesystem::remove(dtdPath);
}

TEST(DialogueFile, WriteThenReadGivesBackTheRecords) {
  // The records cover what is easily lost on the way: an empty quest name against none, the limits
  // of int, repeated ids, a value without a quest, and text that looks like markup. The tab, line
  // feed and carriage return come back only if Write escapes them, because a parser turns raw ones
  // in an attribute into spaces.
  const std::vector<std::vector<Dialogue>> cases = {
      {},
      {{0, "", {}}},
      {{0,
        "Здравствуйте! Чем могу помочь?",
        {{"Ищу работу", "get_job", 1, 0, 0, 1, false}, {"До свидания", std::nullopt, 0, 0, 0, 0, true}}},
       {1, "Приходите завтра", {{"Хорошо", std::nullopt, 0, 0, 0, 0, true}}}},
      {{-7,
        "  пробелы по краям  ",
        {{"<теги> & \"кавычки\" 'и' апострофы", "", 0, 0, 0, 0, false},
         {"строка\nвторая\tтабуляция\rвозврат", "TestQuest", INT_MIN, INT_MAX, -1, -5, false},
         {"exit with a target", "get_job", 12, 3, 0, 0, true},
         {"exit with a threshold", "get_job", 0, 0, 2, 1, true},
         {"value without quest", std::nullopt, 4, -9, 0, 0, false},
         {"emoji 😀 и ё", " get_job ", INT_MAX, 0, INT_MIN, 0, false}}},
       {INT_MAX, "]]> --> <!-- ?>", {}},
       {INT_MAX, "the same id twice", {}}},
  };
  for (const auto& records : cases) {
    auto text = DialogueFile::Write(records);
    ASSERT_TRUE(text.has_value());
    auto read = DialogueFile::Parse(*text);
    EXPECT_EQ(read.status, Status::Read) << read.error << "\n" << *text;
    EXPECT_EQ(read.node, records) << *text;
  }
}

TEST(DialogueFile, WrittenFileKeepsRussianTextReadable) {
  auto text = DialogueFile::Write({{0, "Привет", {{"Пока", std::nullopt, 0, 0, 0, 0, true}}}});
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(text->find("npc=\"Привет\""), std::string::npos) << *text;
  // An exit answer with no quest and zero numbers is written with these two attributes alone; the
  // zeros are left to the reader's defaults.
  EXPECT_NE(text->find("<answer text=\"Пока\" exit=\"True\"/>"), std::string::npos) << *text;
}

TEST_F(DialogueFileOnDisk, WriteRefusesTextsAnXmlFileCannotCarry) {
  // In order: a NUL (its length is given, since a literal would end at it), a control character, a
  // byte UTF-8 never uses, NUL in an overlong form, a surrogate, the noncharacter U+FFFE, and a
  // two-byte letter cut after its first byte. XML 1.0 allows none of them.
  const std::string bad[] = {std::string("a\0b", 3), "\x01",         "\xff", "\xc0\x80",
                             "\xed\xa0\x80",         "\xef\xbf\xbe", "\xd0"};
  for (const auto& text : bad) {
    log_.Clear();
    EXPECT_FALSE(DialogueFile::Write({{0, text, {}}}).has_value());
    EXPECT_FALSE(DialogueFile::Write({{0, "", {{text, std::nullopt, 0, 0, 0, 0, false}}}}).has_value());
    EXPECT_FALSE(DialogueFile::Write({{0, "", {{"", text, 0, 0, 0, 0, false}}}}).has_value());
    EXPECT_TRUE(log_.Contains("conversation file not written"));
    EXPECT_FALSE(DialogueFile::Save((root_ / "Russian" / "Bad.xml").string(), {{0, text, {}}}));
    EXPECT_FALSE(std::filesystem::exists(root_ / "Russian" / "Bad.xml"));
  }
}

TEST_F(DialogueFileOnDisk, SaveCreatesTheFolderAndReplacesAnOldFile) {
  std::string path = (root_ / "English" / "Shop.xml").string();
  ASSERT_TRUE(DialogueFile::Save(path, {{0, "старый текст, который длиннее нового", {}}}));
  std::vector<Dialogue> fresh = {{0, "новый", {{"да", "get_job", 1, 0, 0, 1, false}}}, {1, "конец", {}}};
  ASSERT_TRUE(DialogueFile::Save(path, fresh));
  auto read = DialogueFile::Load("English", "Shop", "DialogueManager");
  EXPECT_EQ(read.status, Status::Read);
  EXPECT_EQ(read.node, fresh);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(DialogueFileOnDisk, SaveReportsAPathItCannotWrite) {
  std::ofstream(root_ / "plain") << "a file where a folder should be";
  EXPECT_FALSE(DialogueFile::Save((root_ / "plain" / "Shop.xml").string(), {{0, "x", {}}}));
  EXPECT_TRUE(log_.Contains("cannot write"));
}

TEST_F(DialogueFileOnDisk, MissingFileFailsWithTheReadingErrorLine) {
  auto result = DialogueFile::Load("Russian", "Nobody", "DialogueWindow");
  EXPECT_EQ(result.status, Status::Missing);
  EXPECT_TRUE(result.Failed());
  EXPECT_TRUE(result.node.empty());
  ASSERT_EQ(log_.Lines().size(), 1u);
  // rfind with position 0 tests for a prefix, since it can match nowhere later in the line.
  EXPECT_EQ(log_.Lines()[0].rfind("DialogueWindow ошибка чтения файла диалога: Nobody.xml | Error: ", 0), 0u)
      << log_.Lines()[0];
  EXPECT_NE(log_.Lines()[0].find("Nobody.xml", 60), std::string::npos) << "the message names the file";
}

TEST_F(DialogueFileOnDisk, MalformedFileLogsTheReadingErrorAndKeepsWhatWasRead) {
  Put("Cut",
      "<dialogue><node id=\"0\" npc=\"Привет\"><answer text=\"Пока\" exit=\"True\"/><answer text=\"Ещ");
  auto result = DialogueFile::Load("Russian", "Cut", "DialogueWindow");
  EXPECT_EQ(result.status, Status::Malformed);
  ASSERT_EQ(result.node.size(), 1u);
  EXPECT_EQ(result.node[0].npcText, "Привет");
  ASSERT_EQ(result.node[0].answer.size(), 1u);
  EXPECT_TRUE(result.node[0].answer[0].exit);
  ASSERT_EQ(log_.Lines().size(), 1u);
  // The line carries the same reason that the caller gets in result.error, so the whole of it can
  // be compared.
  EXPECT_EQ(log_.Lines()[0], "DialogueWindow ошибка чтения файла диалога: Cut.xml | Error: " + result.error);
}

TEST_F(DialogueFileOnDisk, ReadsAPackagedFileWithoutLogging) {
  Put("Shop", OneAnswer("text=\"Да\" node=\"1\""));
  auto result = DialogueFile::Load("Russian", "Shop", "DialogueWindow");
  EXPECT_EQ(result.status, Status::Read);
  ASSERT_EQ(result.node.size(), 1u);
  EXPECT_EQ(result.node[0].answer[0].toNode, 1);
  EXPECT_TRUE(log_.Lines().empty());
}

TEST(DialogueFile, TrimWhiteSpaceTakesOffOnlyTheEdges) {
  EXPECT_EQ(TrimWhiteSpace(" \t get job \r\n"), "get job");
  // Vertical tab and form feed count as white space too, and a text of nothing else trims to an
  // empty string.
  EXPECT_EQ(TrimWhiteSpace(" \v\f "), "");
  EXPECT_EQ(TrimWhiteSpace(""), "");
  EXPECT_EQ(TrimWhiteSpace("x"), "x");
}
