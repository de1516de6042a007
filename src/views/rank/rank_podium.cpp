/*
 * Fills a rank board from a row list whose order is taken as the ranking, so index 0 is place 1.
 * The top panels get each row's name, id, wealth and head plus a touch handler, while the player's
 * line joins the session's role data with a search of the same list. Nodes are looked up by name
 * on each call.
 */
#include "views/rank/rank_podium.h"

#include <algorithm>

#include "engine/widgets/label.h"
#include "services/config/tables.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/screen_arguments.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/head_picture.h"
#include "views/rank/rank_rules.h"

namespace pemo {
namespace {

constexpr int kPodiumPlaces = 3;
constexpr float kOwnHeadScale = 0.48f;

}  // namespace

void RankPodium::showTopThree(const std::vector<rank_item>& rows) {
  for (int place = 1; place <= kPodiumPlaces; ++place) {
    auto& panel = board_.findNode<Widget>(fmt::format("Panel_{}", place));
    const bool taken = static_cast<std::size_t>(place) <= rows.size();
    // Set both ways, so a list that shrinks from three rows to two hides the third panel again.
    panel.setVisible(taken);
    if (!taken) continue;
    const rank_item& row = rows[static_cast<std::size_t>(place) - 1];
    const auto label = [&panel, place](std::string_view name) -> Label& {
      return panel.findNode<Label>(fmt::format("{}{}", name, place));
    };
    label("Text_cell_name").setText(context().tables.shield(row.nickname).text);
    label("Text_cell_id").setText(fmt::format("ID:{}", row.role_id));
    label("Text_cell_wealth").setText(RankRules::wealthText(row.money));
    setHeadPicture(panel.findNode(fmt::format("Image_cell_head{}", place)), row.head_icon);
    // The card is built now and held by the handler, which needs `rows` no longer but does need
    // this object at the time of the touch.
    screen_.regEvent(panel, [this, card = RankRules::cardOf(row)] {
      ui().pushOnTopLayer("LayerPlayerOtherInfo", uiac::ac1, card);
    });
  }
}

void RankPodium::showOwnLine(const std::vector<rank_item>& rows) {
  Node& line = board_.findNode("Panel_4");
  const notify_roleinfo_msg& own = user().getRoleInfo();
  Node& head = line.findNode("Image_self_head");
  // Clears the head of an earlier call, which would otherwise stay under the new one.
  head.removeAllChildren();
  head.addChild(CommonFunc::createHeadIcon(head.stage(), own.head_photo)).setScale(kOwnHeadScale);
  line.findNode<Label>("Text_self_name").setText(context().tables.shield(own.nickname).text);
  // The exact coins, without the floor that `wealthText` puts under the podium's figures.
  line.findNode<Label>("Text_cell_wealthme").setText(std::to_string(own.money));

  const auto found = std::ranges::find(rows, own.id, &rank_item::role_id);
  const bool placed = user().isAgent() && found != rows.end();
  line.findNode("Image_no_rank").setVisible(!placed);
  auto& place = line.findNode<Label>("Text_self_ranking");
  place.setVisible(placed);
  // The distance from the start counts from 0: a match at index 4 is place 5.
  if (placed) place.setText(std::to_string(found - rows.begin() + 1));
}

}  // namespace pemo
