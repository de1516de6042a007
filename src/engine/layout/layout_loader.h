#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/node.h"

namespace pemo {

/// Builds node trees from the layout format of docs/layouts.md. A description that is malformed
/// gives an `Error` that names the file and the place.
class LayoutLoader {
 public:
  explicit LayoutLoader(Stage& stage) : stage_(stage) {}

  /// Builds a layout file. One that is absent is logged, and is an `Error` too.
  std::unique_ptr<Node> load(std::string_view path);
  /// Builds one node with its descendants. Its percentages are shares of `parentSize`.
  std::unique_ptr<Node> build(const Json& description, Size parentSize = {});

  /// A parsed layout or style file; valid until `clear`.
  const Json& document(std::string_view path);
  /// Forgets the parsed files, so that they are read afresh.
  void clear() { documents_.clear(); }

 private:
  Stage& stage_;
  std::map<std::string, Json, std::less<>> documents_;
};

}  // namespace pemo
