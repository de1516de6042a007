#include "services/network/net_mgr.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scheduler.h"
#include "platform/host_bridge.h"
#include "protocol/records/bank.h"
#include "protocol/records/login.h"
#include "protocol/wire_values.h"
#include "services/config/local_str.h"
#include "services/config/settings.h"
#include "services/frontend.h"
#include "services/network/net_socket.h"
#include "services/network/server_list.h"
#include "services/session/user_data.h"

namespace pemo {
namespace {

constexpr int kMaxHeartBeatTime = 40;
constexpr int kMaxRetryTimes = 2;
constexpr float kStepsPerSecond = 60;
constexpr float kConnectTimeout = 3;
constexpr float kFirstTryDelay = 1;
constexpr float kRetryDelay = 3;
constexpr float kRotationDelay = 1;

constexpr std::string_view kNextTry = "try";
constexpr std::string_view kNextAddress = "rotation";

}  // namespace

NetMgr::NetMgr(Needs needs)
    : needs_(needs),
      socket_(
          std::make_unique<NetSocket>(needs.network, needs.scheduler, needs.settings, needs.log)),
      timer_(needs.scheduler) {
  needs_.events.regEvent<event::reconnect_success>(this, &NetMgr::onReconGameSuccess);
  timer_.start("pump", 0, [this](float dt) { pump(dt); });
  timer_.start("watchdog", 1, [this] { watchHeartbeat(); });
}

NetMgr::~NetMgr() = default;

void NetMgr::freeInstance() {
  onGame_ = false;
  endSession();
}

void NetMgr::endSession() {
  timer_.stop(kNextTry);
  timer_.stop(kNextAddress);
  needs_.messages.unRegEventByTarget(this);
  reconnectCallbacks_.clear();
  reads_.clear();
  socket_->close();
  needs_.frontend.closeAllWaits();
}

void NetMgr::send(Outgoing outgoing) {
  if (connected_ && socket_->send(outgoing.message)) {
    ++sentCount_;
    if (outgoing.owner) outgoing.registerHandler();
    if (outgoing.busy == Busy::yes) needs_.frontend.showWait(outgoing.reply);
    keepRead(outgoing, line_);
  } else if (needs_.frontend.isOnLoginScene()) {
    // During another request's connect this one is dropped, and no reply would lift its overlay.
    if (socket_->isConnecting()) needs_.frontend.closeLoginWait();
    connected_ = false;
    connect({.onSuccess = [this, outgoing = std::move(outgoing)] { send(outgoing); }});
  } else {
    keepRead(outgoing, 0);
    if (socket_->isConnecting()) return;
    close();
    retryConnect();
  }
}

void NetMgr::keepRead(const Outgoing& outgoing, std::size_t line) {
  if (outgoing.ifLost != IfLost::askAgain || !outgoing.owner) return;
  std::erase_if(reads_, [](const Read& read) { return !read.outgoing.owner; });
  reads_.push_back({outgoing, line});
}

void NetMgr::askLostReadsAgain() {
  // Those that went out on this line have their replies on the way.
  std::deque<Read> lost;
  std::erase_if(reads_, [&](Read& read) {
    if (read.line == line_) return false;
    lost.push_back(std::move(read));
    return true;
  });
  for (Read& read : lost) {
    if (read.outgoing.owner) send(std::move(read.outgoing));
  }
}

void NetMgr::connect(Attempt attempt) {
  if (!onGame_ || connected_ || socket_->isConnecting()) return;
  close();
  socket_->connect(kConnectTimeout, [this, attempt = std::move(attempt)](bool connected) {
    connected_ = connected;
    if (connected) ++line_;
    if (connected && attempt.onFailure) {
      // A request made while the line was down was dropped unsent, and a screen that waits for
      // it under a key of its own would wait for ever: the reconnect ends every wait, those
      // begun while it ran as well as those before it.
      needs_.frontend.closeAllWaits();
    } else if (connected || !attempt.onFailure) {
      // An attempt that is no try of the reconnect has kept its tries from starting.
      needs_.frontend.closeReconnecting();
    }
    if (connected) return attempt.onSuccess();
    errorConnect(attempt);
    if (attempt.onFailure) attempt.onFailure();
  });
}

void NetMgr::errorConnect(const Attempt& attempt) {
  const std::function<void()> again = whileAlive(*this, [this, attempt] { connect(attempt); });
  if (needs_.servers.rotate()) {
    return timer_.once(kNextAddress, kRotationDelay, [this, again] {
      // Overtaken by another connect, the request is dropped, and a login must not wait for it.
      if (connected_ || socket_->isConnecting()) needs_.frontend.closeLoginWait();
      again();
    });
  }
  needs_.frontend.closeLoginWait();
  needs_.frontend.showTip(needs_.texts.get("tips_update_6"), again);
}

void NetMgr::close() {
  if (!socket_->isConnecting()) socket_->close();
  silentSeconds_ = 0;
  if (std::exchange(connected_, false) && needs_.frontend.isOnLoginScene()) {
    // No reconnect will finish a login or answer a request of this scene.
    needs_.frontend.closeAllWaits();
    if (needs_.frontend.closeLoginWait() && onGame_) {
      needs_.frontend.showTip(needs_.texts.get("tips_update_6"), nullptr);
    }
  }
  needs_.log.debug("close connect ...");
  needs_.events.sendEvent(event::net_close{});
}

void NetMgr::pump(float dt) {
  const int steps = static_cast<int>(std::ceil(dt * kStepsPerSecond - kTimeSlack)) + 1;
  for (int step = 0; step < steps && connected_; ++step) {
    if (auto body = socket_->update()) {
      needs_.log.guard("receive", [&] { dispatch(std::move(*body)); });
    } else if (!socket_->isOpen()) {
      onLost();
    }
  }
}

void NetMgr::dispatch(std::string body) {
  silentSeconds_ = 0;
  ByteArray stream(std::move(body));
  const NetMsgType id = readMsgID(stream);
  if (id == notify_heartbeat::kId) return;
  ++receivedCount_;
  needs_.frontend.closeWait(id);
  // The server answers in order: this is the reply to the oldest read of its kind on this line.
  const auto answered = std::ranges::find_if(
      reads_, [&](const Read& read) { return read.line == line_ && read.outgoing.reply == id; });
  if (answered != reads_.end()) reads_.erase(answered);
  needs_.messages.sendEvent(id, stream);
}

void NetMgr::watchHeartbeat() {
  if (!connected_ || ++silentSeconds_ <= kMaxHeartBeatTime) return;
  needs_.log.print("heart_beat_time over !");
  close();
  retryConnect();
}

void NetMgr::onLost() {
  needs_.log.print("socket closed");
  close();
  retryConnect();
  if (needs_.settings.flags.DEBUG != 0) {
    needs_.frontend.showToast("net close status= closed and retryConnect !");
  }
}

void NetMgr::retryConnect() {
  const SessionRecord& session = needs_.user.getUserData();
  if (connected_ || session.account.empty() || !session.bCheckProVer) return;
  if (needs_.frontend.isReconnecting()) return;
  tries_ = 0;
  needs_.frontend.showReconnecting();
  timer_.once(kNextTry, kFirstTryDelay, [this] { tryReconnect(); });
}

void NetMgr::tryReconnect() {
  ++tries_;
  connect({.onSuccess = [this] { loginAgain(); }, .onFailure = [this] { onTryFailed(); }});
}

void NetMgr::onTryFailed() {
  needs_.log.debug("retry times = {}", tries_);
  if (tries_ < kMaxRetryTimes)
    return timer_.once(kNextTry, kRetryDelay, [this] { tryReconnect(); });
  needs_.events.sendEvent(event::net_error{.code = "607"});
  needs_.frontend.closeReconnecting();
}

void NetMgr::loginAgain() {
  timer_.stop(kNextTry);
  if (needs_.frontend.isOnLoginScene()) return;
  const SessionRecord& session = needs_.user.getUserData();
  const req_role_login_with_ip login{
      .uid = session.user_id,
      .server_id = kServerId,
      .token = session.token,
      .type = connect_type::re_connect,
      .version = get_proto_version(),
      .device_id = needs_.host.getDeviceId(),
      .ip = needs_.user.outer_net_ip.value_or("nil"),
  };
  sendSyn(login, this, &NetMgr::retryConnectRecv, Busy::yes);

  if (needs_.user.hasBankPassword() && !session.bank_pwd.empty()) {
    sendSyn<notify_auth_bank_password_result>(req_auth_bank_password{.password = session.bank_pwd},
                                              Busy::yes);
  }
}

void NetMgr::retryConnectRecv(const notify_login_result& reply) {
  needs_.messages.unRegEvent(this, &NetMgr::retryConnectRecv);
  if (reply.result != common_result::common_success) {
    return needs_.events.sendEvent(event::net_error{.code = "608"});
  }
  needs_.log.debug("reconnect success !");
  needs_.events.sendEvent(event::reconnect_success{});
}

void NetMgr::addNetConnectCallback(std::function<void()> callback) {
  reconnectCallbacks_.push_back(std::move(callback));
}

void NetMgr::onReconGameSuccess() {
  for (const auto& callback : std::exchange(reconnectCallbacks_, {})) callback();
  askLostReadsAgain();
}

void NetMgr::checkConnectStatus() {
  silentSeconds_ = 0;
  sendSyn<notify_check_time>(req_check_time{}, Busy::yes);
}

}  // namespace pemo
