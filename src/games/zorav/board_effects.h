#pragma once

#include <vector>

#include "games/framework/game_com.h"
#include "rules/zorav/cascade.h"

namespace pemo::zorav {

/// What plays over the reels: the bursts of a cascade and the scatters' highlights.
class BoardEffects {
 public:
  enum class Form { plain, zoomed };

  explicit BoardEffects(GameCOM& view);

  /// Bursts every winning symbol. Each sound plays once for them all.
  void playCleanAnimation(const Cascade& cascade);

  /// Highlights a symbol that has landed while the reels tease, if it is a scatter.
  void playFreeIconAni(const Placed& symbol);
  /// Highlights the scatters in view, but for those that have yet to fall in after `pending`.
  void findFreeIcon(const Board& board, Form form, const Cascade& pending = {});
  /// Pulses the highlights, and leaves them zoomed.
  void zoomoutFreeAni();
  void hideAllIconAni();

 private:
  struct Highlight {
    ClipPlayer* clip;
    int deno;
  };

  ClipPlayer& addAt(const Placed& symbol, std::string_view clip);
  void burst(const Hit& hit);
  void addHighlight(const Placed& symbol, Form form, std::string_view name);

  GameCOM& view_;
  std::vector<Highlight> animaitonMaps_;
  bool isPlayCleanEndSound_ = false;
};

}  // namespace pemo::zorav
