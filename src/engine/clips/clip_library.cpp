#include "engine/clips/clip_library.h"

#include "base/log.h"
#include "engine/clips/clip_set.h"
#include "engine/layout/layout_loader.h"
#include "engine/layout/repetition.h"
#include "engine/particle_effect.h"
#include "engine/stage.h"
#include "platform/files.h"

namespace pemo {
namespace {

// Ends a ring of files that extend one another, which would otherwise recurse without end.
constexpr int kDepthLimit = 16;

/// Objects merge, "children" are appended, and anything else replaces what lay below.
Json laidOver(Json below, const Json& above) {
  // A null `below`, as the first extended file finds it, is no object, so `above` is taken whole.
  if (!below.isObject() || !above.isObject()) return above;
  for (const auto& [key, value] : above.members()) {
    const Json* old = below.find(key);
    Json merged = old ? *old : Json();
    // With [a, b] below and [c] above the result is [a, b, c].
    if (old && key == "children") {
      for (const Json& child : value.items()) merged.push(child);
    } else {
      merged = laidOver(std::move(merged), value);
    }
    below.set(key, std::move(merged));
  }
  return below;
}

/// The layout in a clip file: everything that is not the player's own.
Json treeOf(const Json& description) {
  // Set first, so that a name in the description replaces it.
  Json tree = Json::Object{{"name", "root"}};
  for (const auto& [key, value] : description.members()) {
    if (key != "clips" && key != "skins" && key != "extends" && key != "with") tree.set(key, value);
  }
  return tree;
}

}  // namespace

std::shared_ptr<const ClipSet> ClipLibrary::instantiate(std::string_view file, Node& parent) {
  LayoutLoader& layouts = stage_.layouts();
  if (const auto known = clipFiles_.find(file); known != clipFiles_.end()) {
    const auto& [tree, set] = known->second;
    if (!tree.isNull()) parent.addChild(layouts.build(tree));
    return set;
  }

  // The stand-in is entered first, so that a file which shows itself comes to an end.
  ClipFile& entry = clipFiles_[std::string(file)] = {{}, std::make_shared<const ClipSet>()};
  // The entry stays, so an absent file is logged once and not at each use.
  if (!exists(file)) return entry.set;
  const bool sound = stage_.log().guard(file, [&] {
    const Json description = resolve(layouts.document(file), {});
    Json tree = treeOf(description);
    parent.addChild(layouts.build(tree));
    entry.set = std::make_shared<const ClipSet>(description, parent);
    entry.tree = std::move(tree);
  });
  // Clears away a half-built tree, along with anything else that `parent` held.
  if (!sound) parent.removeAllChildren();
  return entry.set;
}

std::shared_ptr<const ParticleEffect> ClipLibrary::effect(std::string_view file) {
  if (const auto known = effects_.find(file); known != effects_.end()) return known->second;
  auto effect = std::make_shared<const ParticleEffect>();
  if (exists(file)) {
    stage_.log().guard(file, [&] { effect = describedEffect(stage_.layouts().document(file)); });
  }
  // An empty effect is kept too, so a bad file is not read again.
  return effects_[std::string(file)] = effect;
}

std::shared_ptr<const ParticleEffect> ClipLibrary::describedEffect(const Json& description) {
  return std::make_shared<const ParticleEffect>(
      ParticleEffect::parse(resolve(description, {}), stage_.pictures()));
}

void ClipLibrary::clear() {
  clipFiles_.clear();
  effects_.clear();
}

Json ClipLibrary::resolve(const Json& description, Json values, int depth) {
  if (const Json* defaults = description.find("with")) {
    // Values handed in win over the defaults, and the defaults may themselves contain placeholders
    // for them. Defaults of size 1 and colour red with a given size of 2 come to size 2 and colour
    // red.
    values =
        values.isNull() ? *defaults : laidOver(layout::filled(*defaults, values.members()), values);
  }
  const Json own = values.isNull() ? description : layout::filled(description, values.members());
  const Json* extends = own.find("extends");
  if (!extends) return own;
  if (depth >= kDepthLimit) extends->reject("the file extends itself");

  Json below;
  for (const Json& file : extends->isArray() ? extends->items() : Json::Array{*extends}) {
    const Json& base = stage_.layouts().document(file.asString());
    // The values go down to the extended file, where they override its own defaults. Of several
    // files a later one lies over an earlier one, and the description itself over them all.
    below = laidOver(std::move(below), resolve(base, values, depth + 1));
  }
  return laidOver(std::move(below), own);
}

bool ClipLibrary::exists(std::string_view file) const {
  const bool found = stage_.files().exists(file);
  if (!found) stage_.log().missing(file);
  return found;
}

}  // namespace pemo
