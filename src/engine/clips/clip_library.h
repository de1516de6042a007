#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"

namespace pemo {

class ClipSet;
class Node;
class Stage;
struct ParticleEffect;

/// Reads clip and particle files, each once. One that is absent or malformed is logged, and an
/// empty one stands in for it.
class ClipLibrary {
 public:
  explicit ClipLibrary(Stage& stage) : stage_(stage) {}

  /// Builds the nodes of a clip file below `parent`, and gives the clips that move them.
  std::shared_ptr<const ClipSet> instantiate(std::string_view file, Node& parent);

  std::shared_ptr<const ParticleEffect> effect(std::string_view file);
  /// An effect that is written in place. It may extend a file; a malformed one is an `Error`.
  std::shared_ptr<const ParticleEffect> describedEffect(const Json& description);

  /// Forgets what has been read. Nodes keep what they use.
  void clear();
  void forget(const std::string& clipFile) { clipFiles_.erase(clipFile); }

 private:
  struct ClipFile {
    Json tree;  ///< Null for a stand-in.
    std::shared_ptr<const ClipSet> set;
  };

  /// A description with its placeholders filled in, laid over the files that it extends.
  Json resolve(const Json& description, Json values, int depth = 0);
  bool exists(std::string_view file) const;

  Stage& stage_;
  std::map<std::string, ClipFile, std::less<>> clipFiles_;
  std::map<std::string, std::shared_ptr<const ParticleEffect>, std::less<>> effects_;
};

}  // namespace pemo
