#pragma once

#include <cstdint>

namespace pemo {

class Time;

/// The quarter of the hour that a minute falls in: 1 to 15 give 0, 16 to 30 give 1 and so on, and
/// minute 0 is a quarter of its own, -1.
int quarterSlot(int minute);

/// Whether a list that the server refreshes every quarter of an hour is to be asked for again:
/// never asked (`lastRequest` 0), more than 15 minutes old, or asked in another quarter.
bool isListStale(const Time& time, std::int64_t lastRequest);

}  // namespace pemo
