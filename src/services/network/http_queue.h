#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/tracked.h"
#include "services/network/http_cookie_mgr.h"

namespace pemo {

class Frontend;
class Log;
class MsgEvent;

struct WebRequest {
  using Form = std::vector<std::pair<std::string, std::string>>;
  enum class Reply { json, text };

  std::string url;
  Form data;
  bool bLoadingUI = false;
  Reply responseType = Reply::json;  ///< A text is dropped.
};

/// "name=value&name=value", percent-encoded.
std::string dataParse(const WebRequest::Form& form);

/// Sends requests to the web service one at a time, and raises each JSON reply as the local event
/// that its `message_id` names. A failure without a callback of its own is the fatal `net_error`.
class HttpQueue : public Tracked {
 public:
  HttpQueue(HttpClient& http, HttpCookieMgr& cookies, MsgEvent& events, Frontend& frontend,
            Log& log)
      : http_(http), cookies_(cookies), events_(events), frontend_(frontend), log_(log) {}

  void sendGetHttp(WebRequest request) { enqueue({std::move(request), HttpRequest::Method::get}); }
  void sendPostHttp(WebRequest request, std::function<void()> errorCallfunc = {});

 private:
  struct Entry {
    WebRequest request;
    HttpRequest::Method method;
    std::function<void()> errorCallfunc;
  };

  void enqueue(Entry entry);
  void sendHttp(const Entry& entry);
  void complete(const HttpResponse& reply);
  void dispatch(const std::string& body);

  HttpClient& http_;
  HttpCookieMgr& cookies_;
  MsgEvent& events_;
  Frontend& frontend_;
  Log& log_;
  std::deque<Entry> queue_;  ///< Its head is in flight.
};

}  // namespace pemo
