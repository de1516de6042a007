/*
 * Reads the "clips" and "skins" of a description into curves and timed cues, checked against a
 * tree of nodes. A selector is resolved to nodes, the motion is parsed anew for each of them, and
 * its curves go to that node's target, while particle emission becomes cues. Clips and skins share
 * one list of targets, so an index means the same name in both. A clip's duration is settled last,
 * because its default depends on everything read before.
 */
#include "engine/clips/clip_set.h"

#include <algorithm>

#include "base/json.h"
#include "engine/clips/motion.h"
#include "engine/particles.h"
#include "engine/widgets/sprite.h"

namespace pemo {
namespace {

using CueKind = Clip::Cue::Kind;

/// The nodes that a selector names: "a", "a b", or "star*" for all whose names begin so.
std::vector<Node*> select(const Node& tree, std::string_view selector, const Json& place) {
  // A node that two words match is listed twice, and an empty selector gives an empty list.
  std::vector<Node*> nodes;
  while (!selector.empty()) {
    const std::string_view word = selector.substr(0, selector.find(' '));
    selector.remove_prefix(std::min(word.size() + 1, selector.size()));
    const bool many = word.ends_with('*');
    const std::size_t before = nodes.size();
    tree.visitAll([&](Node& node) {
      const bool matches =
          many ? node.name().starts_with(word.substr(0, word.size() - 1)) : node.name() == word;
      // A bare "*" matches unnamed nodes too; they are passed over, since a target is known by its
      // name.
      if (matches && !node.name().empty()) nodes.push_back(&node);
      return matches && !many;
    });
    // Counted per word, so "a b" is rejected for a missing "b" even when "a" was found.
    if (nodes.size() == before) place.reject(fmt::format("there is no node \"{}\"", word));
  }
  return nodes;
}

void checkKind(Node& node, const Motion& motion, const Json& place) {
  const bool changesPicture = std::ranges::count(motion.curves, Channel::picture, &Curve::channel);
  if (changesPicture && !dynamic_cast<Sprite*>(&node)) place.reject("only a picture has frames");
  if (motion.emitFrom && !dynamic_cast<Particles*>(&node)) place.reject("only particles emit");
}

void addCue(Clip& clip, Clip::Cue cue) {
  // The upper bound puts a new cue behind those of the same time, so simultaneous cues keep the
  // order in which they were added.
  const auto place = std::ranges::upper_bound(clip.cues, cue.time, {}, &Clip::Cue::time);
  clip.cues.insert(place, std::move(cue));
}

// An endless curve counts with one period: start 0.2 and period 1.2 give 1.4, which outlasts a
// last cue at 0.5. A clip with neither curves nor cues lasts 0 seconds.
float naturalDuration(const Clip& clip) {
  float duration = clip.cues.empty() ? 0 : clip.cues.back().time;
  for (const auto& [target, curves] : clip.curves) {
    for (const Curve& curve : curves) duration = std::max(duration, curve.end());
  }
  return duration;
}

const Clip* findIn(const std::vector<Clip>& clips, std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  return clip == clips.end() ? nullptr : &*clip;
}

}  // namespace

ClipSet::ClipSet(const Json& description, const Node& tree) {
  if (const Json* clips = description.find("clips")) {
    for (const auto& [name, clip] : clips->members()) {
      // A name in place of a clip makes it another name for that one.
      clips_.push_back(parseClip(name, clip.isString() ? clips->at(clip.asString()) : clip, tree));
    }
  }
  if (const Json* skins = description.find("skins")) {
    for (const auto& [name, motions] : skins->members()) {
      // Skins are not fitted: their duration stays 0 and their endless curves keep the rate 1.
      addMotions(skins_.emplace_back(Clip{.name = name}), motions, tree);
    }
  }
}

const Clip* ClipSet::findClip(std::string_view name) const { return findIn(clips_, name); }

const Clip* ClipSet::findSkin(std::string_view name) const { return findIn(skins_, name); }

Clip ClipSet::parseClip(const std::string& name, const Json& description, const Node& tree) {
  Clip clip{.name = name};
  for (const auto& [key, value] : description.members()) {
    if (key == "nodes") {
      addMotions(clip, value, tree);
    } else if (key == "events") {
      for (const Json& event : value.items()) {
        addCue(clip, {.time = event.at("time").asFloat(),
                      .event = {event.at("name").asString(), event.get("int", 0),
                                event.get("float", 0.0f), event.get("text", "")}});
      }
    } else if (key != "duration") {
      value.reject("a clip has a duration, nodes and events");
    }
  }

  clip.duration = description.get("duration", naturalDuration(clip));
  if (clip.duration < 0) description.reject("the duration is negative");
  // Fitting has to wait for the final duration, which the description may set longer or shorter
  // than the natural one.
  for (auto& [target, curves] : clip.curves) {
    for (Curve& curve : curves) curve.fit(clip.duration);
  }
  return clip;
}

void ClipSet::addMotions(Clip& clip, const Json& motions, const Node& tree) {
  for (const auto& [selector, description] : motions.members()) {
    // Ranks count the nodes of one selector and begin again at 0 for the next, so "stagger"
    // spreads within a selector.
    int rank = 0;
    for (Node* node : select(tree, selector, description)) {
      Motion motion = Motion::parse(description, rank++);
      checkKind(*node, motion, description);
      const std::size_t target = targetOf(*node);
      std::ranges::move(motion.curves, std::back_inserter(clip.curves[target]));
      if (motion.emitFrom) addCue(clip, {*motion.emitFrom, CueKind::startParticles, target});
      if (motion.emitTo) addCue(clip, {*motion.emitTo, CueKind::stopParticles, target});
    }
  }
}

// Nodes of the same name share a target. Names are only ever appended, so indices already stored
// in clips stay valid.
std::size_t ClipSet::targetOf(const Node& node) {
  const auto index = std::ranges::find(targets_, node.name()) - targets_.begin();
  if (index == std::ssize(targets_)) targets_.push_back(node.name());
  return static_cast<std::size_t>(index);
}

}  // namespace pemo
