/*
 * Plays clips on a tree of nodes, over several tracks at once. Binding matches the target names of
 * the clip set with puppets, by index, and each track holds a current entry, a queue and perhaps a
 * clip that is fading out. Each frame `step` advances the tracks, which fires cues and events and
 * starts queued entries, and then poses the puppets once if anything is stale. Handlers may switch
 * clips or end the player, so code that calls out checks `isAlive` and the entry's serial before
 * it goes on.
 */
#include "engine/clips/clip_player.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "engine/clips/clip_library.h"
#include "engine/particles.h"
#include "engine/stage.h"

namespace pemo {
namespace {

using CueKind = Clip::Cue::Kind;
using EventKind = ClipEvent::Kind;

/// Calls `visit` with each emitter that a clip starts.
template <class Visit>
void forEmitters(const Clip& clip, const std::vector<Puppet>& puppets, Visit visit) {
  for (const Clip::Cue& cue : clip.cues) {
    if (cue.kind != CueKind::startParticles) continue;
    if (Node* node = puppets[cue.target].node()) visit(node->as<Particles>());
  }
}

/// False if the clip leaves that node alone.
bool sampleInto(Look& look, const Clip* clip, std::size_t target, double seconds) {
  if (!clip) return false;
  const auto curves = clip->curves.find(target);
  if (curves == clip->curves.end()) return false;
  // Past its end a clip holds its last look.
  look.sample(curves->second, std::min<double>(seconds, clip->duration));
  return true;
}

}  // namespace

// The file's nodes are built below this player while `set_` is initialised, so `bind` can find
// them right away.
ClipPlayer::ClipPlayer(Stage& stage, std::string_view file)
    : Node(stage), source_(file), set_(stage.clips().instantiate(file, *this)) {
  bind();
}

// Does not bind: a timeline's targets hang below its parent, which it gets only in `addTimeline`.
ClipPlayer::ClipPlayer(Stage& stage, std::shared_ptr<const ClipSet> set, std::string_view source)
    : Node(stage), source_(source), set_(std::move(set)), isTimeline_(true) {}

ClipPlayer::ClipPlayer(const ClipPlayer& other)
    : Node(other),
      source_(other.source_),
      set_(other.set_),
      isTimeline_(other.isTimeline_),
      puppets_(other.puppets_),
      tracks_(other.tracks_),
      mixes_(other.mixes_),
      skin_(other.skin_),
      timeScale_(other.timeScale_),
      serial_(other.serial_),
      stale_(true) {
  const auto isStandIn = [this](const Entry& entry) {
    return entry.clip && !has(entry.clip->name);
  };
  for (Track& track : tracks_) {
    if (isStandIn(track.entry)) track.entry = {};
    std::erase_if(track.queue, isStandIn);
    // The callback stays with the original, so that it is not called twice.
    track.entry.done = nullptr;
  }
}

std::unique_ptr<Node> ClipPlayer::cloneSelf() const {
  return std::unique_ptr<Node>(new ClipPlayer(*this));
}

ClipPlayer& ClipPlayer::addTimeline(Node& root, const Json& description, std::string_view source) {
  auto set = std::make_shared<const ClipSet>(description, root);
  auto& player =
      root.addChild(std::unique_ptr<ClipPlayer>(new ClipPlayer(root.stage(), set, source)));
  player.setName(kTimelineName);
  player.bind();
  return player;
}

ClipPlayer& ClipPlayer::timelineOf(const Node& root) {
  // A timeline directly below `root` goes before one deeper down.
  Node* own = root.childByName(kTimelineName);
  return own ? own->as<ClipPlayer>() : root.findNode<ClipPlayer>(kTimelineName);
}

void ClipPlayer::onEnter() {
  // Poses the nodes before the first update, so that they do not show up in their resting state.
  if (stale_) applyPose();
  onUpdate([this](float dt) { step(dt); });
}

/// Finds the nodes. A clone does so late: a timeline's are not there until it has its parent.
void ClipPlayer::bind() {
  if (std::exchange(bound_, true)) return;
  const Node& tree = isTimeline_ && parent() ? *parent() : *this;
  const std::vector<std::string>& targets = set_->targets();
  // A clone's copied puppets still refer to the original's nodes, and move to those of the same
  // names in its own tree.
  if (!puppets_.empty()) {
    for (std::size_t i = 0; i < targets.size(); ++i) puppets_[i].moveTo(tree.getNode(targets[i]));
    return;
  }
  puppets_.reserve(targets.size());
  for (const std::string& name : targets) {
    puppets_.emplace_back(tree.findNode(name), Pose::Layer::clip);
  }
  // Emitters that a clip starts must keep quiet until its cue comes.
  for (const Clip& clip : set_->clips()) {
    forEmitters(clip, puppets_, [](Particles& emitter) { emitter.stop(); });
  }
}

const Clip& ClipPlayer::clipNamed(std::string_view name) {
  if (const Clip* clip = set_->findClip(name)) return *clip;
  log().missing(fmt::format("{}: clip {}", source_, name));
  return standIns_.emplace(name, Clip{.name = std::string(name)}).first->second;
}

ClipPlayer::Track& ClipPlayer::trackAt(int track) {
  require(track >= 0 && track < kTrackCount, "{}: there is no track {}", source_, track);
  return tracks_[static_cast<std::size_t>(track)];
}

float ClipPlayer::duration(std::string_view name) { return clipNamed(name).duration; }

std::string_view ClipPlayer::current(int track) const {
  const Clip* clip = tracks_.at(static_cast<std::size_t>(track)).entry.clip;
  return clip ? clip->name : std::string_view();
}

bool ClipPlayer::isPlaying(int track) const {
  const Entry& entry = tracks_.at(static_cast<std::size_t>(track)).entry;
  return entry.clip && !entry.finished;
}

ClipPlayer& ClipPlayer::play(std::string_view name, std::function<void()> done) {
  // Set after `play`, which puts a new entry without a callback on the track. A clip that is
  // replaced before its end loses its `done` uncalled.
  play(name).trackAt(0).entry.done = std::move(done);
  return *this;
}

ClipPlayer& ClipPlayer::playAndRemove(std::string_view name) {
  return play(name, [this] { removeFromParent(); });
}

Wait ClipPlayer::playThrough(std::string_view name) {
  play(name);
  // The serial tells this performance from a later one of the same clip. The wait also ends when
  // the player is gone or something else takes the track.
  return WaitForFuncResult([self = Weak<ClipPlayer>(this), serial = serial_] {
    return !self || !self->isPlaying() || self->trackAt(0).entry.serial != serial;
  });
}

ClipPlayer& ClipPlayer::setAnimation(int track, std::string_view name, Loop loop) {
  trackAt(track).queue.clear();
  // Goes around the queue: the old clip is cut off here, whereas a queued one waits for the end of
  // a pass.
  begin(track, {.clip = &clipNamed(name), .loops = loop == Loop::yes});
  applyPose();
  return *this;
}

ClipPlayer& ClipPlayer::addAnimation(int track, std::string_view name, Loop loop, float delay) {
  Track& state = trackAt(track);
  // A clip that ran out long ago does not shorten the delay.
  if (state.entry.finished && state.queue.empty()) state.entry.time = state.entry.clip->duration;
  // On an empty track there is no clip to wait for, so the entry starts now, or its delay is
  // counted from a clock set to zero.
  if (!state.entry.clip && state.queue.empty()) {
    if (delay <= 0) return setAnimation(track, name, loop);
    state.entry.time = 0;
  }
  state.queue.push_back({.clip = &clipNamed(name), .loops = loop == Loop::yes, .delay = delay});
  return *this;
}

void ClipPlayer::clearTrack(int track) {
  // Must come before the reset, since it needs the old entry to stop its emitters and note its
  // end.
  release(track);
  trackAt(track) = {};
  applyPose();
}

void ClipPlayer::clearTracks() {
  for (int track = 0; track < kTrackCount; ++track) clearTrack(track);
}

ClipPlayer& ClipPlayer::setMix(std::string_view from, std::string_view to, float seconds) {
  const Mix mix{&clipNamed(from), &clipNamed(to), seconds};
  std::erase_if(mixes_, [&](const Mix& old) { return old.from == mix.from && old.to == mix.to; });
  if (has(from) && has(to) && seconds > 0) mixes_.push_back(mix);
  return *this;
}

ClipPlayer& ClipPlayer::setTimeScale(float factor) {
  // Time never runs backwards, as cues are only walked forwards; a negative factor pauses.
  timeScale_ = std::max(factor, 0.0f);
  return *this;
}

ClipPlayer& ClipPlayer::setSkin(std::string_view name) {
  const Clip* skin = set_->findSkin(name);
  // An empty name takes the skin off, while an unknown one leaves the present skin on.
  if (skin || name.empty()) {
    skin_ = skin;
    applyPose();
  } else {
    log().missing(fmt::format("{}: skin {}", source_, name));
  }
  return *this;
}

ClipPlayer& ClipPlayer::on(EventKind kind, Handler handler) {
  handlers_[static_cast<std::size_t>(kind)] =
      handler ? std::make_shared<const Handler>(std::move(handler)) : nullptr;
  return *this;
}

void ClipPlayer::begin(int track, Entry entry) {
  release(track);
  Track& state = trackAt(track);
  const auto mix = std::ranges::find_if(
      mixes_, [&](const Mix& mix) { return mix.from == state.entry.clip && mix.to == entry.clip; });
  // Read from the old entry before it is overwritten below. `fadingTime` does not advance
  // afterwards, so the outgoing clip is held still while it fades.
  state.fading = state.entry.clip;
  state.fadingTime = state.entry.time;
  state.mixLeft = state.mixSeconds = mix == mixes_.end() ? 0 : mix->seconds;
  if (state.mixLeft == 0) state.fading = nullptr;

  entry.serial = ++serial_;
  // A loop without length would use up no time and keep `runPasses` going for ever.
  entry.loops = entry.loops && entry.clip->duration > kTimeSlack;
  state.entry = std::move(entry);
  stale_ = true;
}

/// Winds up what a track plays, before something else takes its place.
void ClipPlayer::release(int track) {
  bind();
  const Entry& entry = trackAt(track).entry;
  if (!entry.clip) return;
  forEmitters(*entry.clip, puppets_, [](Particles& emitter) { emitter.stop(); });
  // A finished entry has had its end event already, and one that never started gets none.
  if (entry.started && !entry.finished && handlers_[static_cast<std::size_t>(EventKind::end)]) {
    // Put off until the next `advance`, because the track is in the middle of a change and a
    // handler could start yet another clip.
    dueEnds_.push_back({EventKind::end, entry.clip->name, track, entry.passes});
  }
}

void ClipPlayer::step(float dt) {
  if (!isRunning()) return;
  // A handler on one track may end the player, and then the others must not run.
  for (int track = 0; track < kTrackCount && isAlive(); ++track) advance(track, dt * timeScale_);
  // While the player is hidden the pose stays stale, and it is caught up once it shows again.
  if (stale_ && isShown()) applyPose();
}

void ClipPlayer::advance(int track, double seconds) {
  Track& state = trackAt(track);
  Entry& entry = state.entry;
  // Judged before the time moves on, so that the frame in which a mix runs out is still posed.
  stale_ = stale_ || isPlaying(track) || state.mixLeft > 0;
  state.mixLeft = std::max(state.mixLeft - static_cast<float>(seconds), 0.0f);
  entry.time += seconds;

  while (true) {
    // The list is emptied first, as a handler may add to it.
    for (const ClipEvent& end : std::exchange(dueEnds_, {})) deliver(end);
    // False from `runPasses` means that a handler has changed the track or ended the player, so
    // nothing more is done with it in this frame.
    if (!isAlive() || (isPlaying(track) && !runPasses(track))) return;
    if (isPlaying(track) || state.queue.empty()) return;

    // On a track without a clip, `time` itself counts from when the entry was queued.
    const double sinceEnd = entry.time - (entry.clip ? entry.clip->duration : 0);
    const double late = sinceEnd - state.queue.front().delay;
    if (late < -kTimeSlack) return;
    Entry next = std::move(state.queue.front());
    state.queue.erase(state.queue.begin());
    // The lateness carries over: after a clip of 1 second, at 1.3 with a delay of 0.2, the next
    // one begins 0.1 into itself. The loop then runs it in the same frame.
    next.time = std::max(late, 0.0);
    begin(track, std::move(next));
  }
}

bool ClipPlayer::runPasses(int track) {
  Track& state = trackAt(track);
  Entry& entry = state.entry;
  if (!std::exchange(entry.started, true) && !notify(track, EventKind::start)) return false;
  // Cues go first, so those at the very end of a pass still precede its `complete` event.
  while (fireCues(track)) {
    if (entry.time < entry.clip->duration - kTimeSlack) return true;
    ++entry.passes;
    // A looping clip gives way to the queue, but only once its current pass is over.
    if (!entry.loops || !state.queue.empty()) return finish(track);
    // Keeps the overshoot: 1.25 in a clip of 1 second goes on at 0.25. A long frame can go through
    // several passes here, each with its cues and event.
    entry.time = std::max(entry.time - entry.clip->duration, 0.0);
    entry.nextCue = 0;
    if (!notify(track, EventKind::complete)) break;
  }
  return false;
}

bool ClipPlayer::fireCues(int track) {
  Entry& entry = trackAt(track).entry;
  const std::vector<Clip::Cue>& cues = entry.clip->cues;
  // Time is capped at the duration, so a cue placed beyond it does not fire. The walk stops at the
  // first later cue and so relies on cues sorted by time.
  const double now = std::min<double>(entry.time, entry.clip->duration) + kTimeSlack;
  while (entry.nextCue < cues.size() && cues[entry.nextCue].time <= now) {
    const Clip::Cue& cue = cues[entry.nextCue++];
    if (cue.kind == CueKind::event) {
      // After a false result `entry` may already describe another clip, so it must not be touched.
      if (!notify(track, EventKind::frame, &cue.event)) return false;
    } else if (Node* node = puppets_[cue.target].node()) {
      auto& emitter = node->as<Particles>();
      cue.kind == CueKind::startParticles ? emitter.start() : emitter.stop();
    }
  }
  return true;
}

bool ClipPlayer::finish(int track) {
  Entry& entry = trackAt(track).entry;
  // Set before any event, so that handlers see the track as no longer playing, and see the final
  // pose.
  entry.finished = true;
  applyPose();
  const unsigned serial = entry.serial;
  // Taken out beforehand, because a handler may start a clip that overwrites the entry. The
  // callback still runs then, after both events, provided the player is alive.
  const auto done = std::exchange(entry.done, nullptr);
  ClipEvent event{EventKind::complete, entry.clip->name, track, entry.passes};
  deliver(event);
  event.kind = EventKind::end;
  deliver(event);
  if (done && isAlive()) log().guard(source_, done);
  return isAlive() && entry.serial == serial;
}

bool ClipPlayer::notify(int track, EventKind kind, const FrameEvent* data) {
  const Entry& entry = trackAt(track).entry;
  const unsigned serial = entry.serial;
  deliver({kind, entry.clip->name, track, entry.passes, data});
  return isAlive() && entry.serial == serial;
}

void ClipPlayer::deliver(const ClipEvent& event) {
  // A copy, because a handler may replace itself.
  const auto handler = handlers_[static_cast<std::size_t>(event.kind)];
  if (handler && isAlive()) log().guard(source_, [&] { (*handler)(event); });
}

void ClipPlayer::applyPose() {
  bind();
  stale_ = false;
  for (std::size_t target = 0; target < puppets_.size(); ++target) {
    // A target whose node is missing is passed over and the rest are still posed.
    if (puppets_[target].node()) puppets_[target].wear(lookOf(target));
  }
}

Look ClipPlayer::lookOf(std::size_t target) const {
  const Puppet& puppet = puppets_[target];
  Look look;
  // The skin lies at the bottom, sampled at its start, and tracks are laid over it in rising
  // order, so a higher track wins where both have curves.
  sampleInto(look, skin_, target, 0);
  bool animated = false;
  for (const Track& track : tracks_) {
    if (!track.entry.clip) continue;
    // Both sides of a mix start from the same lower layers, so only this track's part is blended.
    Look before = look;
    animated |= sampleInto(look, track.entry.clip, target, track.entry.time);
    if (track.mixLeft <= 0) continue;
    sampleInto(before, track.fading, target, track.fadingTime);
    // With 0.1 left of 0.4 seconds the look is three quarters of the way to the new clip. A
    // positive `mixLeft` implies a positive `mixSeconds`, so the division holds.
    look = puppet.between(before, look, 1 - track.mixLeft / track.mixSeconds);
  }
  // Only a clip with curves for the node can bring out one that rests hidden; a skin alone does
  // not.
  if (animated && puppet.restsHidden() && !look.visible) look.visible = true;
  return look;
}

}  // namespace pemo
