#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/clip_set.h"
#include "engine/clips/puppet.h"
#include "engine/node.h"

namespace pemo {

enum class Loop : bool { no, yes };

/// What a player reports. It is valid only during the call.
struct ClipEvent {
  enum class Kind {
    start,
    end,       ///< The clip has run out, or was replaced or cleared.
    complete,  ///< At the end of every pass.
    frame,
  };

  Kind kind;
  std::string_view animation;
  int trackIndex = 0;
  int loopCount = 0;  ///< The passes completed so far.
  const FrameEvent* eventData = nullptr;
};

/// Plays keyframed clips over a tree of nodes (docs/animation.md). Time runs while it is in the
/// scene, hidden or not. Events come with a frame's step, never inside the call that causes them,
/// and their handlers may do anything to the player. A clip that has run out holds its last pose.
class ClipPlayer final : public Node {
 public:
  using Handler = std::function<void(const ClipEvent&)>;

  static constexpr std::string_view kTimelineName = "timeline";
  static constexpr int kTrackCount = 4;

  /// Builds the nodes of a clip file around its own origin.
  ClipPlayer(Stage& stage, std::string_view file);

  /// Gives the root of a layout a player for the "clips" of its description.
  static ClipPlayer& addTimeline(Node& root, const Json& description, std::string_view source);
  /// The timeline of `root`, or else the first below it. There must be one.
  static ClipPlayer& timelineOf(const Node& root);

  bool has(std::string_view name) const { return set_->findClip(name) != nullptr; }
  /// The seconds of one pass at time scale 1.
  float duration(std::string_view name);
  /// The clip that a track plays or holds; empty if there is none.
  std::string_view current(int track = 0) const;
  bool isPlaying(int track = 0) const;

  ClipPlayer& play(std::string_view name, Loop loop = Loop::no) {
    return setAnimation(0, name, loop);
  }
  /// Plays once and then calls `done`, unless the clip is replaced or cleared before.
  ClipPlayer& play(std::string_view name, std::function<void()> done);
  /// Plays once and then removes the player.
  ClipPlayer& playAndRemove(std::string_view name);
  /// `co_await player.playThrough("win")` goes on when that clip plays no more, for any reason.
  Wait playThrough(std::string_view name);

  /// Replaces what the track holds, at once. Higher tracks lie over lower ones.
  ClipPlayer& setAnimation(int track, std::string_view name, Loop loop);
  /// Follows `delay` seconds after what the track holds. A loop ends with its current pass.
  ClipPlayer& addAnimation(int track, std::string_view name, Loop loop, float delay = 0);
  /// Empties a track. Its nodes return to rest.
  void clearTrack(int track);
  void clearTracks();

  ClipPlayer& setMix(std::string_view from, std::string_view to, float seconds);
  ClipPlayer& setTimeScale(float factor);
  /// The empty name takes the skin off.
  ClipPlayer& setSkin(std::string_view name);

  /// Sets the one handler of a kind of event.
  ClipPlayer& on(ClipEvent::Kind kind, Handler handler);

 private:
  /// One performance of a clip.
  struct Entry {
    const Clip* clip = nullptr;
    bool loops = false;
    float delay = 0;
    std::function<void()> done;
    unsigned serial = 0;
    double time = 0;  ///< Within the pass. It runs on past the end of a clip that does not loop.
    int passes = 0;
    std::size_t nextCue = 0;
    bool started = false;
    bool finished = false;
  };

  struct Track {
    Entry entry;
    std::vector<Entry> queue;
    const Clip* fading = nullptr;  ///< The clip that is being mixed out,
    double fadingTime = 0;         ///< held at this moment.
    float mixSeconds = 0;
    float mixLeft = 0;
  };

  struct Mix {
    const Clip* from;
    const Clip* to;
    float seconds;
  };

  ClipPlayer(Stage& stage, std::shared_ptr<const ClipSet> set, std::string_view source);
  ClipPlayer(const ClipPlayer& other);
  std::unique_ptr<Node> cloneSelf() const override;
  void onEnter() override;

  Track& trackAt(int track);
  const Clip& clipNamed(std::string_view name);
  void bind();
  void begin(int track, Entry entry);
  void release(int track);
  void step(float dt);
  void advance(int track, double seconds);
  // These call handlers, and give false when one has replaced the entry or removed the player.
  bool runPasses(int track);
  bool fireCues(int track);
  bool finish(int track);
  bool notify(int track, ClipEvent::Kind kind, const FrameEvent* data = nullptr);

  void deliver(const ClipEvent& event);
  void applyPose();
  Look lookOf(std::size_t target) const;

  std::string source_;
  std::shared_ptr<const ClipSet> set_;
  std::map<std::string, Clip, std::less<>> standIns_;  ///< Empty clips for names that it lacks.
  bool isTimeline_ = false;                            ///< It moves its parent's nodes.
  bool bound_ = false;
  std::vector<Puppet> puppets_;  ///< By target.

  std::array<Track, kTrackCount> tracks_;
  std::vector<Mix> mixes_;
  const Clip* skin_ = nullptr;
  float timeScale_ = 1;
  unsigned serial_ = 0;
  bool stale_ = false;  ///< The nodes lag behind the tracks.

  std::array<std::shared_ptr<const Handler>, 4> handlers_;
  std::vector<ClipEvent> dueEnds_;
};

}  // namespace pemo
