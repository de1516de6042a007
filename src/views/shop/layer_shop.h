#pragma once

#include <optional>
#include <string>
#include <vector>

#include "protocol/records/shop.h"
#include "ui/ui_base.h"
#include "views/shop/goods_cards.h"

namespace pemo {

class ScrollView;
namespace event {
struct iap_success;
struct iap_fail;
}  // namespace event

/// The answer of the pay site to a request for a payment link.
struct PayLink {
  static constexpr int kReady = 1;
  int code = 0;
  std::string message;
  struct {
    std::string payUrl;
  } data;
};

/// Coin packs, which the app does not sell itself, and the agents who do sell coins. While it is
/// open it also hands the phone's store purchases on to the server.
class LayerShop final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_shop"}; }

  void updateUI() override;
  void viewEnter() override;
  void viewExit() override;

  /// Adds agents to those with a card: all of a short list, or eight of a longer one drawn at
  /// random, then deals out the cards anew.
  void appendAgents(std::vector<agent_item2> agents);
  /// Sends the player to the pay page of a link, or says why there is none.
  void onPayLink(const PayLink& link);

 private:
  enum class Page { building, goods, agents };

  void onAgents(const notify_agent_list2& reply);
  void build();
  void buildAgentCards();
  std::vector<agent_item2> order();
  void fillAgent(Node& card, const agent_item2& agent);
  void showPage(Page page);
  void refresh();
  void onPurchased(const event::iap_success& purchase);
  void onPayReward(const notify_pay_reward& reply);
  void onPurchaseFailed(const event::iap_fail& failure);

  std::optional<GoodsCards> goods_;
  std::vector<agent_item2> kept_;   ///< As received, without repeated nicknames.
  std::vector<agent_item2> shown_;  ///< The agents that have a card, in its order.
  ScrollView* goodsView_ = nullptr;
  ScrollView* agentsView_ = nullptr;
  Page page_ = Page::building;
};

}  // namespace pemo
