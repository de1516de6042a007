#include "views/login/public_address.h"

#include "base/string_ex.h"
#include "platform/http_client.h"
#include "services/config/settings.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

/// The length of the address that `text` starts with, or 0.
std::size_t addressLength(std::string_view text) {
  std::size_t end = 0;
  for (int group = 0; group < 4; ++group) {
    if (group > 0 && (end == text.size() || text[end++] != '.')) return 0;
    const std::size_t start = end;
    while (end < text.size() && StringEx::isDigit(text[end])) ++end;
    if (end == start) return 0;
  }
  return end;
}

void requestGetIp(Context& context, std::size_t service) {
  constexpr double kTimeout = 5;
  constexpr std::uint64_t kLongestReply = 64 * 1024;
  if (context.user.outer_net_ip || service >= context.settings.GET_IP_LIST.size()) return;

  // The answer is wanted also after the login screen has gone, for as long as the session's
  // services live.
  const auto onReply = whileAlive(context.net, [&context, service](const HttpResponse& reply) {
    if (context.user.outer_net_ip) return;
    context.user.outer_net_ip = reply.ok() ? findAddress(reply.body) : std::nullopt;
    if (!context.user.outer_net_ip) return requestGetIp(context, service + 1);
    context.events.sendEvent(event::getIpSuccess{});
  });
  context.http.send({.url = context.settings.GET_IP_LIST[service],
                     .timeout = kTimeout,
                     .bodyLimit = kLongestReply},
                    onReply);
}

}  // namespace

std::optional<std::string> findAddress(std::string_view text) {
  for (std::size_t start = 0; start < text.size(); ++start) {
    if (start > 0 && StringEx::isDigit(text[start - 1])) continue;
    if (const std::size_t length = addressLength(text.substr(start)))
      return std::string(text.substr(start, length));
  }
  return std::nullopt;
}

void getIpAddr(Context& context) { requestGetIp(context, 0); }

}  // namespace pemo
