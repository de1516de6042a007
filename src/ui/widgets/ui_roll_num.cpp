/*
 * Rolls a number by sliding strips of digit pictures, one strip for each place. UIRollNum splits
 * the value into digits, picks how many loops each strip makes and starts them together; each
 * strip then runs its own action sequence. A strip has a 9 at both ends, so after a loop it can
 * jump from the upper 9 to the lower one without a visible change.
 */
#include "ui/widgets/ui_roll_num.h"

#include <algorithm>

#include "base/math_ex.h"
#include "base/random_source.h"
#include "base/string_ex.h"
#include "engine/render/pictures.h"
#include "engine/stage.h"
#include "engine/widgets/sprite.h"

namespace pemo {
namespace {

constexpr int kTopDigit = 9;
constexpr int kPictureCount = 11;
constexpr float kLoopSecondsPerDigit = 0.06f;
constexpr float kFinalSecondsPerDigit = 3 * kLoopSecondsPerDigit;

int digitAt(std::int64_t value, int place) { return MathEx::getNumDigit(value, place).value_or(0); }

}  // namespace

UIRollNumCell::UIRollNumCell(Stage& stage, std::string formatPic, int init_num)
    : Node(stage), formatPic_(std::move(formatPic)) {
  // The picture of 0 gives the size for all digits. It must be known before the strip is built and
  // placed, as both steps use it.
  picSize_ = stage.pictures().get(getPicByNum(0)).size();
  setSize({picSize_.width, picSize_.height * kPictureCount});
  createImgNum();
  jumpToByNum(init_num);
}

void UIRollNumCell::createImgNum() {
  for (int row = 0; row < kPictureCount; ++row) {
    const int digit = row <= kTopDigit ? kTopDigit - row : kTopDigit;
    add<Sprite>(getPicByNum(digit))
        .setAnchor({0, 0})
        .setY(static_cast<float>(row) * picSize_.height);
  }
}

std::string UIRollNumCell::getPicByNum(int num) const {
  return StringEx::fill(formatPic_, std::array{std::to_string(num)});
}

// The lowest picture, 9, has y 0, and each digit below it is one picture further down: 7 gives -2
// heights, 0 gives -9.
float UIRollNumCell::getHeightByNum(int num) const {
  return static_cast<float>(num - kTopDigit) * picSize_.height;
}

void UIRollNumCell::jumpToByNum(int num) {
  cur_num_ = num;
  setPosition({0, getHeightByNum(num)});
}

// From 5, at -4 heights, the move of -6 ends at -10, where the upper 9 shows.
Action UIRollNumCell::createRollAction_1(int cur_num, std::function<void()> onFunc) const {
  const auto digits = static_cast<float>(cur_num);
  return act::sequence(
      {act::moveBy(digits * kLoopSecondsPerDigit, {0, -(digits + 1) * picSize_.height}),
       act::call(std::move(onFunc))});
}

Action UIRollNumCell::createRollAction_2(int obj_num, std::function<void()> onFunc) const {
  const float seconds = static_cast<float>(kTopDigit - obj_num) * kFinalSecondsPerDigit;
  return act::sequence({act::moveBy(seconds, {0, getHeightByNum(obj_num)}, ease::sineOut),
                        act::call(std::move(onFunc))});
}

void UIRollNumCell::runRoll(int obj_num, int loop_num, std::function<void()> onFunc) {
  stopAllActions();
  // A roll cut short can leave the strip between two digits, and the relative moves would carry
  // that offset along.
  jumpToByNum(cur_num_);
  const auto jumpBack = [this] { jumpToByNum(kTopDigit); };
  // The loop from the current digit counts as the first, so a loop_num of 4 adds three full ones.
  runAction(act::sequence({createRollAction_1(cur_num_, jumpBack),
                           act::repeat(createRollAction_1(kTopDigit, jumpBack), loop_num - 1),
                           createRollAction_2(obj_num, [=, this] { jumpToByNum(obj_num); }),
                           act::call(std::move(onFunc))}));
}

UIRollNum::UIRollNum(std::span<Node* const> nodeTb, const std::string& formatPic,
                     RandomSource& random, std::int64_t init_num)
    : random_(random) {
  const auto missing = std::ranges::find(nodeTb, nullptr);
  require(!nodeTb.empty() && missing == nodeTb.end(), "index:{}", missing - nodeTb.begin() + 1);
  for (int place = 1; Node * node : nodeTb) {
    cellTb_.push_back(&node->add<UIRollNumCell>(formatPic, digitAt(init_num, place++)));
  }
}

void UIRollNum::roll(std::int64_t obj_num, RandomType random_type, std::span<const int> loop_tb,
                     std::function<void()> onFunc) {
  const std::vector<int> loops = loopCounts(random_type, loop_tb);
  // max_element returns the first of equals: loops of 5, 8, 8 give onFunc to the second place.
  const auto longest = std::ranges::max_element(loops) - loops.begin();
  for (int i = 0; i < std::ssize(cellTb_); ++i) {
    cellTb_[i]->runRoll(digitAt(obj_num, i + 1), loops[i], i == longest ? onFunc : nullptr);
  }
}

std::vector<int> UIRollNum::loopCounts(RandomType type, std::span<const int> given) const {
  std::vector<int> loops;
  while (loops.size() < cellTb_.size()) {
    if (type == RandomType::fullyRandom) {
      loops.push_back(flooredLoop_ + random_.between(1, randomLoopMax_));
    } else if (type == RandomType::lowerFirst) {
      const int below = loops.empty() ? flooredLoop_ : loops.back();
      // Each place builds on the one below: with a floor of 3, draws of 2, 1 and 3 give 5, 6 and 9
      // loops.
      loops.push_back(below + random_.between(1, randomStepLoopMax_));
    } else {
      require(loops.size() < given.size(), "index:{}", loops.size() + 1);
      loops.push_back(given[loops.size()]);
    }
  }
  return loops;
}

UIRollNumCell& UIRollNum::getCellLayer(int digit) const {
  require(digit >= 1 && digit <= std::ssize(cellTb_), "digit:{}", digit);
  return *cellTb_[digit - 1];
}

}  // namespace pemo
