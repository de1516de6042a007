#include "views/login/referral.h"

#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/session/user_data.h"
#include "views/login/account_requests.h"

namespace pemo {
namespace {

constexpr int kNoFlag = -1;

SavedAccount savedAccount(Context& context) {
  return context.user.accounts().getUserData(LoginType::normal).value_or(SavedAccount{});
}

}  // namespace

void resolveChannelId(Context& context) {
  int& channel = context.settings.appChannelID;
  const std::string clipboard = context.host.getClipText().value_or("");
  if (clipboard.find("channel_id") == clipboard.npos) {
    channel = savedAccount(context).appChannelId.value_or(channel);
  } else if (context.settings.profile == Profile::ios) {
    channel = wireNumber(clipboard.substr(clipboard.rfind(':') + 1)).value_or(channel);
  }
}

int flagId(Context& context) {
  std::string clipboard = context.host.getClipText().value_or("");
  if (clipboard.find("param_id") == clipboard.npos)
    return savedAccount(context).flagid.value_or(kNoFlag);
  clipboard = clipboard.substr(0, clipboard.find('&'));
  const std::size_t colon = clipboard.find(':');
  if (colon == clipboard.npos) return kNoFlag;
  const std::string rest = clipboard.substr(colon + 1);
  return wireNumber(rest.substr(0, rest.find(':'))).value_or(kNoFlag);
}

}  // namespace pemo
