#pragma once

#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "base/error.h"
#include "base/random_source.h"
#include "engine/widgets/sprite.h"

namespace pemo {

/// What a ring needs of its cells: the slot that each stands on.
class RingCell : public Node {
 public:
  RingCell(Stage& stage, int index) : Node(stage), index_(index), originalIndex_(index) {}

  /// The slot that the cell stands on, or is moving to.
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }
  /// The slot to which a stop brings the cell back.
  int getOriginalIndex() const { return originalIndex_; }
  void setOriginalIndex(int index) { originalIndex_ = index; }
  /// Changes both by the same amount.
  void shiftTo(int index) { originalIndex_ += index - std::exchange(index_, index); }

 private:
  int index_;
  int originalIndex_;
};

/// The picture paths of a reel, by key. The blurred ones are optional, each of them.
template <class Key>
struct ReelPictures {
  using Paths = std::map<Key, std::string>;

  Paths picPaths;
  Paths blurPicPaths;

  Key randomKey(RandomSource& random) const {
    const int last = static_cast<int>(picPaths.size()) - 1;
    return std::next(picPaths.begin(), random.between(0, last))->first;
  }
};

/// A cell that shows the clear or the blurred picture of a key. A key without a picture fails with
/// "icon_key:" and leaves the cell as it was.
template <class Key>
class PictureCell : public RingCell {
 public:
  using Pictures = ReelPictures<Key>;

  PictureCell(Stage& stage, std::shared_ptr<const Pictures> pictures, Key key, int index)
      : RingCell(stage, index), pictures_(std::move(pictures)), ndIcon_(add<Sprite>()) {
    switchIcon(key);
  }

  Sprite& getNdIcon() const { return ndIcon_; }
  Key getIconKey() const { return iconKey_; }
  /// Leaves the picture as it is.
  void setIconKey(Key key) { iconKey_ = key; }
  bool isBlurred() const { return blurred_; }

  /// Shows another key, blurred if the cell was.
  void switchIcon(Key key) {
    load(key, blurred_ && hasBlur(key));
    iconKey_ = key;
  }

  /// A key without a blurred picture stays clear.
  void showBlurIcon(bool isShow) {
    const bool blurred = isShow && hasBlur(iconKey_);
    if (blurred != blurred_) load(iconKey_, blurred);
  }

 protected:
  bool hasBlur(Key key) const { return pictures_->blurPicPaths.contains(key); }

  void load(Key key, bool blurred) {
    const auto& paths = blurred ? pictures_->blurPicPaths : pictures_->picPaths;
    const auto path = paths.find(key);
    if (path == paths.end()) fail("icon_key:{}", nameOf(key));
    ndIcon_.setPicture(path->second);
    blurred_ = blurred;
  }

 private:
  static auto nameOf(Key key) {
    if constexpr (std::integral<Key>) {
      return key;
    } else {
      return key.name();
    }
  }

  std::shared_ptr<const Pictures> pictures_;
  Sprite& ndIcon_;
  Key iconKey_{};
  bool blurred_ = false;
};

}  // namespace pemo
