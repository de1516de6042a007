/*
 * Turns the .xml files lying directly in a folder into JSON tables beside them, lists the tables
 * in XmlDataList.json and loads each listed one as a DataTable. The order matters: the list is
 * made from the .json files on disk, and loading follows the list.
 */
#include "tools/devkit/xml_helper.h"

#include <set>

#include "base/error.h"
#include "platform/files.h"
#include "tools/devkit/xml_table.h"

namespace pemo::devkit {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kListFile = "XmlDataList.json";

std::string contentOf(const fs::path& file) {
  auto text = readFile(file);
  require(text.has_value(), "cannot read {}", file.string());
  return std::move(*text);
}

Json loadJson(const fs::path& file) { return Json::parse(contentOf(file), file.string()); }

void saveJson(const fs::path& file, const Json& json) {
  require(writeFileAtomically(file, json.dump(true) + "\n"), "cannot write {}", file.string());
}

}  // namespace

DataTable::DataTable(fs::path file) : file_(std::move(file)), rows_(loadJson(file_)) {}

const Json& DataTable::get(const Json& id) const {
  const Json* row = tryGet(id);
  if (!row) fail("{} 找不到 {} 对应的记录", file_.stem().string(), id.dump());
  return *row;
}

const Json* DataTable::tryGet(const Json& id) const {
  for (const Json& row : getAll()) {
    // A row's id is the value of its first member, whatever its name. Rows without members are
    // skipped, and the first match wins among duplicates.
    if (!row.members().empty() && row.members().front().second == id) return &row;
  }
  return nullptr;
}

// Rows obtained earlier from get or tryGet must not be used after this. If reading or parsing
// throws, the old rows stay.
void DataTable::reload() { rows_ = loadJson(file_); }

void XmlHelper::xmlFileToScriptFile(const fs::path& folder, Log& log) {
  for (fs::path file : fs::directory_iterator(folder)) {
    if (file.extension() != ".xml" || !fs::is_regular_file(file)) continue;
    const Json table = xmlToScriptTable(contentOf(file), log);
    saveJson(file.replace_extension(".json"), table);
  }
  writeRequireData(folder);
}

void XmlHelper::writeRequireData(const fs::path& folder) {
  // A set, because directories are walked in no fixed order; sorted names keep the list the same
  // from run to run.
  std::set<std::string> names;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    // The list must leave itself out, or the next run would load it as a table. Subfolders are
    // searched too, although their .xml files are not converted.
    if (file.extension() != ".json" || file.filename() == kListFile) continue;
    // The file sub/item.json under the folder is listed as "sub/item"; loadAllXml adds the
    // extension back.
    names.insert(file.lexically_relative(folder).replace_extension().generic_string());
  }
  saveJson(folder / kListFile, Json::Array(names.begin(), names.end()));
}

std::map<std::string, DataTable> XmlHelper::loadAllXml(const fs::path& folder, Log& log) {
  xmlFileToScriptFile(folder, log);
  const Json names = loadJson(folder / kListFile);
  std::map<std::string, DataTable> tables;
  for (const Json& name : names.items()) {
    tables.emplace(name.asString(), folder / (name.asString() + ".json"));
  }
  return tables;
}

}  // namespace pemo::devkit
