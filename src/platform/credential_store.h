#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pemo {

/// Keeps passwords and tokens sealed under a random key made for this installation, in files that
/// only their owner can read. The key lies beside them: this guards against other users and against
/// a stray look at a file, not against a program that runs as the same user.
class CredentialStore {
 public:
  /// `directory` belongs to the store alone, and is created at the first `set`.
  explicit CredentialStore(std::filesystem::path directory) : directory_(std::move(directory)) {}

  /// Nothing when the entry is absent or damaged, or the key is lost.
  std::optional<std::string> get(std::string_view name) const;
  [[nodiscard]] bool set(std::string_view name, std::string_view secret);
  void remove(std::string_view name);

 private:
  std::filesystem::path entryPath(std::string_view name) const;
  std::optional<std::string> readKey() const;
  std::optional<std::string> createKey();

  std::filesystem::path directory_;
};

}  // namespace pemo
