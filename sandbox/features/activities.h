#pragma once

#include <deque>

#include "protocol/records/blind_box.h"
#include "protocol/records/prize_wheel.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The timed events: the prize wheel and the surprise blind box. Both run from three days ago to
/// four days ahead, but only open once `openAll` says so, so that other tests meet a quiet hall.
class Activities final : public Feature {
 public:
  explicit Activities(Sandbox& sandbox);

  /// Opens every timed activity of this feature.
  void openAll();
  bool isOpen() const { return open_; }

  /// The wheel's prize of each segment, 1 to 10.
  static std::int64_t wheelPrize(int item);
  /// Hands the account a blind box, and tells it if it is online.
  void giveBox(Account& account);
  /// A friend whom the account invited has registered: one spin more today, up to the day's limit.
  void earnSpin(Account& account);

  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

 private:
  stime start() const;
  stime end() const;

  notify_zhuanpan_info2 wheelInfo() const;
  void spin(Connection& client, const req_zhuanpan_start&);

  notify_manghe_info boxInfo(const Account& account) const;
  void claimBox(Connection& client, const req_manghe_getreward&);

  bool open_ = false;
  std::deque<zhuanpan_record> wheelWinners_;
  std::deque<manghe_record> boxWinners_;
  double nextBoxWinner_ = 0;
};

}  // namespace pemo::sandbox
