#pragma once

#include <string>

namespace pemo {

class UI;
struct stime;

/// Registers the screens of the 100%-win lottery.
void registerLotteryScreens(UI& ui);

void addLayerYearAwardMain(UI& ui);
void addLayerYearAwardBuy(UI& ui);
void addLayerYearAwardTicket(UI& ui);
void addLayerYearAwardReback(UI& ui);

/// "2025年1月1日09:00分".
std::string lotteryDate(const stime& time);

}  // namespace pemo
