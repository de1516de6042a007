#include "services/config/local_str.h"

#include "base/log.h"
#include "base/string_ex.h"
#include "platform/files.h"

namespace pemo {

LocalStr::LocalStr(const Files& files, Log& log) : log_(log) {
  const std::string folder = "res/config/texts/";
  const Json index = files.readJson(folder + "index.json");
  for (const Json& name : index.items()) {
    const Json file = files.readJson(folder + name.asString());
    for (const auto& [key, text] : file.at("CN").members()) {
      if (!texts_.emplace(key, text.asString()).second) text.reject("the key is already taken");
    }
  }
}

std::string LocalStr::getFilled(std::string_view key,
                                std::span<const std::string> arguments) const {
  const auto found = texts_.find(key);
  if (found != texts_.end()) return StringEx::fill(found->second, arguments);
  log_.missing(fmt::format("text {}", key));
  return {};
}

}  // namespace pemo
