#pragma once

#include <type_traits>

#include "protocol/record_fields.h"

namespace pemo {

/// Calls `visit(name, field)` for each field of `record` in wire order; the field is as const as
/// the record. This header brings in every record: prefer catalogue.h where types do not matter.
template <class R, class Visitor>
  requires Record<std::remove_const_t<R>>
void visitFields(R& record, Visitor&& visit) {
  FieldsOf<std::remove_const_t<R>>::each(record, visit);
}

}  // namespace pemo
