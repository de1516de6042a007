#include "services/session/user_data.h"

#include "protocol/records/login.h"
#include "protocol/wire_values.h"

namespace pemo {

std::int64_t UserData::getMoney() const {
  return record_.isFromGifCardEnterGame ? record_.gifCardAmount_show : record_.roleInfo.money;
}

void UserData::setMoney(std::int64_t money) {
  if (record_.isFromGifCardEnterGame) {
    record_.gifCardAmount_show = money;
  } else {
    record_.roleInfo.money = toWireInt(money);
  }
}

void UserData::saveUserData(const nodify_login& reply, int appChannelID) {
  record_.user_id = std::to_string(reply.user_id);
  record_.token = reply.token;
  record_.account_type = LoginType{reply.account_type};
  record_.account = tmp.username;
  record_.is_default_bankpwd = reply.is_default_bankpwd >= 1;
  record_.newguidestate = reply.newguidestate;
  writeAccount(tmp, reply.tokenid, appChannelID);
}

void UserData::upgradeAccount(const Credentials& credentials, int appChannelID) {
  const bool wasGuest = record_.account_type == LoginType::tmp;
  if (wasGuest) record_.account_type = LoginType::normal;
  record_.account = credentials.username;
  const SavedAccount saved = accounts_.getUserData(record_.account_type).value_or(SavedAccount{});
  if (writeAccount(credentials, wasGuest ? "" : saved.tokenid, appChannelID) && wasGuest) {
    accounts_.clearUserData(LoginType::tmp);
  }
}

bool UserData::writeAccount(const Credentials& credentials, std::string tokenid, int appChannelID) {
  constexpr int kNoFlag = -1;
  const SavedAccount normal = accounts_.getUserData(LoginType::normal).value_or(SavedAccount{});
  return accounts_.setUserData(record_.account_type, {.accountType = record_.account_type,
                                                      .username = credentials.username,
                                                      .password = credentials.password,
                                                      .tokenid = std::move(tokenid),
                                                      .flagid = normal.flagid.value_or(kNoFlag),
                                                      .appChannelId = appChannelID});
}

}  // namespace pemo
