#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/records/fortune_tree.h"

namespace pemo {

class Button;
class UserData;

namespace fortune_tree {

inline constexpr std::string_view kFolder = "res/hall/huodong/fortunetree/";
inline constexpr std::string_view kClips = "res/hall/huodong/fortunetree/skel/";
inline constexpr std::string_view kMainLayer = "layer_fortunetree_main";

inline constexpr int kWaterCell =
    100;  ///< One watering; also what a fertilising weighs in the bar.
inline constexpr int kTopLevel = 6;

/// What the pages tell apart in their animations and prizes.
enum class Kind { none, water, fertilizer, coin };

/// The alert's kinds, which the server also sends as `invite_reward_type`.
enum FertilizerGetFrom { TASK_INVITE_ONE = 1, TASK_TOPUP, TASK_ONE_AND_TOPUP, TASK_INVITE_TWO };

/// What opens the alert: its kind, the friend to name and the task that it belongs to.
struct AlertData {
  int type = 0;
  std::string name;
  int task_id = 0;  ///< 2 from the fertiliser tasks, else 0.
};

/// The tree as the page draws it.
struct TreeState {
  std::int64_t cur_water_count = 0;
  std::int64_t cur_fertilizer_count = 0;
  std::int64_t total_water_count = 0;
  std::int64_t total_fertilizer_count = 0;
  int level = 0;  ///< 0 to 6, whatever the server says.
  int level_reward = 0;
  std::int64_t left_water_count = 0;  ///< Never below 0.
  std::int64_t left_fertilizer_count = 0;
};

/// The six steps, from level 0 up, held for the session. Until the server sends its own they are
/// the ones that the event was launched with. Each page keeps a copy of its own: a session that
/// ends under an open page empties the record while the page still draws.
class Levels {
 public:
  explicit Levels(UserData& user);

  /// Replaces the steps that the server sent, by position; a seventh and beyond are ignored.
  void take(const std::vector<tree_upgrade_record>& rows);
  /// Step n leads from level n - 1 to level n, and pays its reward on arrival; n is held to 1-6.
  const tree_upgrade_record& row(int n) const;
  /// The step that the tree at `level` is working on.
  const tree_upgrade_record& next(int level) const { return row(level + 1); }

  /// The state from either reply, with the step that follows its level.
  TreeState state(int level, std::int64_t watered, std::int64_t fertilised, int reward,
                  std::int64_t water, std::int64_t fertilizer) const;

 private:
  UserData& user_;
  std::array<tree_upgrade_record, kTopLevel> rows_;
};

/// Waterings still needed, never below 0.
std::int64_t wateringsLeft(const TreeState& tree);
/// Fertilisings still needed, never below 0.
std::int64_t fertilisingsLeft(const TreeState& tree);
/// The level bar, 0 to 100: each fertilising done weighs as one watering on both sides.
float barPercent(const TreeState& tree, int rowFertilizer);
/// Drops of water in hundreds, with a fraction only when there is one: "88.5".
std::string inHundreds(std::int64_t drops);

/// What a scratched card holds.
Kind prizeKind(int content);

/// A task's button: 1 claims, 2 goes to do it, 3 is done and takes no touches.
void setTaskButton(Button& button, int state);

}  // namespace fortune_tree
}  // namespace pemo
