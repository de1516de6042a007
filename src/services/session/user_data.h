#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "protocol/records/christmas.h"
#include "protocol/records/fortune_tree.h"
#include "protocol/records/mail.h"
#include "protocol/records/rank.h"
#include "protocol/records/role.h"
#include "protocol/records/shop.h"
#include "protocol/records/task.h"
#include "protocol/records/welfare.h"
#include "services/session/user_data_mgr.h"

namespace pemo {

struct nodify_login;

/// What the client knows of the signed-in player. A logout starts a fresh one.
struct SessionRecord {
  struct CustomerStatus {
    int code = 0;
    int status = 0;
    int times = 0;
  };

  // The account.
  std::string user_id;
  std::string token;
  LoginType account_type = LoginType::normal;
  std::string account;        ///< Empty while nobody is signed in.
  bool bCheckProVer = false;  ///< The version check has been sent, so a reconnect may start.
  int newguidestate = 0;      ///< 1 once the guide is done.
  std::int64_t def_time = 0;  ///< The server's clock minus the device's, in seconds.
  notify_roleinfo_msg roleInfo;

  // The bank.
  bool is_default_bankpwd = false;
  bool hasEnterPassword = false;
  std::string bank_pwd;  ///< Sent again after a reconnect.

  // The hall's services.
  std::vector<email> emails;  ///< Newest first.
  std::vector<std::string> email_readed;
  std::set<std::string> claimingEmails;  ///< Mails whose claim is unanswered.
  std::vector<task_msg> tasks;
  notify_rank_list rank;
  std::optional<notify_sign_in_list> daySign;
  std::optional<notify_agent_list2> weixins;  ///< None until the shop has asked.
  int wx_take_times = 0;
  std::optional<CustomerStatus> customerStatus;

  // The hall's configuration and activities.
  bool isGetHttpNotice = false;
  bool rankStatus = false;
  int show_rank = 0;
  bool isShowQueenCome = false;
  bool znhl_status = false;
  std::int64_t znhl_starttime = -1;
  std::int64_t znhl_endtime = -1;
  notify_christmas_reward christmasReward;
  /// The fortune tree's steps from level 0 up, as its latest info sent them; empty before.
  std::vector<tree_upgrade_record> treeLevels;
  /// The fortune tree's water tasks that were once shown with a range of amounts.
  std::set<int> rangedWaterTasks;

  // Games.
  bool isNeedAlert = false;                  ///< Leaving the room asks first.
  std::int64_t tiyanfangMoney = 10'000'000;  ///< The play money of an experience room.
  bool isMJTwoSpeedUp = false;
  bool isFirstRollInFreeGame = false;
  bool isStartShowGoldnMahjong = false;

  // The challenge card.
  bool isFromGifCardEnterGame = false;
  std::int64_t gifCardAmount = 0;
  std::int64_t gifCardAmount_show = 0;  ///< The balance while a game is played on the card.
  std::int64_t gifCardMixBet = 0;
  bool isGetNewCard = false;
  std::string queenCardFinishAlert;
};

/// The session record, and what outlasts it.
class UserData {
 public:
  struct Credentials {
    std::string username;
    std::string password;
  };

  explicit UserData(const std::filesystem::path& writableDir) : accounts_(writableDir) {}

  SessionRecord& getUserData() { return record_; }
  const SessionRecord& getUserData() const { return record_; }
  UserDataMgr& accounts() { return accounts_; }

  const notify_roleinfo_msg& getRoleInfo() const { return record_.roleInfo; }
  std::uint64_t getRoleID() const { return record_.roleInfo.id; }
  bool getIsRecvRoleInfoUpdate() const { return getRoleID() != 0; }
  int getAgentLevel() const { return record_.roleInfo.agent_level; }
  bool isAgent() const { return getAgentLevel() != 0; }
  bool isMobileRegist() const { return !record_.roleInfo.mobile.empty(); }
  bool hasBankPassword() const {
    return record_.roleInfo.password_state == bank_password_state::is_set;
  }
  std::int64_t getRechargeAmount() const { return record_.roleInfo.recharge_amount; }

  /// The carried coins, or the challenge card's while a game is played on one.
  std::int64_t getMoney() const;
  /// Throws for an amount that the role info cannot hold.
  void setMoney(std::int64_t money);

  /// Stores an accepted login, made with `tmp`, and writes its account file.
  void saveUserData(const nodify_login& reply, int appChannelID);
  /// Gives the signed-in account a new name and password; a guest's becomes a normal one. The guest
  /// file is cleared only once the new one is written.
  void upgradeAccount(const Credentials& credentials, int appChannelID);
  /// Clears the account file of the signed-in account's type.
  void removeUserData() { accounts_.clearUserData(record_.account_type); }
  void purge() { record_ = {}; }

  std::optional<std::string> outer_net_ip;
  Credentials tmp;              ///< Of the latest login attempt.
  std::int64_t FLLM_MONEY = 0;  ///< A top-up red packet that came during a game.
  /// When lists that the server refreshes by the quarter hour were last asked for, in seconds of
  /// `Time::getNow`; 0 for never. They outlast logins.
  struct ListRequests {
    std::int64_t rank = 0;
    std::array<std::int64_t, 2> betRank{};  ///< The current period, then the previous one.
    std::int64_t agents = 0;
  } listRequests;
  bool is_show_alert = false;  ///< The hall's latest configuration had a notice, which is the next.
  std::string alert_content;

 private:
  bool writeAccount(const Credentials& credentials, std::string tokenid, int appChannelID);

  SessionRecord record_;
  UserDataMgr accounts_;
};

}  // namespace pemo
