#include "services/session/user_data_mgr.h"

#include "base/error.h"
#include "base/json.h"
#include "platform/files.h"

namespace pemo {
namespace {

std::string fileOf(LoginType type) {
  if (type == LoginType::tmp) return std::string(PersistDataFile::tmpUser);
  return std::string(type == LoginType::weixin ? PersistDataFile::weixinUser
                                               : PersistDataFile::normalUser);
}

std::string tokenEntryOf(LoginType type) { return fileOf(type) + ".tokenid"; }

std::optional<int> numberIn(const Json& file, std::string_view key) {
  const Json* value = file.find(key);
  return value && value->isNumber() ? std::optional(value->asInt()) : std::nullopt;
}

}  // namespace

UserDataMgr::UserDataMgr(const std::filesystem::path& writableDir)
    : directory_(writableDir / "USERDATA"), credentials_(writableDir / "credentials") {}

std::optional<SavedAccount> UserDataMgr::getUserData(LoginType type) const {
  const auto file = Json::tryParse(readFile(directory_ / fileOf(type)).value_or(""));
  if (!file || !file->isObject()) return std::nullopt;
  if (const Json* flag = file->find("flag"); flag && *flag == Json("false")) return std::nullopt;
  try {
    // Older files hold their secrets themselves; the next write moves them.
    SavedAccount account{
        .username = file->get("username", ""),
        .password = file->get("password", credentials_.get(fileOf(type)).value_or("")),
        .tokenid = file->get("tokenid", credentials_.get(tokenEntryOf(type)).value_or("")),
        .flagid = numberIn(*file, "flagid"),
        .appChannelId = numberIn(*file, "appChannelId"),
    };
    if (const auto saved = numberIn(*file, "accountType")) account.accountType = LoginType{*saved};
    return account;
  } catch (const Error&) {
    return std::nullopt;
  }
}

bool UserDataMgr::setUserData(LoginType type, const SavedAccount& account) {
  Json file;
  if (account.accountType) file.set("accountType", static_cast<int>(*account.accountType));
  // The user name of a retried messenger login is its token id, which no file may show.
  file.set("username", type == LoginType::weixin ? "weixin" : account.username);
  if (account.flagid) file.set("flagid", *account.flagid);
  if (account.appChannelId) file.set("appChannelId", *account.appChannelId);
  file.set("flag", "true");
  return credentials_.set(fileOf(type), account.password) &&
         credentials_.set(tokenEntryOf(type), account.tokenid) &&
         writeFileAtomically(directory_ / fileOf(type), file.dump());
}

bool UserDataMgr::clearUserData(LoginType type) {
  if (!writeFileAtomically(directory_ / fileOf(type), R"({"flag":"false"})")) return false;
  credentials_.remove(fileOf(type));
  credentials_.remove(tokenEntryOf(type));
  return true;
}

}  // namespace pemo
