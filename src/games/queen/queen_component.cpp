#include "games/queen/queen_component.h"

#include "engine/clips/clip_player.h"
#include "engine/widgets/label.h"
#include "services/audio/audio_mgr.h"

namespace pemo::queen {

void QueenComponent::showNumber(std::string_view label, std::int64_t number) const {
  node<Label>(label).setText(std::to_string(number));
}

std::optional<EffectId> QueenComponent::playEffect(std::string_view name) const {
  return context_.audio.playEffect(soundPath(name));
}

void QueenComponent::playOver(std::string_view name, std::string_view file) const {
  Node& parent = node(name);
  parent.add<ClipPlayer>(file).playAndRemove("animation").setPosition(parent.getMidPos());
}

}  // namespace pemo::queen
