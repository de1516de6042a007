#include "services/network/net_event.h"

namespace pemo {

void NetEvent::sendEvent(NetMsgType id, ByteArray& body) {
  if (!registry().has(static_cast<int>(id))) {
    log_.debug("sendEvent fail, can't find the eventTag, eventTag = {}", static_cast<int>(id));
    return;
  }
  const Decoder decoder = decoders_.at(id);
  log_.guard(decoder.name, [&] { decoder.decodeAndDeliver(*this, body); });
}

void NetEvent::learn(NetMsgType id, Decoder decoder) { decoders_.try_emplace(id, decoder); }

void NetEvent::deliver(NetMsgType id, const void* record, std::string_view name) {
  registry().dispatch(static_cast<int>(id), record, HandlerRegistry::Walk::live, name);
}

}  // namespace pemo
