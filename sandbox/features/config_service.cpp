/*
 * Serves the client's configuration over HTTP, with the addresses in it pointing at the sandbox.
 * The document is read once, changed through set and written out anew for each request. One mutex
 * guards it and the fault, so both can be changed while requests are answered.
 */
#include "sandbox/features/config_service.h"

#include "sandbox/features/mirror.h"

namespace pemo::sandbox {
namespace {

constexpr const char* kDocumentPath = "/config.json";

// The handler owns its text and copies it into each reply, since it may be called many times.
HttpServer::Handler plainPage(std::string text) {
  return [text = std::move(text)](const HttpServer::Request&) {
    return HttpServer::Reply{.body = text, .contentType = "text/plain; charset=utf-8"};
  };
}

}  // namespace

ConfigService::ConfigService(Sandbox& sandbox)
    : Feature(sandbox), document_(sandbox.files.readJson("res/config_online.json")) {
  HttpServer& web = sandbox.web;
  const Mirror& mirror = sandbox.feature<Mirror>();
  set("GAME_SER_PORT", sandbox.server.port());
  set("GAME_HTTP_PORT", web.port());
  set("CUSTOMER_SERVICE_URL", web.url("/service"));
  set("downloadURL", web.url("/download"));
  set("AGENT_IP", web.url("/agent/"));
  set("GET_IP_LIST", Json::Array{web.url("/ip")});
  // Two, because the client waits out its whole race when there is only one.
  set("HOT_UPDATE_URLS", Json::Array{mirror.url(1), mirror.url(2)});

  web.route(kDocumentPath, [this](const HttpServer::Request&) { return answer(); });
  web.route("/ip", plainPage("127.0.0.1\n"));
  web.route("/service", plainPage("The sandbox's customer service."));
  web.route("/download", plainPage("The sandbox's download page."));
}

std::string ConfigService::url() const { return sandbox_.web.url(kDocumentPath); }

void ConfigService::set(std::string_view key, Json value) {
  const std::lock_guard lock(mutex_);
  document_.set(key, std::move(value));
}

// The given reply takes the document's place until this is called with an empty optional.
void ConfigService::setFault(std::optional<HttpServer::Reply> reply) {
  const std::lock_guard lock(mutex_);
  fault_ = std::move(reply);
}

HttpServer::Reply ConfigService::answer() {
  // Held until the reply is built, so that no change lands halfway through the dump.
  const std::lock_guard lock(mutex_);
  if (fault_) return *fault_;
  return {.body = document_.dump(), .contentType = "application/json"};
}

}  // namespace pemo::sandbox
