#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/update/manifest.h"

namespace pemo {

class Disk;
class Files;

/// The downloaded part of one package: those of its files that differ from the app's own, and the
/// manifest that describes the whole.
///
/// An update gathers in a staging folder. It takes effect when its manifest is written there as the
/// journal; moving the files into place may then be interrupted and taken up any number of times.
class PackageStore {
 public:
  using Path = std::filesystem::path;

  /// The games' packages lie below this folder, and are no part of the hall's.
  static constexpr std::string_view kGamesFolder = "res/game/";
  /// In a game's storage folder, and no part of its package: the game was complete once.
  static constexpr std::string_view kMarkerFile = "config.txt";

  /// `path` is empty for the hall and "res/game/<tag>/" for a game.
  PackageStore(const Files& files, Disk& disk, std::string path);

  /// The folder below which downloads lie under their resource paths.
  static Path root(const Files& files);
  /// Opens every package that has downloads and puts them in front of the packaged files.
  static void mountAll(Files& files, Disk& disk);

  /// Completes an interrupted update, drops downloads that are outdated or incomplete, and gives
  /// the manifest in force. Nothing when the folder could not be made consistent.
  std::optional<Manifest> open();
  /// Rewrites the cached manifest. False when there is none afterwards.
  bool save(const Manifest& current);

  /// A manifest of this package, without the entries that belong to others.
  std::optional<Manifest> parse(std::string_view text) const;
  /// What must be fetched to get from one version to the other.
  Assets changes(const Manifest& current, const Manifest& next) const;
  /// Where a fetched file waits for `commit`.
  Path stagedFile(const std::string& name, const Asset& asset) const;

  /// Makes `next` the package in force, or goes on with an interrupted commit. It reads every
  /// staged file and waits for the disk, so it belongs on a worker thread.
  bool commit(const Manifest& current, const Manifest& next);
  bool isInterrupted() const;

 private:
  bool isHall() const { return path_.empty(); }
  bool isForeign(std::string_view name) const;
  bool isPackaged(const std::string& name, const Asset& asset) const;
  bool isUsable(const Manifest& cached) const;
  std::optional<Manifest> withoutForeign(std::optional<Manifest> manifest) const;
  std::optional<Manifest> load(const Path& file) const;

  bool secure(const std::string& name, const Asset& asset);
  bool rollForward(const Manifest& next);
  bool sweep(const Manifest& current);
  bool write(const Path& file, std::string_view text, bool durable);

  Disk& disk_;
  std::string path_;
  Path storage_;
  Path staging_;
  Path cached_;
  Path journal_;
  Manifest packaged_;
};

}  // namespace pemo
