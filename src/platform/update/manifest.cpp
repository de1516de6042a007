/*
 * Turns manifest text into checked values and puts versions in order. The parse functions share
 * one reader, whose checks throw an Error that it catches itself, so a caller gets a whole result
 * or nothing. The JSON document is kept beside the fields read from it, and setMirror changes the
 * document alone.
 */
#include "platform/update/manifest.h"

#include <charconv>

#include "base/coding.h"
#include "base/error.h"
#include "platform/files.h"

namespace pemo {
namespace {

constexpr std::string_view kFirstVersion = "1.0.0";
constexpr std::string_view kEngineVersion = "pemo 1.0";
constexpr std::size_t kDigestBytes = 32;
constexpr std::size_t kPathLimit = 255;
/// Keeps every sum of sizes far from overflowing.
constexpr std::uint64_t kAssetSizeLimit = std::uint64_t{1} << 40;

/// Without trailing zeros; nothing unless the text is numbers joined by dots.
std::optional<std::vector<std::uint64_t>> numbersOf(std::string_view version) {
  // "1.10.0" gives 1, 10, 0 and then 1, 10, while "0" gives an empty list. An empty part, as in
  // "1..2" or "1.", a sign or a number beyond 64 bits makes from_chars fail.
  std::vector<std::uint64_t> numbers;
  const char* const end = version.data() + version.size();
  for (const char* next = version.data();; ++next) {
    const auto [stop, failure] = std::from_chars(next, end, numbers.emplace_back());
    if (failure != std::errc{} || (stop != end && *stop != '.')) return std::nullopt;
    if ((next = stop) == end) break;
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

/// Each file has one spelling only, so that two entries never mean the same one. Names that
/// begin like the manifest's are the store's own: it and its draft.
bool isAssetPath(const std::string& path) {
  // The added slashes let one search find a bad part at either end as well: "a/" becomes "/a//"
  // and "./a" becomes "/./a/".
  const std::string framed = '/' + path + '/';
  return isContainedPath(path) && path.size() <= kPathLimit && framed.find("//") == framed.npos &&
         framed.find("/./") == framed.npos && !path.starts_with(Manifest::kFile);
}

Asset readAsset(const Json& entry) {
  const auto digest = fromHex(entry.at("sha256").asString());
  const std::uint64_t size = entry.at("size").asUint64();
  require(digest && digest->size() == kDigestBytes && size <= kAssetSizeLimit, "bad asset");
  // Writing the digest anew from its bytes gives equal digests equal text, so that they can be
  // compared as strings.
  return {size, toHex(*digest)};
}

Assets readAssets(const Json& entries) {
  Assets assets;
  for (const auto& [path, entry] : entries.members()) {
    require(isAssetPath(path), "bad path");
    assets.insert_or_assign(assets.end(), path, readAsset(entry));
  }
  for (const auto& [path, asset] : assets) {
    const std::string folder = path + '/';
    // The entry after "a" need not be the one below it, since "a.txt" sorts between "a" and "a/b".
    // A search for "a/" lands on "a/b".
    const auto below = assets.lower_bound(folder);
    require(below == assets.end() || !below->first.starts_with(folder), "a file is a folder too");
  }
  return assets;
}

std::optional<Manifest> read(std::string_view text, bool withAssets) {
  try {
    Manifest manifest{.document = Json::parse(text, Manifest::kFile)};
    manifest.version = manifest.document.at("version").asString();
    require(numbersOf(manifest.version).has_value(), "bad version");
    if (withAssets) manifest.assets = readAssets(manifest.document.at("assets"));
    return manifest;
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
  return text.size() > kSizeLimit ? std::nullopt : parseStored(text);
}

std::optional<Manifest> Manifest::parseStored(std::string_view text) { return read(text, true); }

std::optional<std::string> Manifest::parseVersion(std::string_view text) {
  const auto manifest = text.size() > kSizeLimit ? std::nullopt : read(text, false);
  return manifest ? std::optional(manifest->version) : std::nullopt;
}

Manifest Manifest::blank() {
  return {.version = std::string(kFirstVersion),
          .document = Json::Object{{"version", kFirstVersion},
                                   {"engineVersion", kEngineVersion},
                                   {"assets", Json::Object{}},
                                   {"searchPaths", Json::Array{}}}};
}

void Manifest::setMirror(const std::string& url) {
  // The file names are joined to the address as it stands, so it must end with a slash.
  document.set("packageUrl", url);
  document.set("remoteVersionUrl", url + std::string(kVersionFile));
  document.set("remoteManifestUrl", url + std::string(kFile));
}

bool isNewerVersion(std::string_view version, std::string_view than) {
  // Numbers compare from the left, and a list that runs out first is the smaller: 1.0.1 is newer
  // than 1. Text that is no version ranks below every version.
  return numbersOf(version) > numbersOf(than);
}

}  // namespace pemo
