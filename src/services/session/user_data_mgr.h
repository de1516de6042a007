#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/credential_store.h"
#include "services/config/public_data.h"

namespace pemo {

/// What an account file remembers of a login.
struct SavedAccount {
  std::optional<LoginType> accountType;
  std::string username;
  std::string password;
  std::string tokenid;
  std::optional<int> flagid;
  std::optional<int> appChannelId;
};

/// The account files, one for each login type. Passwords and token ids are kept apart from them,
/// in the credential store.
class UserDataMgr {
 public:
  explicit UserDataMgr(const std::filesystem::path& writableDir);

  /// Nothing when the file is absent, damaged or cleared.
  std::optional<SavedAccount> getUserData(LoginType type) const;
  /// False when the account could not be written.
  bool setUserData(LoginType type, const SavedAccount& account);
  bool clearUserData(LoginType type);

 private:
  std::filesystem::path directory_;
  CredentialStore credentials_;
};

}  // namespace pemo
