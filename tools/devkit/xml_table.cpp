#include "tools/devkit/xml_table.h"

#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "base/error.h"
#include "base/num_ex.h"
#include "base/string_ex.h"

namespace pemo::devkit {
namespace {

constexpr std::string_view kKeyPrefix = "key_";
constexpr std::pair<std::string_view, FieldType> kTypePrefixes[] = {
    {"list_tuple_", FieldType::tupleList},   {"list_int_", FieldType::intList},
    {"list_string_", FieldType::stringList}, {"int_", FieldType::number},
    {"string_", FieldType::string},          {"exp_str_", FieldType::string},
};

struct Column {
  std::string cellName;
  FieldInfo field;
};

Json toNumber(std::string_view text) {
  if (const auto whole = NumEx::parseAmount(text.substr(text.starts_with('-')))) {
    return text.starts_with('-') ? -*whole : *whole;
  }
  const auto real = NumEx::parseNumber(text);
  return real ? Json(*real) : Json();
}

/// Rewrites a list, nested with brackets or braces, as JSON. In tuples bare words become texts.
std::string adjustListString(std::string_view text, bool quoteWords) {
  std::string json = "[";
  const auto close = [&] {
    if (json.ends_with(',')) json.pop_back();
    json += ']';
  };
  for (;;) {
    const auto end = text.find_first_of("[]{},");
    const std::string_view token = StringEx::trim(text.substr(0, end));
    if (const Json number = toNumber(token); !number.isNull()) {
      json += number.dump();
    } else {
      json += quoteWords && !token.empty() ? Json(token).dump() : std::string(token);
    }
    if (end == std::string_view::npos) break;
    if (text[end] == ']' || text[end] == '}') {
      close();
    } else {
      json += text[end] == ',' ? ',' : '[';
    }
    text.remove_prefix(end + 1);
  }
  close();
  return json;
}

Json toList(std::string_view text, bool isTuple) {
  if (text == "-1" || (isTuple && text == "0")) return Json::Array{};
  const auto list = Json::tryParse(adjustListString(text, isTuple));
  require(list.has_value(), "{}附近出错了", text);
  return *list;
}

/// The key comes first.
std::vector<Column> columnsOf(const pugi::xml_node& firstRow) {
  std::vector<Column> columns;
  for (const pugi::xml_node& cell : firstRow) {
    const FieldInfo field = getFieldInfoByName(cell.name());
    columns.insert(field.isKey ? columns.begin() : columns.end(), {cell.name(), field});
  }
  require(!columns.empty() && columns.front().field.isKey, "策划表没指定key");
  return columns;
}

Json readRow(const pugi::xml_node& source, const std::vector<Column>& columns, Log& log) {
  Json row = Json::Object{};
  for (const auto& [cellName, field] : columns) {
    const pugi::xml_node cell = source.child(cellName.c_str());
    if (cell) row.set(field.name, getFieldValue(field.type, cell.text().get()));
  }
  if (const auto missing = columns.size() - row.members().size()) {
    log.print("{}\n上面这笔数据有问题，少填了{}个字段!", row.dump(), missing);
  }
  const Json* key = row.find(columns.front().field.name);
  require(key && !key->isNull(), "a row has no key: {}", row.dump());
  return row;
}

}  // namespace

FieldInfo getFieldInfoByName(std::string_view cellName) {
  const bool isKey = cellName.starts_with(kKeyPrefix);
  const std::string_view typed = cellName.substr(isKey ? kKeyPrefix.size() : 0);
  for (const auto& [prefix, type] : kTypePrefixes) {
    if (typed.starts_with(prefix)) return {std::string(typed.substr(prefix.size())), type, isKey};
  }
  fail("字段类型错误{}", cellName);
}

Json getFieldValue(FieldType type, std::string_view text) {
  if (type == FieldType::string) return text;
  if (type == FieldType::number) return toNumber(StringEx::trim(text));
  if (type == FieldType::stringList) {
    const auto pieces = StringEx::split(text, ",");
    return Json::Array(pieces.begin(), pieces.end());
  }
  return toList(StringEx::trim(text), type == FieldType::tupleList);
}

Json xmlToScriptTable(std::string_view xml, Log& log) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  require(parsed, "malformed XML at byte {}: {}", parsed.offset, parsed.description());

  const pugi::xml_node root = document.document_element();
  const std::vector<Column> columns = columnsOf(root.first_child());
  const std::string& key = columns.front().field.name;
  Json::Array rows;
  for (const pugi::xml_node& source : root) {
    Json row = readRow(source, columns, log);
    std::erase_if(rows, [&](const Json& earlier) { return earlier.at(key) == row.at(key); });
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace pemo::devkit
