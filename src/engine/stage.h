#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "engine/viewport.h"

namespace pemo {

class ClipLibrary;
class Files;
class Fonts;
class InputRouter;
class LayoutLoader;
class Picture;
class Pictures;
class RandomSource;
class Renderer;

/// The world that nodes live in: the one scene, its time, its viewport and what nodes share.
/// It must outlive every node.
class Stage {
 public:
  Stage(Files& files, Log& log);
  ~Stage();

  Files& files() const { return files_; }
  Log& log() const { return log_; }
  Pictures& pictures() const { return *pictures_; }
  Fonts& fonts() const { return *fonts_; }
  InputRouter& input() const { return *input_; }
  LayoutLoader& layouts() const { return *layouts_; }
  ClipLibrary& clips() const { return *clips_; }
  /// For what only decorates, so that it leaves the draws of the app's own source alone.
  RandomSource& effectsRandom() const { return *effectsRandom_; }
  Renderer& renderer() const { return *renderer_; }
  Scheduler& scheduler() { return scheduler_; }

  /// The root of everything that shows. It has the size of the visible area.
  Node& scene() const { return *scene_; }
  /// Cleans up the whole scene and puts an empty one in its place.
  void replaceScene();

  /// Forgets every parsed file and picture, so that updated ones are read afresh.
  void dropCaches();

  /// Steps every action, timer and coroutine, then frees what was removed.
  void update(float dt);
  /// Frees removed nodes and stopped jobs. Never call it from inside a handler.
  void sweep();
  /// Keeps an object whose life has ended until the next sweep, since its code may still be
  /// running.
  void bury(std::unique_ptr<Tracked> object) { removed_.push_back(std::move(object)); }

  const Viewport& viewport() const { return viewport_; }
  Size visibleSize() const { return viewport_.visibleSize(); }
  void setFramePixels(Size pixels) { setViewport({viewport_.design(), pixels}); }
  void setDesignResolution(DesignResolution design) {
    setViewport({design, viewport_.framePixels()});
  }

  /// Draws a node's box with its descendants into a PNG file, at `scale` pixels to the unit. The
  /// node may be hidden, out of the scene or larger than the window. False if nothing was written.
  bool capture(const Node& node, const std::filesystem::path& file, float scale = 1);
  /// The same into a picture of the node's size.
  Picture capture(const Node& node);
  /// Writes what the window shows into a PNG file.
  bool captureScreen(const std::filesystem::path& file);

  /// Says how a click sounds; `Widget::onClick` plays it.
  void setClickSound(std::function<void()> play) { clickSound_ = std::move(play); }
  void playClickSound() const;

  /// The nodes that exist, in the scene or not.
  int nodeCount() const { return nodeCount_; }

 private:
  friend class Node;

  void closeScene();
  void setViewport(const Viewport& viewport);

  Files& files_;
  Log& log_;
  Viewport viewport_;
  std::unique_ptr<Pictures> pictures_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<ClipLibrary> clips_;
  std::unique_ptr<RandomSource> effectsRandom_;
  std::unique_ptr<InputRouter> input_;
  std::unique_ptr<LayoutLoader> layouts_;
  std::unique_ptr<Renderer> renderer_;
  std::function<void()> clickSound_;
  int nodeCount_ = 0;

  // Nodes and jobs come last: they use everything above until they are freed.
  Scheduler scheduler_;
  std::vector<std::unique_ptr<Tracked>> removed_;
  std::unique_ptr<Node> scene_;
};

}  // namespace pemo
