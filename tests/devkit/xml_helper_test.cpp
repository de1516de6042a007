/*
 * Checks how table fields are read from text, which XML is refused, and how a folder of XML files
 * becomes tables found by file name and row id.
 */
#include "tools/devkit/xml_helper.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tools/devkit/xml_table.h"

namespace pemo::devkit {
namespace {

TEST(XmlHelper, ReadsEachKindOfField) {
  // Unreadable text in a number field becomes null, but a bad list element throws. The marker for
  // an empty list differs by type: -1 for intList, where 0 is a real element, and 0 for tupleList.
  const struct {
    FieldType type;
    const char *text, *json;
  } cases[] = {
      {FieldType::number, "-2200000000", "-2200000000"},
      {FieldType::number, "many", "null"},
      {FieldType::string, "a\nb", R"("a\nb")"},
      {FieldType::stringList, "a,,b", R"(["a","b"])"},
      {FieldType::intList, "-1", "[]"},
      {FieldType::intList, "0", "[0]"},
      {FieldType::intList, "1, [2,3],", "[1,[2,3]]"},
      {FieldType::tupleList, "0", "[]"},
      {FieldType::tupleList, "{coin,5},[gem,0.5]", R"([["coin",5],["gem",0.5]])"},
  };
  for (const auto& [type, text, json] : cases) EXPECT_EQ(getFieldValue(type, text).dump(), json);
  EXPECT_THROW(getFieldValue(FieldType::intList, "[1,x]"), Error);
}

TEST(XmlHelper, RefusesMalformedTables) {
  Log log;
  // In turn: an unclosed document, no rows, no key column, and a key without a type.
  for (const char* xml :
       {"<t><r>", "<t/>", "<t><r><int_a>1</int_a></r></t>", "<t><r><key_a>1</key_a></r></t>"}) {
    EXPECT_THROW(xmlToScriptTable(xml, log), Error) << xml;
  }
}

TEST(XmlHelper, ConvertsAFolderAndKeepsTheSources) {
  const TempDir dir;
  // The file starts with a byte order mark, and its second row has no name, which is logged and
  // not refused.
  const std::string xml =
      "\xEF\xBB\xBF<goods>"
      "<row><string_name>金币</string_name><key_int_id>7</key_int_id></row>"
      "<row><key_int_id>8</key_int_id></row></goods>";
  ASSERT_TRUE(writeFileAtomically(dir / "goods.xml", xml));
  Log log;
  const auto tables = XmlHelper::loadAllXml(dir.path(), log);

  ASSERT_EQ(tables.size(), 1);
  EXPECT_EQ(tables.at("goods").get(7).dump(), R"({"id":7,"name":"金币"})");
  EXPECT_THROW(tables.at("goods").get(9), Error);
  EXPECT_THAT(log.history().back(), testing::HasSubstr("少填了1个字段"));
  EXPECT_EQ(readFile(dir / "goods.xml"), xml);
}

}  // namespace
}  // namespace pemo::devkit
