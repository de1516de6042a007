#include "services/config/remote_config_loader.h"

#include "base/clock.h"
#include "base/error.h"
#include "platform/files.h"
#include "platform/key_value_store.h"

namespace pemo {
namespace {

constexpr std::string_view kIndexKey = "index_";
constexpr std::string_view kDocumentKey = "gameConfig";
constexpr std::string_view kPackagedDocument = "res/config_online.json";
constexpr int kTriesPerUrl = 2;
constexpr double kTimeoutSeconds = 5;
constexpr std::uint64_t kSizeLimit = 1 << 20;

/// An escaped backslash that happens to stand before a slash is left alone.
std::string unescapeSlashes(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 1 < text.size() && text[++at] != '/') plain += '\\';
    plain += text[at];
  }
  return plain;
}

}  // namespace

void RemoteConfigLoader::load(Done done) {
  done_ = std::move(done);
  index_ = std::max<std::int64_t>(store_.getInteger(kIndexKey, 1), 1);
  failures_ = 0;
  ask();
}

void RemoteConfigLoader::ask() {
  if (failures_ >= kTriesPerUrl * urlCount()) return done_(fallback());
  index_ = (index_ - 1) % urlCount() + 1;
  const std::string& url = settings_.configUrls[static_cast<std::size_t>(index_ - 1)];
  request_ = http_.send({.url = fmt::format("{}?{}", url, clock_.now()),
                         .timeout = kTimeoutSeconds,
                         .bodyLimit = kSizeLimit},
                        [this](const HttpResponse& response) { onReply(response); });
}

void RemoteConfigLoader::onReply(const HttpResponse& response) {
  const std::string text = response.ok() ? unescapeSlashes(response.body) : "";
  const auto config = RemoteConfig::parse(text, settings_.profile);
  if (!config) {
    ++index_;
    ++failures_;
    return ask();
  }
  store_.setString(kDocumentKey, text);
  store_.setInteger(kIndexKey, index_);
  done_(*config);
}

RemoteConfig RemoteConfigLoader::fallback() const {
  const auto parse = [this](const std::optional<std::string>& text) {
    return RemoteConfig::parse(text.value_or(""), settings_.profile);
  };
  auto config = parse(store_.getString(kDocumentKey));
  if (!config) config = parse(files_.read(kPackagedDocument));
  // An update may have brought a copy that is no good.
  if (!config) config = parse(readFile(files_.packageDir() / kPackagedDocument));
  require(config.has_value(), "{}: absent or malformed", kPackagedDocument);
  return *config;
}

}  // namespace pemo
