#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The update mirror, under as many addresses as anyone asks for. It holds the client's packaged
/// resources, so those are up to date, and a small package for each game that is not among them.
class Mirror final : public Feature {
 public:
  enum class Fault {
    absent,
    damaged,  ///< The right size, and the wrong bytes.
    cut,      ///< The connection drops half way.
    tooLong,
    silent,  ///< No answer until `mend`.
  };

  /// Contents, by their paths relative to a package.
  using Contents = std::map<std::string, std::string>;

  explicit Mirror(Sandbox& sandbox);

  /// `number` is from 1 to 3.
  std::string url(int number) const;

  /// Offers a version that differs from the packaged one by `changes`. `package` is empty for the
  /// hall and "res/game/<tag>/" for a game.
  void publish(const std::string& package, const std::string& version, const Contents& changes);
  /// Spoils every answer whose address holds `part`.
  void spoil(std::string part, Fault fault);
  void mend();

  /// The paths that were asked for since the last call, such as "/mirror2/version.manifest".
  std::vector<std::string> takeRequests();

 private:
  HttpServer::Reply answer(const std::string& path);
  std::optional<std::string> packagedFile(const std::string& name) const;

  std::mutex mutex_;
  Contents published_;
  std::map<std::string, Fault> faults_;
  std::vector<std::string> requests_;
};

}  // namespace pemo::sandbox
