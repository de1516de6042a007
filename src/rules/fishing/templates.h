#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace pemo {
class Json;
}

/// The fishing game's tables, which refer to each other by id. Each is read from the file of its
/// name in "res/config/"; a malformed one throws an `Error` that names the place.
namespace pemo::fishing {

struct CannonRow {
  int id = 0;
  std::string cannon_pic;
  std::string bullet_pic;
  std::string fishing_net_pic;
};

struct FishRow {
  int id = 0;
  std::string name;
  std::string fish_pic;
  int diegold_num = 0;        ///< The coins that a caught fish shows.
  std::string fish_diesound;  ///< "0" for none.
  std::string circle_pic;     ///< A picture under the fish; "0" for none.
  int fish_award_times = 0;
};

/// A path along which fish swim, from off screen to off screen.
struct LineRow {
  int id = 0;
  std::string name;
  int line_type = 0;
  int line_segment_time = 0;  ///< Milliseconds from one point to the next.
  std::vector<Vec2> group_list;
  int total_time = 0;  ///< Milliseconds.
};

/// One fish of a group that enters together.
struct GroupRow {
  int id = 0;
  int group_id = 0;
  int group_type = 0;
  int fish_index = 0;
  std::vector<int> rand_fish_id_list;
  std::vector<int> rand_line_id_list;
  int line_node = 0;  ///< A point of the path, numbered from 1.
};

/// One stage of the scene.
struct MapRow {
  struct Entrance {
    int group_id = 0;
    int second = 0;

    bool operator==(const Entrance&) const = default;
  };

  int id = 0;
  int life_time = 0;  ///< Seconds.
  std::string map_background_pic;
  std::string map_background_music;
  std::vector<Entrance> group_list;
};

/// Rows by `id`.
template <class Row>
using Table = std::map<int, Row>;

Table<CannonRow> buyu_cannon_tplt(const Json& rows);
Table<FishRow> buyu_fish_item_tplt(const Json& rows);
Table<LineRow> buyu_fish_line_tplt(const Json& rows);
Table<GroupRow> buyu_fish_group_tplt(const Json& rows);
Table<MapRow> buyu_map_tplt(const Json& rows);

}  // namespace pemo::fishing
