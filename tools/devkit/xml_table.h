#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/log.h"

/// Turns a designer's table, exported as XML, into JSON. The children of the root are the rows, and
/// theirs the cells, named as in `<key_int_id>` or `<list_string_tags>`.
namespace pemo::devkit {

enum class FieldType { tupleList, intList, stringList, number, string };

struct FieldInfo {
  std::string name;
  FieldType type = FieldType::number;
  bool isKey = false;
};

/// Throws for a cell name without a type prefix.
FieldInfo getFieldInfoByName(std::string_view cellName);

/// Null for a number field that spells no number. Throws for a malformed list.
Json getFieldValue(FieldType type, std::string_view text);

/// An array of rows, each with its key field first. Of rows with one key, the last counts.
Json xmlToScriptTable(std::string_view xml, Log& log);

}  // namespace pemo::devkit
