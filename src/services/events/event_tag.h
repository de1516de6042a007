#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"

namespace pemo {

/// The ids of local events.
enum class EVENT_TAG {
  // The `message_id` of the web service's replies, which fixes these values.
  reg_account = 1,
  login_account = 2,
  reg_account_guest = 3,
  guest_account_upgrade = 4,
  find_password = 5,
  account_check = 7,
  get_new_version = 8,
  reset_password = 9,
  get_send_create_user_sms_code = 10,
  create_v2 = 11,
  get_pay_url = 12,
  get_exchange = 15,
  get_agent_lock_bankmoney = 16,
  confirm_agent_level1_transfer = 17,
  set_channel = 18,
  set_complain = 19,
  get_chat_state = 1000,
  get_config = 10010,

  // Raised by the client itself.
  update_error = 10,
  update_tips = 11,
  enter_hall = 50,
  hall_to_game_room = 51,
  hall_role_ionfo = 52,
  guest_account_upgrade_success = 53,
  hall_coin_update = 54,
  phone_bind = 55,
  notify_increase_water = 60,
  notify_increase_fertilizer = 61,
  notify_refresh_tree_dot = 62,
  exit_by_game = 100,
  reconnect_success = 101,
  net_close = 102,
  connect_event = 103,
  iap_success = 105,
  iap_fail = 106,
  sys_broadcast_msg = 107,
  weixin_auth_resp = 108,
  weixin_shared = 109,
  long_time_none_handle = 110,
  long_time_none_handle_call = 111,
  ENTRY_BACK = 502,
  ENTRY_FORE = 503,
  net_error = 504,
  notify_get_manghe = 653,
  email_update_list_tag = 1001,
  bank_update_info = 1002,
  task_update = 1003,
  task_weixin = 1004,
  task_phone = 1005,
  getGameConfig = 10000,
  load_ip = 10001,
  goGameEventy = 20000,
  getIpSuccess = 30001,
  testIpSpeedSuccess = 30002,
  ASSETS_PROCESS = 40000,
  ASSETS_SUCESS = 40001,
  ASSETS_FAIL = 40002,
};

/// One type for each event, holding its arguments. Those that carry protocol records are in
/// record_events.h.
namespace event {

/// An event without arguments.
template <EVENT_TAG Tag>
struct Signal {
  static constexpr EVENT_TAG kTag = Tag;
};

/// A JSON reply of the web service.
template <EVENT_TAG Tag>
struct WebReply {
  static constexpr EVENT_TAG kTag = Tag;
  int code = 0;
  std::string message;
  Json body;
};

using reg_account = WebReply<EVENT_TAG::reg_account>;
using reg_account_guest = WebReply<EVENT_TAG::reg_account_guest>;
using guest_account_upgrade = WebReply<EVENT_TAG::guest_account_upgrade>;
using find_password = WebReply<EVENT_TAG::find_password>;
using account_check = WebReply<EVENT_TAG::account_check>;
using get_new_version = WebReply<EVENT_TAG::get_new_version>;
using reset_password = WebReply<EVENT_TAG::reset_password>;
using get_send_create_user_sms_code = WebReply<EVENT_TAG::get_send_create_user_sms_code>;
using create_v2 = WebReply<EVENT_TAG::create_v2>;
using get_pay_url = WebReply<EVENT_TAG::get_pay_url>;
using get_exchange = WebReply<EVENT_TAG::get_exchange>;
using get_agent_lock_bankmoney = WebReply<EVENT_TAG::get_agent_lock_bankmoney>;
using confirm_agent_level1_transfer = WebReply<EVENT_TAG::confirm_agent_level1_transfer>;
using set_channel = WebReply<EVENT_TAG::set_channel>;
using set_complain = WebReply<EVENT_TAG::set_complain>;
using get_chat_state = WebReply<EVENT_TAG::get_chat_state>;
using get_config = WebReply<EVENT_TAG::get_config>;
// These two share their ids, and so their listeners, with web replies.
using update_error = WebReply<EVENT_TAG::update_error>;
using update_tips = WebReply<EVENT_TAG::update_tips>;

using enter_hall = Signal<EVENT_TAG::enter_hall>;
using hall_to_game_room = Signal<EVENT_TAG::hall_to_game_room>;
using hall_role_ionfo = Signal<EVENT_TAG::hall_role_ionfo>;
using guest_account_upgrade_success = Signal<EVENT_TAG::guest_account_upgrade_success>;
using hall_coin_update = Signal<EVENT_TAG::hall_coin_update>;
using phone_bind = Signal<EVENT_TAG::phone_bind>;
using notify_refresh_tree_dot = Signal<EVENT_TAG::notify_refresh_tree_dot>;
using exit_by_game = Signal<EVENT_TAG::exit_by_game>;
using reconnect_success = Signal<EVENT_TAG::reconnect_success>;
using net_close = Signal<EVENT_TAG::net_close>;
using connect_event = Signal<EVENT_TAG::connect_event>;
using weixin_shared = Signal<EVENT_TAG::weixin_shared>;
using long_time_none_handle_call = Signal<EVENT_TAG::long_time_none_handle_call>;
using ENTRY_BACK = Signal<EVENT_TAG::ENTRY_BACK>;
using ENTRY_FORE = Signal<EVENT_TAG::ENTRY_FORE>;
using notify_get_manghe = Signal<EVENT_TAG::notify_get_manghe>;
using bank_update_info = Signal<EVENT_TAG::bank_update_info>;
using task_weixin = Signal<EVENT_TAG::task_weixin>;
using task_phone = Signal<EVENT_TAG::task_phone>;
using getGameConfig = Signal<EVENT_TAG::getGameConfig>;
using load_ip = Signal<EVENT_TAG::load_ip>;
using getIpSuccess = Signal<EVENT_TAG::getIpSuccess>;
using testIpSpeedSuccess = Signal<EVENT_TAG::testIpSpeedSuccess>;
using ASSETS_PROCESS = Signal<EVENT_TAG::ASSETS_PROCESS>;
using ASSETS_SUCESS = Signal<EVENT_TAG::ASSETS_SUCESS>;
using ASSETS_FAIL = Signal<EVENT_TAG::ASSETS_FAIL>;

/// The connection or a web request failed for good.
struct net_error {
  static constexpr EVENT_TAG kTag = EVENT_TAG::net_error;
  std::string code;  ///< "607" no connection, "608" login refused, "609" web request.
};

/// The mail list changed.
struct email_update_list_tag {
  static constexpr EVENT_TAG kTag = EVENT_TAG::email_update_list_tag;
  std::optional<std::string>
      email_id;  ///< A mail that is to leave the list, as the server names it.
};

/// The store completed a purchase.
struct iap_success {
  static constexpr EVENT_TAG kTag = EVENT_TAG::iap_success;
  std::string productIdentifier;
  std::string transactionIdentifier;
  std::string transactionReceipt;
};

/// The store refused a purchase.
struct iap_fail {
  static constexpr EVENT_TAG kTag = EVENT_TAG::iap_fail;
  int code = 0;
  std::string description;
};

/// A line for the marquee.
struct sys_broadcast_msg {
  static constexpr EVENT_TAG kTag = EVENT_TAG::sys_broadcast_msg;
  std::string content;
  int priority = 0;
  std::vector<std::string> params;
};

/// The messenger answered a login request.
struct weixin_auth_resp {
  static constexpr EVENT_TAG kTag = EVENT_TAG::weixin_auth_resp;
  int errorCode = 0;
  std::string code;
};

/// Asks the hall to open a game's rooms.
struct goGameEventy {
  static constexpr EVENT_TAG kTag = EVENT_TAG::goGameEventy;
  int game_type = 0;
};

/// The fortune tree gained water.
struct notify_increase_water {
  static constexpr EVENT_TAG kTag = EVENT_TAG::notify_increase_water;
  int increase_water_count = 0;
  int left_water_count = 0;
};

}  // namespace event
}  // namespace pemo
