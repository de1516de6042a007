/*
 * Turns numbers into label text and effect names into sound paths for the components of the slot.
 */
#include "games/queen/queen_component.h"

#include "engine/widgets/label.h"
#include "services/audio/audio_mgr.h"

namespace pemo::queen {

void QueenComponent::showNumber(std::string_view label, std::int64_t number) const {
  node<Label>(label).setText(std::to_string(number));
}

// The id lets a caller stop the effect later.
std::optional<EffectId> QueenComponent::playEffect(std::string_view name) const {
  return context_.audio.playEffect(soundPath(name));
}

}  // namespace pemo::queen
