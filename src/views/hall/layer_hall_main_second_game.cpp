/*
 * Shows the rooms of one game as a scrolling grid of cards and takes a tap on a card to its room.
 * updateUI() looks the game up, reads its rooms and builds the cards; a tap compares the player's
 * coins with the room's need, goes through the phone's turning for a portrait game, and then has
 * the RoomEntry part enter. setData() and onRoomClick() form a second path, which works on fixed
 * slots of the layout and shares only that last step.
 */
#include "base/num_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "games/game_mgr.h"
#include "services/config/tables.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "views/hall/coin_display.h"
#include "views/hall/room_entry.h"
#include "views/hall/screens.h"
#include "views/hall/scroll_arrows.h"

namespace pemo {
namespace {

using Rooms = std::vector<const RoomRow*>;

constexpr int kColumns = 3;
constexpr Vec2 kFirstPlace{176, 390};
constexpr Vec2 kPitch{366, 270};
constexpr int kGrowthPerFullRow = 150;
constexpr int kRoomsForArrows = 6;
constexpr std::size_t kFixedSlots = 6;

std::string baseBetText(const RoomRow& room) {
  constexpr std::int64_t kMyriad = 10'000;
  if (room.isExperienceRoom()) return "免费体验";
  if (room.min_bet < kMyriad) return fmt::format("底分: {}", room.min_bet);
  // From 10,000 up the bet is given in units of 万: 15,000 becomes 1.5万 and 20,000 becomes 2万,
  // since the `g` format drops trailing zeros.
  return fmt::format("底分: {:.14g}万", static_cast<double>(room.min_bet) / kMyriad);
}

/// The rooms of one game, as a grid of cards.
class LayerHallMainSecondGame final : public UIBase {
 public:
  LayerHallMainSecondGame(Context& context, hall::GameChoice game) : UIBase(context), game_(game) {}
  WidgetName getWidgetName() const override { return {"layer_hall_main_second_game"}; }

  void updateUI() override {
    node<Sprite>("titleImg")
        .setPicture(fmt::format("res/hall/second/game_icon_{}.png", game_.gameId));
    regEvent("Button_close", [this] { close(); });
    coins_.build();
    // A game that is not found gives null, and the grid then gets no cards.
    if (const SubGame* game = findSubGame(game_.gameType, game_.subGameType)) {
      showGames(context().tables.getSubGameByType(game->gameId));
    }
  }

  void viewExit() override {
    coins_.retire();
    entry_.retire();
  }

  /// Fills the layout's fixed slots, which are another way to show a few rooms.
  void setData(Rooms roomList) {
    roomList_ = std::move(roomList);
    // A shorter list hides the backgrounds of the slots left over; rooms past the sixth stay in
    // `roomList_` but get no slot.
    for (std::size_t i = 0; i < kFixedSlots; ++i) {
      if (i >= roomList_.size()) {
        node(fmt::format("plaza_room_bg{}", i)).hide();
        continue;
      }
      const Node& slot = node(fmt::format("room_{}", i)).show();
      slot.findNode<Label>("difenTxt0").setText(std::to_string(roomList_[i]->min_bet));
      slot.findNode<Label>("difenTxt_0").setText(NumEx::toOmit(roomList_[i]->need_chip, 0));
    }
  }

  /// Enters the room of a fixed slot, without a look at the player's coins.
  void onRoomClick(std::size_t index) { entry_.enter(game_, roomList_.at(index)->type_id); }

 private:
  void showGames(const Rooms& rooms) {
    auto& list = node<ScrollView>("sLists");
    const int count = static_cast<int>(rooms.size());
    // Integer division counts full rows only: 7 rooms give 7 / 3 * 150 = 300, and 2 rooms give 0.
    const auto extra = static_cast<float>(count / kColumns * kGrowthPerFullRow);
    list.setContentSize({list.size().width, list.size().height + extra});
    const auto placeOf = [extra](int index) {
      const Vec2 cell(index % kColumns, index / kColumns);
      // The extra height lifts the first row, and each further row goes 270 down from it. With 7
      // rooms, index 4 is column 1 of row 1 and lands at x 542, y 420.
      return kFirstPlace + Vec2{cell.x * kPitch.x, extra - cell.y * kPitch.y};
    };
    for (int i = 0; i < count; ++i) {
      list.content().addChild(makeCard(*rooms[i])).setTag(i + 1).setPosition(placeOf(i));
    }
    if (const int taken = count % kColumns; taken > 0) {
      // With 7 rooms one cell of the last row is taken, so the filler spans the other two, from
      // the place that index 7 would have.
      list.content().addChild(makeFiller(placeOf(count), kColumns - taken));
    }
    if (count >= kRoomsForArrows) {
      hall::addScrollArrows(list, node<Widget>("btn_up"), node<Widget>("btn_down"));
    }
  }

  std::unique_ptr<Button> makeCard(const RoomRow& room) {
    auto card = node("roomItem").cloneAs<Button>();
    card->setPicture(fmt::format("res/hall/second/new/room_bg{}.png", room.place()));
    card->findNode<Label>("txt_min_bet").setText(baseBetText(room));
    card->findNode<Label>("btm_txt_need_chip")
        .setText(NumEx::toOmit(room.need_chip, 0))
        .setVisible(!room.isExperienceRoom());
    // The handler keeps a reference to the row itself, not to the vector of pointers, so the row
    // must live as long as the card.
    card->onClick([this, &room] { onRoomTapped(room); });
    card->setName(fmt::format("room_{}", room.type_id)).show();
    return card;
  }

  /// An ornament over the free cells of the last row, from the one at `first`.
  std::unique_ptr<Node> makeFiller(Vec2 first, int cells) const {
    auto filler = node("rowFiller").clone();
    const Size cell = filler->size();
    // One cell's width plus a column pitch for each further cell: two cells of width 340 take 706.
    filler->setSize({cell.width + static_cast<float>(cells - 1) * kPitch.x, cell.height})
        .setPosition(first - Vec2{cell.width / 2, 0})
        .show();
    return filler;
  }

  void onRoomTapped(const RoomRow& room) {
    // Exactly the needed amount is enough. A player who has less gets the tip only if
    // offerRegistration() returns false.
    if (user().getRoleInfo().money < room.need_chip) {
      if (!entry_.offerRegistration()) tip("tips_coin_not_enough");
    } else if (GameMgr::isPortraitGame(game_.subGameType)) {
      entry_.afterTurningPhone([this, &room] { handleEnterGameRoom(room); });
    } else {
      handleEnterGameRoom(room);
    }
  }

  void handleEnterGameRoom(const RoomRow& room) {
    user().getUserData().isNeedAlert = true;
    entry_.enter(game_, room.type_id);
  }

  hall::GameChoice game_;
  Rooms roomList_;
  hall::CoinDisplay coins_{*this};
  hall::RoomEntry entry_{*this};
};

}  // namespace

void addLayerHallMainSecondGame(UI& ui) {
  const hall::GameChoice queen{.subGameType = ArcGameType::queen, .gameId = ArcGameType::queen};
  ui.add<LayerHallMainSecondGame, hall::GameChoice>("LayerHallMainSecondGame", queen);
}

}  // namespace pemo
