#include "views/activity/fortune_tree/scratch_cards.h"

#include <fmt/format.h>

#include "engine/action.h"
#include "engine/clips/clip_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "services/audio/audio_mgr.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "ui/day_countdown.h"
#include "views/activity/fortune_tree/tree.h"

namespace pemo::fortune_tree {
namespace {

constexpr int kCardZ = 20;
constexpr Vec2 kFaceOffset{-150, -45};
constexpr Vec2 kScratchOffset{2, 1};
constexpr std::array kHandY{35.f, -65.f, -160.f};
constexpr float kHandX = -123;
constexpr float kHandSlide = 255;
constexpr int kDone = 1;
constexpr int kNotYet = 3;

std::string timerOf(int card) { return fmt::format("scratch{}", card); }

/// Whole days are counted but not shown: a day and an hour reads 01:00:00.
std::string clockText(const DayCountdown& left) {
  return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

}  // namespace

ScratchCards::ScratchCards(UIBase& screen, std::function<void(int, int)> onWater)
    : ScreenPart(screen), onWater_(std::move(onWater)) {
  for (int card = 1; card <= std::ssize(cards_); ++card) {
    screen.regEvent(button(card).as<Widget>(), [this, card] { open(card); });
  }
  node("img_hand_scratch").setZOrder(kCardZ + 10);
  context().events.regEvent<event::reconnect_success>(this, &ScratchCards::askForCards);
}

ScratchCards::Cards ScratchCards::formatScratchInfo(const guaguacard_record& record) {
  return {Card{record.card1state, record.card1content},
          Card{record.card2state, record.card2content},
          Card{record.card3state, record.card3content}};
}

Node& ScratchCards::button(int card) const { return node(fmt::format("btn_scratch{}", card)); }

void ScratchCards::stopCountdowns() {
  for (int card = 1; card <= std::ssize(cards_); ++card) screen_.stopTimer(timerOf(card));
}

void ScratchCards::initScratch(const Cards& cards) {
  cards_ = cards;
  Node& hand = node("img_hand_scratch");
  hand.stopAllActions();
  hand.hide();
  stopCountdowns();
  for (int card = 1; card <= std::ssize(cards_); ++card) {
    const bool waits = cards_[card - 1].state == WAIT_OPEN;
    button(card).setZOrder(kCardZ).as<Widget>().setTouchable(waits);
    drawFace(card);
    if (!waits) continue;
    const Vec2 start{kHandX, kHandY[card - 1]};
    hand.stopAllActions();
    hand.show().setPosition(start);
    hand.runAction(act::repeatForever(
        act::sequence({act::moveBy(1, {kHandSlide, 0}), act::moveTo(0.01f, start)})));
  }
}

void ScratchCards::drawFace(int card) {
  const Card& shown = cards_[card - 1];
  std::string_view face = "scratch_cover";
  const Kind prize = shown.state == DONE_OPEN ? prizeKind(shown.content) : Kind::none;
  if (shown.state == WAIT_OPEN) face = "scratch_waitopen";
  if (shown.state == WAIT_COUNTDOWN) face = "scratch_countdown";
  if (prize == Kind::water) face = "scratch_prize_water";
  if (prize == Kind::coin) face = "scratch_prize_coin";

  Node& panel = node("Node_panel_scratch");
  const std::string name = fmt::format("content_node{}", card);
  if (Node* old = panel.childByName(name)) old->removeFromParent();
  Node& drawn = panel.addChild(node(face).clone());
  drawn.setName(name).setPosition(button(card).position() + kFaceOffset).show();

  if (prize == Kind::water) {
    drawn.findNode<Label>("sctatch_water_num").setText(std::to_string(shown.content));
  } else if (prize == Kind::coin) {
    drawn.findNode<Label>("scratch_coin_num").setText(std::to_string(shown.content));
  } else if (shown.state == DONE_OPEN) {
    // A prize that this client cannot name: the player is sent to the service desk.
    drawn.findNode<Label>("scratch_cover_note").setText("请联系客服！").show();
  } else if (shown.state == WAIT_COUNTDOWN) {
    countdown(card, drawn);
  }
}

void ScratchCards::countdown(int card, Node& face) {
  Label& text = face.findNode<Label>("Txt_scratch");
  auto left = DayCountdown::of(cards_[card - 1].content);
  text.setText(clockText(left));
  screen_.startTimer(timerOf(card), 1, [this, card, left, &text]() mutable {
    // A reply has since changed the card; the redraw that shows it starts what it needs.
    if (cards_[card - 1].state != WAIT_COUNTDOWN) return Tick::stop;
    left.tick();
    if (!left.isOver()) {
      text.setText(clockText(left));
      cards_[card - 1].content -= 1;  // So that a redraw goes on from here.
      return Tick::again;
    }
    Cards cards = cards_;
    cards[card - 1] = {WAIT_OPEN, 0};
    initScratch(cards);
    return Tick::stop;
  });
}

void ScratchCards::open(int card) {
  if (scratchId_ != 0) return;  // One opening at a time.
  scratchId_ = card;
  net().sendSyn(req_dragon_fortune_open_guaguacard{.cardid = card}, this, &ScratchCards::onOpened,
                Busy::yes);
}

/// An opening that the line took gets no reply, though the server may have scratched the card:
/// the cards are drawn as the server has them, and until then none is opened.
void ScratchCards::askForCards() {
  if (scratchId_ == 0 || askedForCards_) return;
  askedForCards_ = true;
  net().sendSyn(req_dragon_fortune_info{}, this, &ScratchCards::onCards, Busy::yes,
                IfLost::askAgain);
}

void ScratchCards::onCards(const notify_dragon_fortune_info& info) {
  if (!std::exchange(askedForCards_, false)) return;  // Another's, such as the page's own.
  scratchId_ = 0;
  initScratch(formatScratchInfo(info.card_record));
  onWater_(0, info.left_water_count);
}

void ScratchCards::onOpened(const notify_dragon_fortune_open_guaguacard& reply) {
  const int card = std::exchange(scratchId_, 0);
  if (card < 1 || card > std::ssize(cards_)) return;  // Not one that this page asked for.
  if (reply.result != kDone) {
    return screen_.toastText(reply.result == kNotYet ? "刮奖时间未到，请稍后再试！"
                                                     : "刮奖失败，请稍后再试！");
  }
  // Opened: from this frame on, not only once the scratching has started to show.
  button(card).as<Widget>().setTouchable(false);
  // The list as it now stands, for whatever redraws it next: another card's scratching that ends
  // meanwhile must not bring back a card of an older list.
  cards_ = formatScratchInfo(reply.card_state);
  const int prize = cards_[card - 1].content;
  cards_[card - 1].state = DONE_OPEN;

  Node& panel = node("Node_panel_scratch");
  auto& scratch =
      panel.addChild(panel.make<ClipPlayer>(fmt::format("{}scratch_anim.json", kClips)), kCardZ);
  scratch.setPosition(button(card).position() + kScratchOffset);
  screen_.audio().playEffect(fmt::format("{}scratch", kFolder));
  scratch.on(ClipEvent::Kind::start, [this, card, prize](const ClipEvent&) {
    node("img_hand_scratch").stopAllActions();
    node("img_hand_scratch").hide();
    if (Node* face = node("Node_panel_scratch").childByName(fmt::format("content_node{}", card))) {
      if (Node* cover = face->getNode("scratch_wait_cover")) cover->hide();
    }
    cards_[card - 1] = {DONE_OPEN, prize};
    button(card).as<Widget>().setTouchable(false);
    drawFace(card);
  });
  scratch.play("scratch_anim", [this, &scratch, reply, prize] {
    scratch.after(0, [this, &scratch, reply, prize] {
      initScratch(cards_);
      scratched(reply, prize);
      scratch.after(0.05f, [&scratch] { scratch.removeFromParent(); });
    });
  });
}

void ScratchCards::scratched(const notify_dragon_fortune_open_guaguacard& reply, int prize) {
  switch (prizeKind(prize)) {
    case Kind::water:
      screen_.toastText(fmt::format("恭喜您成功获得{}G水滴！", prize));
      onWater_(prize, reply.left_water_count);
      break;
    case Kind::coin:
      screen_.toastText(fmt::format("恭喜您成功获得{}金币，请查收邮件！", prize));
      screen_.audio().playEffect("res/hall/activity/reward");
      onWater_(0, reply.left_water_count);
      break;
    default:
      onWater_(0, reply.left_water_count);
      break;
  }
}

}  // namespace pemo::fortune_tree
