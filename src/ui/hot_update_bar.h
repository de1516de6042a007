#pragma once

#include <functional>
#include <string>

#include "engine/widgets/widget.h"

namespace pemo {

class HotUpdateClient;
struct Context;
struct HOTUPDATE;

/// Covers a game's tile until its package is current: it checks the package, queues the download
/// on a tap and shows how that goes. The download outlives it.
///
///     auto& bar = tile.addChild(tile.make<HotUpdateBar>(context), 2);
///     bar.setPosition(tile.getMidPos());
///     bar.regCloseEvent([&art] { art.setTint({}); });
///     bar.init("queen");
///
/// A tint passes to a node's children, so dim the tile's art rather than the tile.
class HotUpdateBar final : public Widget {
 public:
  explicit HotUpdateBar(Context& context);

  /// Runs when the bar closes, which may be inside `init`; not when it goes with its parent.
  void regCloseEvent(std::function<void()> callback) { onClose_ = std::move(callback); }
  /// The bar takes the size of its parent, which it must have by now.
  void init(std::string tag);
  void closeLayer();

 private:
  void build();
  void onTap();
  void hotUpdateEvent(const HOTUPDATE& event);
  void showOffer();
  void showDownload(const HOTUPDATE& event);
  void complete();

  void showDial(std::string_view percentText);
  void setFill(double percent);
  void setState(std::string_view text);
  void setWaiting(bool waiting);
  std::filesystem::path markerFile() const;

  Context& context_;
  std::string tag_;
  std::function<void()> onClose_;
  HotUpdateClient* updater_ = nullptr;
  bool checkError_ = false;
};

}  // namespace pemo
