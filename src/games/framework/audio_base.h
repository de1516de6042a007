#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "games/framework/game_com.h"

namespace pemo {

/// Plays the sounds of the game's audio folder, named without ".mp3", and the common table sounds.
/// It starts the music "bg" at every game reset.
class AudioBase : public GameCOM {
 public:
  /// Stops the one effect whose call gave it.
  using Stop = std::function<void()>;

  explicit AudioBase(GameBase& game);

  /// `playSound("win", false, 3)` plays one of f_win1, f_win2 and f_win3. The file must exist.
  Stop playSound(std::string_view file, std::optional<bool> isMan = {},
                 std::optional<int> variants = {}) const;
  Stop playLoop(std::string_view file) const;
  void stopAllSound() const;
  /// Music always loops. A game may go without: an absent file is only mentioned in the log.
  void playMusic(std::string_view file) const;
  void playBgMusic() const { playMusic("bg"); }

  void playChipBet() const { playCommon("bet_chip"); }
  void playDeal() const { playCommon("deal"); }
  void playTurnover() const { playCommon("turnover"); }
  void playFlyGold() const { playCommon("flygold"); }

 private:
  std::string pathOf(std::string_view file) const;
  Stop playEffect(std::string_view file, bool loop) const;
  void playCommon(std::string_view file) const;
};

}  // namespace pemo
