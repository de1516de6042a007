/*
 * Keeps one package's downloads consistent with a manifest, even when an update is cut short.
 * Opening settles any journal left behind, picks the cached or the packaged manifest and sweeps
 * away files that it does not need. For an update, the caller puts the listed changes at their
 * staged paths and then commits. Until the journal exists the old version stands; from then on the
 * work goes forward, or falls back on the app's own files. Renaming the journal to the cached
 * manifest ends it.
 */
#include "platform/update/package_store.h"

#include <fstream>

#include "base/crypto.h"
#include "platform/files.h"
#include "platform/update/disk.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

/// What all games share is no game of its own: it comes with the hall.
constexpr std::string_view kSharedFolder = "res/game/common/";

fs::file_type typeOf(const fs::path& path) {
  std::error_code ignored;
  return fs::status(path, ignored).type();
}

bool isFile(const fs::path& path) { return typeOf(path) == fs::file_type::regular; }
bool isFolder(const fs::path& path) { return typeOf(path) == fs::file_type::directory; }

bool liesBelowFile(const fs::path& path) {
  return path.has_relative_path() &&
         (isFile(path.parent_path()) || liesBelowFile(path.parent_path()));
}

std::string digestOf(const fs::path& file) {
  constexpr std::size_t kPieceSize = 64 << 10;
  std::ifstream stream(file, std::ios::binary);
  std::string piece(kPieceSize, '\0');
  Sha256 digest;
  // The last piece may be short, which sets the stream's failure state but still counts its bytes.
  // A file that cannot be opened gives the digest of empty input.
  while (stream.read(piece.data(), kPieceSize).gcount() > 0) {
    digest.update({piece.data(), static_cast<std::size_t>(stream.gcount())});
  }
  return digest.hex();
}

bool lists(const Manifest& manifest, const std::string& name, const Asset& asset) {
  const auto entry = manifest.assets.find(name);
  return entry != manifest.assets.end() && entry->second == asset;
}

}  // namespace

// The hall needs a staging folder with a name of its own: with its empty path it would get the
// parent of the games' folders, and the cleanup after its commit would delete theirs. path_ is
// declared before the members that are derived from it, and must stay so.
PackageStore::PackageStore(const Files& files, Disk& disk, std::string path)
    : disk_(disk),
      path_(std::move(path)),
      storage_(root(files) / path_),
      staging_(files.writableDir() / "staging" / (isHall() ? "hall" : path_)),
      cached_(storage_ / Manifest::kFile),
      journal_(staging_ / "journal.manifest") {
  auto packaged = load(files.packageDir() / (isHall() ? "res/" : path_) / Manifest::kFile);
  packaged_ = packaged ? std::move(*packaged) : Manifest::blank();
}

fs::path PackageStore::root(const Files& files) { return files.writableDir() / "update"; }

void PackageStore::mountAll(Files& files, Disk& disk) {
  const fs::path downloads = root(files);
  if (!isFolder(downloads)) return;
  bool consistent = PackageStore(files, disk, "").open().has_value();
  std::error_code ignored;
  for (const auto& game : fs::directory_iterator(downloads / kGamesFolder, ignored)) {
    const std::string path = fmt::format("{}{}/", kGamesFolder, game.path().filename().string());
    if (path != kSharedFolder && !PackageStore(files, disk, path).open()) consistent = false;
  }
  // All packages share this one search path, so a single inconsistent one keeps every download out
  // of use.
  if (consistent) files.addSearchPath(downloads);
}

std::optional<Manifest> PackageStore::open() {
  // In the fallback the cached manifest goes before the journal. If only the first removal
  // succeeds, the journal still marks the package as interrupted and the next call tries again.
  // Once both are gone, the packaged manifest is in force and the sweep drops the downloads.
  if (isInterrupted()) {
    const auto next = load(journal_);
    // Where there is no way forward, the app's own files are the one whole version left.
    const bool settled =
        (next && rollForward(*next)) || (disk_.remove(cached_) && disk_.remove(journal_));
    if (!settled) return std::nullopt;
  }
  auto current = load(cached_);
  if (!current || !isUsable(*current)) current = packaged_;
  if (!sweep(*current)) return std::nullopt;
  return current;
}

bool PackageStore::save(const Manifest& current) {
  const std::string text = current.document.dump();
  // Unchanged text costs no write, and after a failed write an older cached manifest will do.
  return readFile(cached_) == text || write(cached_, text, false) || isFile(cached_);
}

std::optional<Manifest> PackageStore::parse(std::string_view text) const {
  return withoutForeign(Manifest::parse(text));
}

std::optional<Manifest> PackageStore::withoutForeign(std::optional<Manifest> manifest) const {
  if (manifest) std::erase_if(manifest->assets, [this](auto& own) { return isForeign(own.first); });
  return manifest;
}

Assets PackageStore::changes(const Manifest& current, const Manifest& next) const {
  Assets changed;
  for (const auto& [name, asset] : next.assets) {
    // A file that the app already holds in this form is not fetched, even if the current version
    // replaced it: the sweep removes the download, and the packaged file shows again.
    if (!isPackaged(name, asset) && !lists(current, name, asset)) changed.emplace(name, asset);
  }
  return changed;
}

fs::path PackageStore::stagedFile(const std::string& name, const Asset& asset) const {
  // With the digest in the name, a file left over from another version is not taken for this one,
  // and equal content at two paths has two files to move.
  return staging_ / sha256Hex(asset.sha256 + name);
}

bool PackageStore::commit(const Manifest& current, const Manifest& next) {
  // When a commit is taken up again, some staged files have already been moved and would fail the
  // check, so it is skipped. `next` must then be the manifest in the journal.
  if (!isInterrupted()) {
    for (const auto& [name, asset] : changes(current, next)) {
      if (!secure(name, asset)) return false;
    }
    if (!disk_.makeFolder(storage_) || !write(journal_, next.document.dump(), true)) return false;
  }
  return rollForward(next);
}

bool PackageStore::isInterrupted() const { return isFile(journal_); }

bool PackageStore::isForeign(std::string_view name) const {
  if (!isHall()) return name == kMarkerFile;
  if (name.starts_with(kSharedFolder)) return false;
  // "res/game/x/a" belongs to a game. "res" and "res/game" count as foreign too, because a file of
  // that name would stand where the games' folder must be.
  return name.starts_with(kGamesFolder) || kGamesFolder.starts_with(std::string(name) + '/');
}

bool PackageStore::isPackaged(const std::string& name, const Asset& asset) const {
  return lists(packaged_, name, asset);
}

bool PackageStore::isUsable(const Manifest& cached) const {
  if (isNewerVersion(packaged_.version, cached.version)) return false;
  if (!isNewerVersion(cached.version, packaged_.version)) return cached.assets == packaged_.assets;
  // An app that was installed since may have changed files on which the downloads relied.
  return std::ranges::all_of(cached.assets, [this](const auto& entry) {
    const auto& [name, asset] = entry;
    std::error_code absent;
    // Only sizes are compared here. A missing file gives the greatest value of the type, which is
    // above the limit for an asset's size and so never matches.
    return isPackaged(name, asset) || fs::file_size(storage_ / name, absent) == asset.size;
  });
}

std::optional<Manifest> PackageStore::load(const Path& file) const {
  const auto text = readFile(file);
  return text ? withoutForeign(Manifest::parseStored(*text)) : std::nullopt;
}

/// Does for one staged file all that can fail for want of space, before the old version is touched.
bool PackageStore::secure(const std::string& name, const Asset& asset) {
  const fs::path staged = stagedFile(name, asset);
  if (digestOf(staged) != asset.sha256) {  // Kept from an earlier run, and damaged since.
    disk_.remove(staged);
    return false;
  }
  const fs::path target = storage_ / name;
  // If the old version has a file "a" and the new one "a/b", the folder cannot be made yet.
  // rollForward makes it once its sweep has removed "a".
  return disk_.sync(staged) && (liesBelowFile(target) || disk_.makeFolder(target.parent_path()));
}

bool PackageStore::rollForward(const Manifest& next) {
  if (!sweep(next)) return false;
  for (const auto& [name, asset] : next.assets) {
    if (isPackaged(name, asset)) continue;
    const fs::path staged = stagedFile(name, asset);
    if (!isFile(staged)) continue;  // Unchanged, or moved before an interruption.
    const fs::path target = storage_ / name;
    // The opposite case, "a/b" giving way to "a": the sweep removes files but leaves their
    // folders, and a file cannot be renamed onto a folder.
    if (isFolder(target) && !disk_.remove(target)) return false;
    if (!disk_.makeFolder(target.parent_path()) || !disk_.move(staged, target)) return false;
  }
  // Must come last: while the journal is in staging, a stopped run is repeated from the start.
  // This one rename both ends the commit and puts the new manifest in force.
  if (!disk_.move(journal_, cached_)) return false;
  disk_.remove(staging_);
  return true;
}

/// Removes every download that `current` does not need.
bool PackageStore::sweep(const Manifest& current) {
  if (!isFolder(storage_)) return true;
  // Files are collected first, so that nothing is deleted under the running iterator. If the walk
  // fails, none is removed.
  std::vector<fs::path> unwanted;
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(storage_, failure), end; entry != end;
       entry.increment(failure)) {
    const std::string name = entry->path().string().substr(storage_.string().size());
    if (name == Manifest::kFile || isForeign(name) || isFolder(*entry)) continue;
    const auto listed = current.assets.find(name);
    if (listed == current.assets.end() || isPackaged(name, listed->second)) {
      unwanted.push_back(*entry);
    }
  }
  return !failure &&
         std::ranges::all_of(unwanted, [this](const auto& file) { return disk_.remove(file); });
}

bool PackageStore::write(const Path& file, std::string_view text, bool durable) {
  // The rename leaves either the old text or the new in place. An old draft has to go first
  // because append would add to it, and a durable text is synced before it gets its final name.
  const fs::path draft = file.string() + ".draft";
  return disk_.makeFolder(file.parent_path()) && disk_.remove(draft) && disk_.append(draft, text) &&
         (!durable || disk_.sync(draft)) && disk_.move(draft, file);
}

}  // namespace pemo
