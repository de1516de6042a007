#pragma once

#include <array>
#include <functional>

#include "protocol/records/fortune_tree.h"
#include "ui/screen_part.h"

namespace pemo::fortune_tree {

/// The tree page's three scratch cards. Each card that counts down has a timer of its own on the
/// page, so none outlives the page or runs into another.
class ScratchCards final : public ScreenPart {
 public:
  /// `onWater(prize, left)` plays a water prize into the page's stock, or with a prize of 0 only
  /// sets the stock.
  ScratchCards(UIBase& screen, std::function<void(int prize, int left)> onWater);

  enum State { WAIT_OPEN = 1, WAIT_COUNTDOWN, DONE_OPEN, DISABLE };

  struct Card {
    int state = DISABLE;
    int content = 0;  ///< Seconds to wait in `WAIT_COUNTDOWN`; the prize in `DONE_OPEN`.
  };
  using Cards = std::array<Card, 3>;

  static Cards formatScratchInfo(const guaguacard_record& record);
  /// Draws the three cards anew.
  void initScratch(const Cards& cards);
  /// Ends every card's countdown, as the page closes.
  void stopCountdowns();

 private:
  void drawFace(int card);
  void countdown(int card, Node& face);
  void open(int card);
  void askForCards();
  void onCards(const notify_dragon_fortune_info& info);
  void onOpened(const notify_dragon_fortune_open_guaguacard& reply);
  void scratched(const notify_dragon_fortune_open_guaguacard& reply, int prize);
  Node& button(int card) const;

  std::function<void(int, int)> onWater_;
  Cards cards_;
  int scratchId_ = 0;           ///< The card whose opening waits for its reply.
  bool askedForCards_ = false;  ///< Since the line took an opening, or its reply.
};

}  // namespace pemo::fortune_tree
