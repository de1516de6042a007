#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/node.h"

namespace pemo {

class RandomSource;

/// One place of a rolling number: a strip of the pictures 9, 0, 1, ... 9 from the top down. It
/// moves so that its digit fills the band of one picture's height above its parent's origin.
class UIRollNumCell final : public Node {
 public:
  /// `formatPic` is a picture path in which "%d" takes the digit.
  UIRollNumCell(Stage& stage, std::string formatPic, int init_num = 0);

  /// While it rolls: the first digit until the first loop ends, and then 9.
  int getCurNum() const { return cur_num_; }
  std::string getPicByNum(int num) const;
  /// The y at which the strip shows a digit.
  float getHeightByNum(int num) const;
  void jumpToByNum(int num);

  /// One loop, from `cur_num` down to the upper 9.
  Action createRollAction_1(int cur_num, std::function<void()> onFunc = {}) const;
  /// The final run, from the lower 9 down to `obj_num`.
  Action createRollAction_2(int obj_num, std::function<void()> onFunc = {}) const;
  /// At least one loop and the final run. It replaces a roll that is under way.
  void runRoll(int obj_num, int loop_num, std::function<void()> onFunc = {});

 private:
  void createImgNum();

  std::string formatPic_;
  Size picSize_;
  int cur_num_ = 0;
};

/// A whole number in picture digits that rolls to a new value like a counter. Digits beyond its
/// places are not shown. It is only a handle: the strips belong to their nodes and roll on without
/// it, and it must not be called once those are gone.
class UIRollNum {
 public:
  /// How many loops each place makes.
  enum class RandomType { fullyRandom = 1, lowerFirst = 2, given = 3 };

  /// `nodeTb` has a node for each place, units first, which should clip to one digit.
  UIRollNum(std::span<Node* const> nodeTb, const std::string& formatPic, RandomSource& random,
            std::int64_t init_num = 0);

  /// `loop_tb` is for `RandomType::given`, units first. `onFunc` comes when the place with the most
  /// loops has stopped, the lowest of them if there are several.
  void roll(std::int64_t obj_num, RandomType random_type = RandomType::fullyRandom,
            std::span<const int> loop_tb = {}, std::function<void()> onFunc = {});

  /// The loops that every place makes before the random ones.
  void setFlooredLoop(int num) { flooredLoop_ = num; }
  /// The most loops that a place makes more than the one below, with `lowerFirst`.
  void setRandomStepLoopMax(int num) { randomStepLoopMax_ = num; }
  /// The most random loops, with `fullyRandom`.
  void setRandomLoopMax(int num) { randomLoopMax_ = num; }

  /// The strip of a place; 1 is the units.
  UIRollNumCell& getCellLayer(int digit) const;

 private:
  std::vector<int> loopCounts(RandomType type, std::span<const int> given) const;

  RandomSource& random_;
  std::vector<UIRollNumCell*> cellTb_;
  int flooredLoop_ = 3;
  int randomStepLoopMax_ = 3;
  int randomLoopMax_ = 8;
};

}  // namespace pemo
