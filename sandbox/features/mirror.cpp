/*
 * Serves game packages and their manifests over HTTP under three folders with the same content. A
 * request is recorded, looked up first among published files and then among the packaged ones, and
 * finally altered by each fault whose text occurs in its path. Published files, faults and
 * recorded requests share one mutex, which answer and the public methods that touch them hold.
 */
#include "sandbox/features/mirror.h"

#include "base/crypto.h"
#include "platform/update/manifest.h"

namespace pemo::sandbox {
namespace {

constexpr int kAddressCount = 3;
constexpr int kNotFound = 404;
constexpr double kSilenceSeconds = 3600;

/// The tags of the hall's tiles.
constexpr std::array kListedGames{
    "queen", "zorav",     "mjhl2",     "mjhl",   "tgg",   "captain",      "ruinquest",
    "mlcs",  "tgpd",      "jpm",       "fdfish", "csd",   "lqs",          "zombie",
    "wcs",   "fruitmali", "shz",       "hero5",  "fruit", "whitemonster", "dragon5",
    "jxlw",  "gfxm",      "littlepig", "niu100", "fqzs",  "dfdc",         "qtds"};

std::string folderOf(int number) { return fmt::format("/mirror{}/", number); }

void apply(Mirror::Fault fault, HttpServer::Reply& reply) {
  using enum Mirror::Fault;
  switch (fault) {
    case absent:
      // Replaces the whole reply, so the body goes as well.
      reply = {.status = kNotFound};
      break;
    case damaged:
      // Overwrites the bytes in place, so the size still matches the manifest and only the hash
      // can show the damage.
      std::ranges::fill(reply.body, '?');
      break;
    case cut:
      // A body of 9 bytes is cut after 4.
      reply.cutAfter = reply.body.size() / 2;
      break;
    case tooLong:
      reply.body += "and more";
      break;
    case silent:
      reply.delay = kSilenceSeconds;
      break;
  }
}

}  // namespace

Mirror::Mirror(Sandbox& sandbox) : Feature(sandbox) {
  for (const char* tag : kListedGames) {
    const std::string package = fmt::format("res/game/{}/", tag);
    // A tag with a packaged manifest is left alone, as its own files can already be served.
    if (sandbox.files.exists(package + std::string(Manifest::kFile))) continue;
    publish(package, "1.0.1", {{"about.txt", fmt::format("The package of {}.\n", tag)}});
  }
  for (int number = 1; number <= kAddressCount; ++number) {
    sandbox.web.route(folderOf(number),
                      [this](const auto& request) { return answer(request.path); });
  }
}

std::string Mirror::url(int number) const { return sandbox_.web.url(folderOf(number)); }

// Starts from the packaged manifest each time, not from an earlier publish, so the new manifest
// lists only packaged assets and these changes. A package without a manifest starts with no
// assets.
void Mirror::publish(const std::string& package, const std::string& version,
                     const Contents& changes) {
  const std::string manifestName = package + std::string(Manifest::kFile);
  const auto packaged = packagedFile(manifestName);
  Json assets = packaged ? Json::parse(*packaged, manifestName).at("assets") : Json::Object{};

  const std::lock_guard lock(mutex_);
  for (const auto& [name, content] : changes) {
    // Size and hash are taken from the content itself, so the manifest agrees with what answer
    // serves until a fault is applied.
    assets.set(name, Json::Object{{"size", content.size()}, {"sha256", sha256Hex(content)}});
    published_[package + name] = content;
  }
  Json manifest = Json::Object{{"version", version}};
  // Dumped before the assets are added, so the version file holds the version alone.
  published_[package + std::string(Manifest::kVersionFile)] = manifest.dump();
  manifest.set("assets", std::move(assets));
  published_[manifestName] = manifest.dump();
}

void Mirror::spoil(std::string part, Fault fault) {
  const std::lock_guard lock(mutex_);
  faults_[std::move(part)] = fault;
}

void Mirror::mend() {
  const std::lock_guard lock(mutex_);
  // Clearing affects later answers only; a reply already built keeps its delay, which is why the
  // web server is told to release as well.
  faults_.clear();
  sandbox_.web.release();
}

std::vector<std::string> Mirror::takeRequests() {
  const std::lock_guard lock(mutex_);
  return std::exchange(requests_, {});
}

HttpServer::Reply Mirror::answer(const std::string& path) {
  constexpr std::size_t kRequestsKept = 10'000;
  const std::lock_guard lock(mutex_);
  // Recorded before the lookup, so paths that end in a 404 are listed too. When 10,000 are
  // waiting, further ones are dropped until takeRequests empties the list.
  if (requests_.size() < kRequestsKept) requests_.push_back(path);

  // Drops the mirror's folder: "/mirror2/res/a.txt" becomes "res/a.txt". Without a second slash,
  // npos + 1 wraps to 0 and the whole path is kept.
  const std::string name = path.substr(path.find('/', 1) + 1);
  const auto content = published_.contains(name) ? published_.at(name) : packagedFile(name);
  if (!content) return {.status = kNotFound, .refusal = "no such file"};
  HttpServer::Reply reply{.body = *content};
  for (const auto& [part, fault] : faults_) {
    // Matched against the full path, folder included, so "/mirror2/" spoils one address and a file
    // name spoils all three. Several faults may apply to one reply, in the order of their texts.
    if (path.find(part) != path.npos) apply(fault, reply);
  }
  return reply;
}

std::optional<std::string> Mirror::packagedFile(const std::string& name) const {
  // The hall's manifests stand at the top of a mirror, but inside res/ in the app.
  const bool isHallManifest = name == Manifest::kFile || name == Manifest::kVersionFile;
  if (isHallManifest) return sandbox_.files.read("res/" + name);
  return name.starts_with("res/") ? sandbox_.files.read(name) : std::nullopt;
}

}  // namespace pemo::sandbox
