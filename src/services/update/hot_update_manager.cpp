#include "services/update/hot_update_manager.h"

namespace pemo {
namespace {

constexpr std::ptrdiff_t kParallelDownloads = 5;
constexpr std::ptrdiff_t kDownloadLimit = 500;

}  // namespace

HotUpdateManager::HotUpdateManager(const UpdateServices& services, Toast toast)
    : services_(services), toast_(std::move(toast)), events_(services.log) {
  events_.regEvent(this, &HotUpdateManager::hotUpdateEvent);
}

HotUpdateClient& HotUpdateManager::getUpdate(const UpdateRequest& request) {
  return updaters_.try_emplace(request.tag, request, services_, events_).first->second;
}

bool HotUpdateManager::startUpdate(const std::string& tag) {
  HotUpdateClient* updater = admit(tag);
  if (!updater) return false;
  insertUpdateList(tag);
  if (runningCount() < kParallelDownloads) updater->startUpdate();
  return true;
}

bool HotUpdateManager::startUpdate2(const std::string& tag) {
  HotUpdateClient* updater = admit(tag);
  if (updater) updater->startUpdate();
  return updater != nullptr;
}

bool HotUpdateManager::checkIswaitingLoad(std::string_view tag) const {
  if (tag == kHallTag || std::ranges::find(waiting_, tag) == waiting_.end()) return false;
  const auto entry = updaters_.find(tag);
  return entry != updaters_.end() && !entry->second.isUpdating();
}

std::string HotUpdateManager::getNextUpdate() const {
  const auto next =
      std::ranges::find_if(waiting_, [this](const auto& tag) { return checkIswaitingLoad(tag); });
  return next == waiting_.end() ? "" : *next;
}

void HotUpdateManager::insertUpdateList(const std::string& tag) {
  if (std::ranges::find(waiting_, tag) == waiting_.end()) waiting_.push_back(tag);
}

void HotUpdateManager::poll() {
  for (auto& [tag, updater] : updaters_) services_.log.guard("updater", [&] { updater.poll(); });
}

bool HotUpdateManager::busy() const {
  return std::ranges::any_of(updaters_, [](const auto& entry) { return entry.second.busy(); });
}

void HotUpdateManager::hotUpdateEvent(const HOTUPDATE& event) {
  const bool finished = event.eventType == HOTUPDATE::Type::UPDATE_FINISHED;
  // A tag with nothing to download would otherwise take every turn from those behind it.
  const bool nothingToFetch = event.eventType == HOTUPDATE::Type::ALREADY_UP_TO_DATE ||
                              event.eventType == HOTUPDATE::Type::CHECK_ERROR;
  if (event.tag == kHallTag || !(finished || nothingToFetch)) return;

  const bool wasListed = std::erase(waiting_, event.tag) > 0;
  // Such a tag may never have had a turn to pass on.
  if (nothingToFetch && (!wasListed || runningCount() >= kParallelDownloads)) return;
  if (const std::string next = getNextUpdate(); !next.empty()) updaters_.at(next).startUpdate();
}

HotUpdateClient* HotUpdateManager::admit(const std::string& tag) {
  const auto entry = updaters_.find(tag);
  if (entry == updaters_.end() || entry->second.isUpdating()) return nullptr;
  if (runningCount() < kDownloadLimit) return &entry->second;
  toast_("正在下载，请稍后...");
  return nullptr;
}

std::ptrdiff_t HotUpdateManager::runningCount() const {
  return std::ranges::count_if(updaters_, [](auto& entry) { return entry.second.isUpdating(); });
}

}  // namespace pemo
