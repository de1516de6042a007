/*
 * Owns the services that nodes share and the one scene, and drives each frame: jobs are stepped
 * first, then stopped jobs and buried objects are freed. A closed scene is buried rather than
 * destroyed on the spot, so code of its nodes that is still running can return before the next
 * sweep.
 */
#include "engine/stage.h"

#include "base/random_source.h"
#include "engine/clips/clip_library.h"
#include "engine/input_router.h"
#include "engine/layout/layout_loader.h"
#include "engine/render/pictures.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"

namespace pemo {

Stage::Stage(Files& files, Log& log)
    : files_(files),
      log_(log),
      viewport_({}, DesignResolution{}.size),
      pictures_(std::make_unique<Pictures>(files, log)),
      fonts_(std::make_unique<Fonts>(files, *pictures_, log)),
      clips_(std::make_unique<ClipLibrary>(*this)),
      effectsRandom_(std::make_unique<RandomSource>(1)),
      input_(std::make_unique<InputRouter>(*this)),
      layouts_(std::make_unique<LayoutLoader>(*this)),
      renderer_(std::make_unique<Renderer>(*this)),
      scheduler_(log) {
  replaceScene();
}

Stage::~Stage() {
  // The scene is stopped, cleaned up and freed while every member is still alive.
  closeScene();
  sweep();
}

void Stage::closeScene() {
  if (!scene_) return;
  scene_->setRunning(false);
  scene_->cleanUp();
  // The move leaves `scene_` null, so closing twice does nothing.
  bury(std::move(scene_));
}

void Stage::replaceScene() {
  closeScene();
  scene_ = std::make_unique<Node>(*this);
  scene_->setName("scene").fillScreen().setRunning(true);
}

void Stage::dropCaches() {
  clips_->clear();
  layouts_->clear();
  fonts_->clear();
  pictures_->clear();
}

void Stage::update(float dt) {
  scheduler_.step(dt);
  sweep();
}

// Destructors may bury further objects, so the list is swapped out and cleared until a pass leaves
// it empty.
void Stage::sweep() {
  // Jobs first: the frame of a coroutine may still refer to its node.
  scheduler_.sweep();
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

void Stage::setViewport(const Viewport& viewport) {
  viewport_ = viewport;
  // The scene takes the new size first, then the nodes in it that fill the screen.
  scene_->fillScreen().visitAll([](Node& node) {
    if (node.fillsScreen()) node.fillScreen();
    return false;
  });
}

bool Stage::capture(const Node& node, const std::filesystem::path& file, float scale) {
  return writePng(file, renderer_->capture(node, scale));
}

Picture Stage::capture(const Node& node) {
  return Picture(renderer_->capture(node, Picture::kPixelsPerUnit));
}

bool Stage::captureScreen(const std::filesystem::path& file) {
  return writePng(file, renderer_->screenshot());
}

void Stage::playClickSound() const {
  if (clickSound_) clickSound_();
}

}  // namespace pemo
