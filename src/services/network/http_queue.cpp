/*
 * Sends web requests strictly one after another. The head of `queue_` stays in place while it is
 * in flight, and `complete` handles its reply, removes it and starts the next.
 */
#include "services/network/http_queue.h"

#include "base/coding.h"
#include "base/log.h"
#include "services/events/event_tag.h"
#include "services/events/msg_event.h"
#include "services/frontend.h"

namespace pemo {

std::string dataParse(const WebRequest::Form& form) {
  std::string text;
  for (const auto& [name, value] : form) {
    text +=
        fmt::format("{}{}={}", text.empty() ? "" : "&", percentEncode(name), percentEncode(value));
  }
  return text;
}

void HttpQueue::sendPostHttp(WebRequest request, std::function<void()> errorCallfunc) {
  log_.print("sendPostHttp:{}", request.url);
  enqueue({std::move(request), HttpRequest::Method::post, std::move(errorCallfunc)});
}

void HttpQueue::enqueue(Entry entry) {
  queue_.push_back(std::move(entry));
  // A size of 1 means nothing was in flight; otherwise `complete` will get to this entry.
  if (queue_.size() == 1) sendHttp(queue_.front());
}

void HttpQueue::sendHttp(const Entry& entry) {
  constexpr double kTimeout = 8;
  const bool isGet = entry.method == HttpRequest::Method::get;
  const std::string form = dataParse(entry.request.data);
  HttpRequest request{.url = isGet ? entry.request.url + "?" + form : entry.request.url,
                      .method = entry.method,
                      .body = isGet ? "" : form,
                      .timeout = kTimeout};
  cookies_.attachTo(request);
  log_.debug("{} req = {}", isGet ? "get" : "post", entry.request.url);
  if (entry.request.bLoadingUI) frontend_.showWait(entry.request.url);
  http_.send(std::move(request),
             whileAlive(*this, [this](const HttpResponse& reply) { complete(reply); }));
}

void HttpQueue::complete(const HttpResponse& reply) {
  // A copy, because the entry is still needed after `pop_front` destroys the original.
  const Entry entry = queue_.front();
  cookies_.setCookie(reply);
  if (entry.request.bLoadingUI) frontend_.closeWait(entry.request.url);
  frontend_.closeLoginWait();
  if (reply.ok() && entry.request.responseType == WebRequest::Reply::json) {
    // The reply is raised while its entry is still at the head, so a request queued by a handler
    // sees a size of at least 2 and waits. The guard keeps an exception in here from stopping the
    // queue.
    log_.guard("web reply", [&] { dispatch(reply.body); });
  }

  queue_.pop_front();
  if (!queue_.empty()) sendHttp(queue_.front());

  // The failure is reported after the pop, so a callback that queues a retry does not find the
  // failed entry at the head.
  if (reply.ok()) return;
  entry.errorCallfunc ? entry.errorCallfunc() : events_.sendEvent(event::net_error{.code = "609"});
}

void HttpQueue::dispatch(const std::string& body) {
  if (body.empty()) return log_.debug("the respData is nul string");
  if (const auto reply = Json::tryParse(body)) events_.sendWebReply(*reply);
}

}  // namespace pemo
