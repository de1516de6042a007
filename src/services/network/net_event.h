#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "protocol/record.h"
#include "services/events/msg_event.h"
#include "services/events/subscriptions.h"

namespace pemo {

/// Hands each received message to the handlers of its record type. A registration stays after its
/// reply has come, and a repeated one is refused. A handler removed during a dispatch is not called
/// in it, nor is one added during it.
class NetEvent : public Subscriptions<NetEvent> {
 public:
  NetEvent(Log& log, MsgEvent& events)
      : Subscriptions(log, HandlerRegistry::Repeats::refused), log_(log), events_(events) {}

  /// Decodes `body`, the bytes after the id, once for all handlers, and not at all when there are
  /// none. A short body is logged and loses only this message.
  void sendEvent(NetMsgType id, ByteArray& body);

  /// Raises a local event in the next frame.
  template <class Event>
  void delaySendEvent(Event event) {
    events_.delaySendEvent(std::move(event));
  }

 private:
  friend Subscriptions;

  /// How the messages of one id become records.
  struct Decoder {
    std::string_view name;
    void (*decodeAndDeliver)(NetEvent& self, ByteArray& body);
  };

  template <Record R>
  int idOf() {
    learn(R::kId, {R::kName, [](NetEvent& self, ByteArray& body) {
                     const R record = decodeRecord<R>(body);
                     self.deliver(R::kId, &record, R::kName);
                   }});
    return static_cast<int>(R::kId);
  }

  void learn(NetMsgType id, Decoder decoder);
  void deliver(NetMsgType id, const void* record, std::string_view name);

  Log& log_;
  MsgEvent& events_;
  std::map<NetMsgType, Decoder> decoders_;
};

}  // namespace pemo
