/*
 * Finds record types in the table of `allRecords`, by id or by name. Lookup by id indexes instead
 * of searching, so the ids must run from 1 without gaps, in table order.
 */
#include "protocol/catalogue.h"

#include <algorithm>

namespace pemo {

const RecordInfo* findRecord(NetMsgType id) {
  const auto records = allRecords();
  const auto number = static_cast<std::size_t>(id);
  // Id 1 is element 0; id 0 has no record.
  return number >= 1 && number <= records.size() ? &records[number - 1] : nullptr;
}

const RecordInfo* findRecord(std::string_view name) {
  const auto records = allRecords();
  const auto found = std::ranges::find(records, name, &RecordInfo::name);
  return found == records.end() ? nullptr : &*found;
}

std::string getMsgName(NetMsgType id) {
  const RecordInfo* record = findRecord(id);
  return record ? fmt::format("msg_{}", record->name) : "";
}

}  // namespace pemo
