/*
 * Registers one handler for each named host callback, reads its arguments by position and turns
 * them into delayed events on the bus or, for network status and the web view, into log lines. The
 * handlers are tied to this object, while the bus and the log are held by reference and must
 * outlive it.
 */
#include "services/events/host_events.h"

#include "base/log.h"
#include "platform/host_callbacks.h"
#include "services/events/msg_event.h"

namespace pemo {

HostEvents::HostEvents(HostCallbacks& callbacks, MsgEvent& events, Log& log,
                       AfterReconnect afterReconnect) {
  using Arguments = HostCallbacks::Arguments;

  callbacks.add(*this, "onWeixin", [&events](const Arguments& arguments) {
    events.delaySendEvent(
        event::weixin_auth_resp{.errorCode = arguments.number(0), .code = arguments.text(1)});
  });

  // Sharing sends the app to the background, so the server can only be told after the reconnect.
  callbacks.add(*this, "onWeixinShared",
                [this, &events, afterReconnect](const Arguments& arguments) {
                  // The step runs after this call has returned, so the error code is copied out of
                  // `arguments` now, and `whileAlive` ties the step to this object. A code other
                  // than 0 still queues a step, which then does nothing.
                  afterReconnect(whileAlive(*this, [&events, errorCode = arguments.number(0)] {
                    if (errorCode == 0) events.delaySendEvent(event::task_weixin{});
                  }));
                });

  callbacks.add(*this, "onIapResultSuccess", [&events](const Arguments& arguments) {
    events.delaySendEvent(event::iap_success{.productIdentifier = arguments.text(0),
                                             .transactionIdentifier = arguments.text(1),
                                             .transactionReceipt = arguments.text(2)});
  });

  callbacks.add(*this, "onIapResultFail", [&events](const Arguments& arguments) {
    events.delaySendEvent(
        event::iap_fail{.code = arguments.number(0), .description = arguments.text(1)});
  });

  callbacks.add(*this, "onNetStatusChange", [&log](const Arguments& arguments) {
    log.print("network status: {}", arguments.text(0));
  });

  callbacks.add(*this, "closeWebView", [&log](const Arguments& arguments) {
    log.print("web view closed: {}", arguments.text(0));
  });
}

}  // namespace pemo
