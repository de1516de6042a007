#include "ui/list_refresh.h"

#include "base/time_ex.h"

namespace pemo {
namespace {

constexpr std::int64_t kMaxAge = 15 * 60;
constexpr int kQuarter = 15;

}  // namespace

int quarterSlot(int minute) {
  // A floor, so that minute 0 falls below the first quarter.
  const int shifted = minute - 1;
  return shifted >= 0 ? shifted / kQuarter : -1;
}

bool isListStale(const Time& time, std::int64_t lastRequest) {
  const std::int64_t now = time.getNow();
  if (lastRequest == 0 || now - lastRequest > kMaxAge) return true;
  return quarterSlot(Time::toDate(now).minute) != quarterSlot(Time::toDate(lastRequest).minute);
}

}  // namespace pemo
