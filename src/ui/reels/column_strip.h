#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/sprite.h"
#include "ui/reels/motion_track.h"

namespace pemo {

/// A cell of a column strip: a picture, and at most one animation that plays in its place.
class StripCell final : public Node {
 public:
  /// `foot` is the height at which the picture stands; without it, the picture is centred.
  StripCell(Stage& stage, int row, std::optional<float> foot);

  Sprite& iconImg() const { return iconImg_; }
  /// Shows a symbol: the picture, visible, opaque and at rest, and no animation.
  void showSymbol(int symbol, std::string_view path);
  /// Stops the picture's actions, and undoes its scaling and the cell's fading.
  void reset();

  /// Builds the animation, in place of the one before: `cell.addSkel<ClipPlayer>(file)`.
  template <class T, class... Args>
  T& addSkel(Args&&... args) {
    removeSkel();
    T& node = add<T>(std::forward<Args>(args)...);
    skel_ = node.setZOrder(iconImg_.zOrder());
    return node;
  }
  Node* skel() const { return skel_.get(); }
  void removeSkel();

  int index = 0;   ///< The symbol that it shows.
  int posId = 0;   ///< Its row; it changes only when the cell falls.
  float posY = 0;  ///< The height to which it last fell.

 private:
  Sprite& iconImg_;
  Weak<Node> skel_;
};

/// A reel column that spins as one node. It carries the result rows and bands of filler rows above
/// and below them, runs down in legs, and jumps back up unseen between them. A game derives its
/// column from it, and decides at the end of each motion what comes next:
///
///     column.play(column.slideTo(-3, firstLeg), [=] { nextStep(col); });
///     column.runLeg(-3, leg, [=] { nextStep(col); });
///     column.play(act::sequence({column.landing(-4, seconds), bounce}), done);
///
/// Rows and places count from 1 at the bottom of the window. The column rests at y = 0, and its
/// cells stand on x = 0, tagged with their row and at z minus their row.
class ColumnStrip : public Node {
 public:
  struct Shape {
    float windowHeight = 0;
    float rowHeight = 0;
    int windowRows = 0;  ///< The whole rows in the window.
    int resultRows = 0;  ///< The rows from 1 up that hold the result; at least `windowRows`.
    int lowestRow = 1;   ///< 0 or less for fillers below the window.
    int highestRow = 0;
    /// False: a cell lies in the middle of its row. True: on the row's lower edge, with its picture
    /// standing on it, so that a tall one reaches up.
    bool standsOnRow = false;
    /// Stands all pictures on one base line, as if each were this high.
    std::optional<float> fixedPictureHeight;
  };

  /// How the cells fall after a removal.
  struct Fall {
    /// The way of a cell to the height `y`. It is asked for as the cell sets off, with its new
    /// `posId` set.
    std::function<Action(StripCell& cell, float y)> way;
    /// Gives a cell that comes back in the symbol of its new place, before it sets off.
    std::function<void(StripCell& cell, int place)> refill;
  };

  /// Builds every cell, without pictures.
  ColumnStrip(Stage& stage, const Shape& shape);

  /// The x of column `col`, from 1, of `count` columns that share a window's width.
  static float columnX(float width, int col, int count);

  const Shape& shape() const { return shape_; }
  Vec2 getItemPosByRow(int row) const;
  /// The same height as a whole number, as falls use it.
  float getPosY(int place) const;

  /// The result cells, from the bottom up. It is short between a removal and its fall.
  const std::vector<StripCell*>& iconArr() const { return iconArr_; }
  /// The cells that were taken out and have not come back yet.
  const std::vector<StripCell*>& disIconArr() const { return disIconArr_; }
  /// The result cell at a place, which must exist.
  StripCell& icon(int place) const;
  /// The cell that was built on a row, which must exist. Fillers never leave theirs.
  StripCell& cellAt(int row) const;
  /// Gives the cells built on the rows `first` to `last` new pictures, and changes nothing else.
  void paintRows(int first, int last, const std::function<std::string(int row)>& pathOf);

  // Motion. Heights are in windows: at -3 the column stands three window heights below its rest.

  /// Replaces the column's motion. One that is played from `then` follows without a pause.
  void play(Action motion, std::function<void()> then = {});
  void stopMotion() { motion_.stop(); }
  /// Jumps to -1 and runs evenly to `windows`.
  void runLeg(float windows, float seconds, std::function<void()> then);
  Action jumpTo(float windows) const;
  Action slideTo(float windows, float seconds, Ease ease = {}) const;
  /// Runs on to `windows` and jumps to rest, which brings the result into the window.
  Action landing(float windows, float seconds) const;
  /// Slides to rest from one window above.
  Action dropIn(float seconds) const;

  // Cascades.

  /// Parks the result cell at a place above the window, unseen. Those above it move down one place
  /// in `iconArr`, but stay where they are.
  void takeOut(int place);
  /// Resets all result cells and lets them fall into the gaps. The parked ones follow in the next
  /// frame. False, and nothing happens, when no cell is missing.
  bool fall(Fall fall);

  bool over = false;  ///< For the column's owner: its stop has begun.

 private:
  float parkingY(int place) const;
  void fallTo(StripCell& cell, int place, const Fall& fall);
  void bringBack(const Fall& fall);

  Shape shape_;
  std::vector<StripCell*> rows_;
  std::vector<StripCell*> iconArr_;
  std::vector<StripCell*> disIconArr_;
  MotionTrack motion_{*this};
};

}  // namespace pemo
