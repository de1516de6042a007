/*
 * Builds node trees from JSON layouts. For each node, `Builder` merges includes, styles and own
 * keys into a `Recipe`, lets overrides from further out change it, and only then makes the node,
 * its children and its motions. A `Scope` carries the styles and overrides in force down to the
 * children. Scopes and recipes point into the JSON instead of copying it, so descriptions and
 * documents must outlive the build. Keys that nothing reads and overrides that match no node are
 * errors.
 */
#include "engine/layout/layout_loader.h"

#include <algorithm>
#include <array>
#include <list>
#include <set>

#include "base/error.h"
#include "base/log.h"
#include "engine/clips/clip_player.h"
#include "engine/clips/motion.h"
#include "engine/layout/common_keys.h"
#include "engine/layout/node_types.h"
#include "engine/layout/repetition.h"
#include "engine/layout/values.h"
#include "engine/stage.h"
#include "engine/widgets/list_view.h"
#include "platform/files.h"

namespace pemo {
namespace layout {
namespace {

constexpr std::string_view kCommonStyles = "res/common/styles.json";
// Depth grows with each include, style, override and level of children, so a cycle through any of
// them ends in an error.
constexpr int kDepthLimit = 48;
/// The keys that say what a node is made of, and are no properties of it.
constexpr std::array<std::string_view, 5> kStructureKeys{"styles", "include", "style", "set",
                                                         "children"};

/// A value that may be written alone or as an array of several.
std::span<const Json> oneOrMany(const Json* value) {
  if (!value || value->isNull()) return {};
  return value->isArray() ? std::span(value->items()) : std::span(value, 1);
}

struct Overrides;

/// What holds at one place of a layout, from the outermost to the innermost.
struct Scope {
  // Searched from the back, so the innermost definition of a style wins.
  std::vector<const Json*> styles;
  std::vector<Overrides*> overrides;
  int depth = 0;
};

/// One "set" key, and the names in it that have met their node.
struct Overrides {
  const Json* byName = nullptr;
  Scope scope;
  // Filled while the descendants are built, and compared with `byName` afterwards.
  std::set<std::string> used;
};

/// Everything that describes one node.
struct Recipe {
  struct Children {
    const Json* descriptions = nullptr;
    Scope scope;
  };

  Recipe(const Json& description, Size parentSize) : keys(description, parentSize) {}

  Properties keys;
  std::vector<Children> children;
  // A list, because scopes keep pointers to its elements, which must stay put when another "set"
  // is added.
  std::list<Overrides> overrides;
};

void animate(Node& node, Properties& keys) {
  if (const Json* motion = keys.find("motion")) node.setIdleAction(act::motion(*motion));
  if (const Json* clips = keys.find("clips")) {
    ClipPlayer::addTimeline(node, Json::Object{{"clips", *clips}}, "layout " + node.name());
  }
}

class Builder {
 public:
  Builder(Stage& stage, LayoutLoader& loader) : stage_(stage), loader_(loader) {}

  /// Null if an override drops the node.
  std::unique_ptr<Node> build(const Json& description, const Scope& scope, Size parentSize) {
    Recipe recipe(description, parentSize);
    merge(recipe, description, scope);
    // Comes before the node is made, as an override may change any key, even those that `makeNode`
    // reads.
    if (!applyOverrides(recipe, scope)) return nullptr;

    auto node = makeNode(stage_, recipe.keys);
    applyCommonKeys(*node, recipe.keys);
    // Only the root has depth 0; children get the scope of a merge, which has raised it.
    if (scope.depth == 0 && recipe.keys.get("fill", false)) node->fillScreen();
    buildChildren(*node, recipe);
    animate(*node, recipe.keys);
    // Both checks have to wait for the children: building them reads keys such as "content" and
    // "row", and marks the overrides that were used.
    recipe.keys.rejectUnread();
    rejectUnusedOverrides(recipe);
    return node;
  }

 private:
  /// Adds what a description includes, then its styles, then its own keys.
  void merge(Recipe& recipe, const Json& description, Scope scope) {
    // The scope is a copy, so sibling includes and styles do not add to each other's depth.
    if (++scope.depth > kDepthLimit) description.reject("styles or includes refer to themselves");
    for (const Json& styles : oneOrMany(description.find("styles"))) {
      scope.styles.push_back(styles.isString() ? &documentNamedBy(styles) : &styles);
    }
    Scope borrowed = scope;
    // The overrides reach only what the includes and styles bring in, not the node's own
    // "children", which get the plain scope. Their changes are later merged in the scope of this
    // place, so style names in them mean what they mean here.
    if (const Json* set = description.find("set")) {
      borrowed.overrides.push_back(&recipe.overrides.emplace_back(Overrides{set, scope, {}}));
    }
    for (const Json& path : oneOrMany(description.find("include"))) {
      // An included document starts without the styles of its includer, but overrides still reach
      // into it.
      merge(recipe, documentNamedBy(path), {{}, borrowed.overrides, borrowed.depth});
    }
    for (const Json& name : oneOrMany(description.find("style"))) {
      merge(recipe, styleNamedBy(name, scope), borrowed);
    }
    // Set last, so own keys replace those of includes and styles.
    for (const auto& [key, value] : description.members()) {
      if (std::ranges::count(kStructureKeys, key) == 0) recipe.keys.set(key, value);
    }
    // Child lists add up instead of replacing each other: included children come first, then the
    // node's own.
    if (const Json* children = description.find("children")) {
      recipe.children.push_back({children, std::move(scope)});
    }
  }

  /// The outermost override has the last word. False if one drops the node.
  bool applyOverrides(Recipe& recipe, const Scope& scope) {
    for (auto next = scope.overrides.rbegin(); next != scope.overrides.rend(); ++next) {
      Overrides& overrides = **next;
      // Read anew each time, as an override may rename the node: if an inner one turns "a" into
      // "b", the outer ones are searched for "b".
      const std::string name = recipe.keys.get("name", "");
      const Json* changes = overrides.byName->find(name);
      if (!changes) continue;
      // Marked before the check for null, so an override that drops its node counts as used.
      overrides.used.insert(name);
      if (changes->isNull()) return false;
      merge(recipe, *changes, overrides.scope);
    }
    return true;
  }

  static void rejectUnusedOverrides(const Recipe& recipe) {
    for (const Overrides& overrides : recipe.overrides) {
      for (const auto& [name, changes] : overrides.byName->members()) {
        if (!overrides.used.contains(name)) changes.reject("no node has this name");
      }
    }
  }

  void buildChildren(Node& node, Recipe& recipe) {
    auto* scroll = dynamic_cast<ScrollView*>(&node);
    // The content gets its size before the children are built, because their shares are taken from
    // it.
    if (const Json* size = scroll ? recipe.keys.find("content") : nullptr) {
      scroll->setContentSize({toLength(size->at(0)).of(node.size().width),
                              toLength(size->at(1)).of(node.size().height)});
    }
    for (const auto& [descriptions, scope] : recipe.children) {
      for (const Json& child : descriptions->items()) {
        if (isRepeated(child)) {
          addCopies(node, child, scope);
        } else {
          addChild(node, child, scope, {});
        }
      }
    }
    if (!scroll) arrangeChildren(node, recipe.keys);
  }

  void addCopies(Node& parent, const Json& description, const Scope& scope) {
    for (const Copy& copy : copiesOf(description)) {
      try {
        addChild(parent, copy.description, scope, copy.offset);
      } catch (const Error& failure) {
        // A value that was filled in stands nowhere in the file.
        description.reject(failure.what());
      }
    }
  }

  void addChild(Node& parent, const Json& description, const Scope& scope, Vec2 offset) {
    auto* list = dynamic_cast<ListView*>(&parent);
    auto* scroll = dynamic_cast<ScrollView*>(&parent);
    // A list sizes its items by itself and takes them through `pushItem`; the children of another
    // scroll view go into its content.
    Node& holder = scroll && !list ? scroll->content() : parent;
    auto child = build(description, scope, holder.size());
    if (!child) return;
    // Added after the build, which has set the position from the keys.
    child->setPosition(child->position() + offset);
    if (list) {
      list->pushItem(std::move(child));
    } else {
      holder.addChild(std::move(child));
    }
  }

  const Json& documentNamedBy(const Json& path) {
    // A failure is reported again at the path that named the document, so the message leads to the
    // layout that asked for it.
    try {
      return loader_.document(path.asString());
    } catch (const Error& failure) {
      path.reject(failure.what());
    }
  }

  const Json& styleNamedBy(const Json& name, const Scope& scope) {
    // Goes from the innermost styles outwards; the common styles come last, so a layout can
    // replace any of them.
    for (auto styles = scope.styles.rbegin(); styles != scope.styles.rend(); ++styles) {
      if (const Json* style = (*styles)->find(name.asString())) return *style;
    }
    if (const Json* style = loader_.document(kCommonStyles).find(name.asString())) return *style;
    name.reject(fmt::format("unknown style \"{}\"", name.asString()));
  }

  Stage& stage_;
  LayoutLoader& loader_;
};

}  // namespace
}  // namespace layout

std::unique_ptr<Node> LayoutLoader::load(std::string_view path) {
  // The visible size of the stage serves as the root's parent size.
  return build(document(path), stage_.visibleSize());
}

std::unique_ptr<Node> LayoutLoader::build(const Json& description, Size parentSize) {
  return layout::Builder(stage_, *this).build(description, {}, parentSize);
}

const Json& LayoutLoader::document(std::string_view path) {
  // Each document is read once and then kept. The builder holds pointers into earlier documents
  // while it loads further ones, so stored documents must not move or be dropped during a build.
  if (const auto known = documents_.find(path); known != documents_.end()) return known->second;
  if (!stage_.files().exists(path)) stage_.log().missing(path);
  return documents_.emplace(path, stage_.files().readJson(path)).first->second;
}

}  // namespace pemo
