#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/reels/ui_game_col.h"

namespace pemo {

/// A slot board of column strips, in a panel that the owner sizes and clips. The columns start and
/// stop from left to right:
///
///     board.roll();
///     board.stopRoll(reply);  // Any time later; the callbacks tell the rest.
///
/// Columns and rows count from 1 at the bottom left, and so do position ids, row by row. A flat
/// list has one known symbol for each cell, in the board's `rowColType`; any other is refused. The
/// board must not be called once its panel is gone.
class UIGameRoll {
 public:
  using Symbols = std::span<const int>;
  using CellCallback = UIGameCol::CellCallback;

  /// Shows `data` as `resetSymbolList` does.
  UIGameRoll(Node& panel, GameRollConfig cfg, RandomSource& random, Symbols data = {});
  UIGameRoll(const UIGameRoll&) = delete;
  UIGameRoll& operator=(const UIGameRoll&) = delete;
  ~UIGameRoll();

  void setStartRollScrollCallback(std::function<void()> callback) {
    onStart_ = std::move(callback);
  }
  /// It comes at a column's landing, before the bounce. `isStop` tells a quick drop.
  void setColScrollCompleteCallback(std::function<void(int col, bool isStop)> callback) {
    onColumn_ = std::move(callback);
  }
  /// It comes when the last column has come to rest.
  void setRollScrollCompleteCallback(std::function<void()> callback) {
    onEnd_ = std::move(callback);
  }

  /// Starts a spin, which goes on until it has a result. Ignored during a spin.
  void roll(bool isSpeedUp = false);
  /// Hands over the spin's result. A second one counts only with `bReset`.
  void stopRoll(Symbols data, bool isFree = false, bool bReset = false);
  template <class Record>
    requires requires(Record record) { record.symbol_list; }
  void stopRoll(const Record& data, bool isFree = false, bool bReset = false) {
    stopRoll(data.symbol_list, isFree, bReset);
  }
  /// Lands the columns without waiting for the end of their loops. It needs the result.
  void endRoll();
  bool IsRollScrollComplete() const { return isRollScrollComplete_; }
  bool isFree() const { return isFree_; }

  /// Stops one column: with a landing and a bounce, or with `isStop` by a quick drop that reports
  /// inside the call.
  void overRoll(const ResultLists& result, int col, bool isStop);
  /// Stops one column by a drop of `t` seconds.
  void endOverRoll(const ResultLists& result, int col, float t);

  /// Shows a board at rest. An empty list shows the symbol i all over column i.
  void resetSymbolList(Symbols data);
  ResultLists setResult(Symbols data) const;
  /// The visible rows of each column; nothing if there are no columns.
  std::optional<ResultLists> setFirstResult(ResultLists result) const;
  /// The lists of the last `stopRoll`. The columns share them until `resetSymbolList`.
  ResultLists& result() const { return *result_; }
  void printData(const ResultLists& data) const;

  UIGameCol& column(int col) const;
  ColRow getColRow(int posId) const;
  /// `row` counts from the top here, as it does in the server's lists.
  int getPosId(int col, int row) const { return (cfg_->rollRow - row) * cfg_->rollCol + col; }
  StripCell& findGridById(int pos) const;
  StripCell* getIcon(int col, int row) const { return column(col).getIcon(row); }
  /// Leaves the result lists as they are.
  void switchGridIcon(int pos, int index);
  void switchIcon(Sprite& node, int index) const { column(1).switchIcon(node, index); }

  // A cascade: remove the winners, append the new symbols to the result lists, and let them fall.

  void removeWinIcon(int pos, const CellCallback& delCallback = {});
  void removeWholeColIcon(int col, const CellCallback& delCallback = {});
  void replaceWinIcon(int pos, int replaceIcon, const CellCallback& callback = {});
  /// `fallCallback` comes once for every column.
  void fallDownAgain(const std::function<void(int col)>& fallCallback = {});

 private:
  /// The seconds that shape a spin.
  struct Times {
    float stagger;  ///< Between the starts of neighbouring columns.
    float slide;    ///< Of the wind-up and the settling, and between forced stops.
    float cell;     ///< For one cell to pass at full speed.
  };

  Times times() const;
  float windowSeconds() const { return times().cell * static_cast<float>(cfg_->rollRow); }
  void share(const std::shared_ptr<ResultLists>& result);
  void startColumn(int col);
  void nextStep(int col);
  void nextRoll(int col);
  void forceStop(int col);
  UIGameCol& beginStop(const ResultLists& result, int col);
  void bounce(int col);
  Action drop(UIGameCol& strip, float seconds) const;
  void colScrollComplete(int col, bool isStop);
  void colScrollDone(int col);
  void rollScrollComplete();

  std::shared_ptr<const GameRollConfig> cfg_;
  std::vector<Weak<UIGameCol>> colArr_;
  std::shared_ptr<ResultLists> result_ = std::make_shared<ResultLists>();
  std::optional<ResultLists> curResult_;
  std::function<void()> onStart_;
  std::function<void(int, bool)> onColumn_;
  std::function<void()> onEnd_;
  bool isFree_ = false;
  bool isScroll_ = false;
  bool isSpeedUp_ = false;
  bool isRollScrollComplete_ = false;
};

}  // namespace pemo
