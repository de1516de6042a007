#pragma once

#include <string>

#include "base/tracked.h"
#include "services/config/public_data.h"

namespace pemo {

class Frontend;
class HostBridge;
class LocalStr;
class MsgEvent;
class NetEvent;
class NetMgr;
class RandomSource;
class ServerList;
class UserData;
struct Settings;
struct nodify_login;

/// The first step of every login: the account's name and password for a token.
class SignIn : public Tracked {
 public:
  struct Needs {
    const Settings& settings;
    const LocalStr& texts;
    RandomSource& random;
    HostBridge& host;
    MsgEvent& events;
    NetEvent& messages;
    NetMgr& net;
    ServerList& servers;
    UserData& user;
    Frontend& frontend;
  };

  explicit SignIn(Needs needs) : needs_(needs) {}

  /// Raises `login_account` on success and when an SMS check is wanted, leaving the login overlay
  /// up. Any other refusal is tried again while there are other addresses, and then shown.
  /// Does nothing while an earlier login is under way.
  void loginWebSer(LoginType type, std::string username, std::string password);

 private:
  void onReply(const nodify_login& reply);

  Needs needs_;
  LoginType type_ = LoginType::normal;
};

}  // namespace pemo
