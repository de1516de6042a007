#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/json.h"
#include "base/log.h"

namespace pemo::devkit {

/// A converted designer's table, whose rows are found by their first field.
class DataTable {
 public:
  explicit DataTable(std::filesystem::path file);

  /// Throws when there is no such row.
  const Json& get(const Json& id) const;
  const Json* tryGet(const Json& id) const;
  const Json::Array& getAll() const { return rows_.items(); }
  void reload();

 private:
  std::filesystem::path file_;
  Json rows_;
};

namespace XmlHelper {

/// Writes a JSON table beside each XML file of `folder`, and then the list of tables. The XML
/// files stay as they are.
void xmlFileToScriptFile(const std::filesystem::path& folder, Log& log);

/// Writes XmlDataList.json: the names of the tables in and below `folder`.
void writeRequireData(const std::filesystem::path& folder);

/// Converts `folder` and builds every table that its list names.
std::map<std::string, DataTable> loadAllXml(const std::filesystem::path& folder, Log& log);

}  // namespace XmlHelper
}  // namespace pemo::devkit
