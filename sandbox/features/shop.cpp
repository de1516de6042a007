/*
 * Answers requests for the agent list and pays coins for store receipts. A receipt joins a product
 * code and a transaction; payReward splits it again, looks the code up in shop_tplt and pays
 * through Rooms. Paid receipts are remembered for the life of the Shop object, so each pays once.
 */
#include "sandbox/features/shop.h"

#include <algorithm>

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

// The receipt is cut at the first separator, so a product code must not contain it, while a
// transaction may.
constexpr char kReceiptSeparator = '|';

// clang-format off
const std::vector<agent_item2> kAgents{
    {23'666, "1001", "金牌代理小米", 868000000, "官方认证，秒到账", "pemo_vip01", sex::man, "23666000"},
    {31'020, "2001", "诚信小铺", 126500000, "24小时在线，欢迎咨询", "chengxin-xp", sex::woman, "31020310"},
    {31'021, "1003", "金币批发", 350000000, "量大从优", "jinbi_pifa", sex::man, "QQ：4008-1234"},
    {31'022, "2005", "阿香的店", 88800000, "undefined", "axiang_store", sex::woman, "66886688"},
    {31'023, "1006", "老王充值", 45600000, "老王出品，必属精品", "", sex::man, "76543210"},
    {31'024, "2002", "甜甜小店", 23300000, "", "tiantian-dc", sex::woman, ""},
    {31'025, "1008", "极速到账", 512000000, "三分钟到账", "jisu_daozhang", sex::man, "11235813"},
    {31'026, "2007", "星月商行", 66600000, "星月相伴", "undefined", sex::woman, "undefined"},
    {31'027, "1002", "诚信小铺", 1200000, "同名小号，已停用", "chengxin-old", sex::man, "31020311"},
    {31'028, "1005", "福星高照", 99900000, "福到运到", "fuxing_gz", sex::man, "88886666"},
};
// clang-format on

}  // namespace

Shop::Shop(Sandbox& sandbox) : Feature(sandbox), agents{kAgents} {
  // The member is read at each request, so a changed list goes out with the next reply.
  sandbox.server.on<req_agent_list2>(
      [this](Connection& client, const auto&) { client.send(agents); });
  sandbox.server.on(this, &Shop::payReward);
}

std::string Shop::receiptOf(std::string_view productCode, std::string_view transaction) {
  return fmt::format("{}{}{}", productCode, kReceiptSeparator, transaction);
}

void Shop::payReward(Connection& client, const req_pay_reward& request) {
  const std::string_view receipt = request.order_no;
  const std::size_t cut = receipt.find(kReceiptSeparator);
  const std::string_view code = receipt.substr(0, cut);
  const auto goods = std::ranges::find(sandbox_.tables.shop_tplt, code,
                                       [](const auto& row) { return row.second.code; });
  // A receipt needs a separator, something after it, a known code and no earlier payment. "abc|"
  // fails because cut + 1 equals its size.
  const bool valid = cut != receipt.npos && cut + 1 < receipt.size() &&
                     goods != sandbox_.tables.shop_tplt.end() &&
                     !paidTransactions_.contains(request.order_no);
  std::int64_t coins = 0;
  if (valid) {
    // Only awards of type 1 count as coins; the others add nothing to the sum.
    for (const auto& award : goods->second.reward) coins += award.type == 1 ? award.amount : 0;
  }
  // Only an invalid receipt is reported here, since pay writes its own line when it fails.
  if (!valid) sandbox_.refused(client.player(), "a purchase", "its receipt is unknown or used");
  if (!valid || !sandbox_.feature<Rooms>().pay(client.player(), coins, "a purchase")) {
    return client.send(notify_pay_reward{.result = common_result::common_failed});
  }
  // Recorded only after the payment, so that a receipt whose coins could not be paid can be sent
  // again.
  paidTransactions_.insert(request.order_no);
  client.send(notify_pay_reward{.result = common_result::common_success});
}

}  // namespace pemo::sandbox
