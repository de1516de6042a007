#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/keyframes.h"

namespace pemo {

class Json;

/// What a frame event carries.
struct FrameEvent {
  std::string name;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

/// One named animation, or a skin. Nodes are known by their index in `ClipSet::targets`.
struct Clip {
  /// Something that happens at a moment.
  struct Cue {
    enum class Kind { event, startParticles, stopParticles };

    float time = 0;
    Kind kind = Kind::event;
    std::size_t target = 0;
    FrameEvent event;
  };

  std::string name;
  float duration = 0;
  std::map<std::size_t, std::vector<Curve>> curves;  ///< By target.
  std::vector<Cue> cues;                             ///< In order of time.
};

/// The clips and skins of a clip file or a layout. Players share it.
class ClipSet {
 public:
  /// An empty set, which stands in for a file that is absent or malformed.
  ClipSet() = default;
  /// Reads the members "clips" and "skins", which name nodes below `tree`.
  ClipSet(const Json& description, const Node& tree);

  const Clip* findClip(std::string_view name) const;
  const Clip* findSkin(std::string_view name) const;
  const std::vector<Clip>& clips() const { return clips_; }
  /// The names of the nodes that any clip or skin touches.
  const std::vector<std::string>& targets() const { return targets_; }

 private:
  Clip parseClip(const std::string& name, const Json& description, const Node& tree);
  void addMotions(Clip& clip, const Json& motions, const Node& tree);
  std::size_t targetOf(const Node& node);

  std::vector<std::string> targets_;
  std::vector<Clip> clips_;
  std::vector<Clip> skins_;
};

}  // namespace pemo
