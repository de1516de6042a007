/*
 * Turns a JSON description into a `ParticleEffect`. Each key that is present replaces a default of
 * the struct, and an absent one leaves it alone. Bad input is rejected here, so that the emitter
 * can divide by a particle's life and index its lists without checks of its own.
 */
#include "engine/particle_effect.h"

#include "engine/clips/motion.h"
#include "engine/layout/properties.h"
#include "engine/layout/values.h"
#include "engine/render/pictures.h"

namespace pemo {
namespace {

using layout::Properties;

// The pair is taken as it comes, so `low` may be the larger of the two.
void readRange(Properties& keys, std::string_view key, ParticleEffect::Range& range) {
  if (const Json* value = keys.find(key)) {
    const Vec2 pair = layout::toVec2(*value);
    range = {pair.x, pair.y};
  }
}

// A single value counts as a list of one: `"scale": 2` gives {2}. The default is cleared first,
// and an empty list is rejected because the emitter needs at least one stop or colour.
template <class T, class Convert>
void readList(Properties& keys, std::string_view key, std::vector<T>& list, Convert convert) {
  const Json* value = keys.find(key);
  if (!value) return;
  list.clear();
  for (const Json& item : value->isArray() ? value->items() : Json::Array{*value}) {
    list.push_back(std::invoke(convert, item));
  }
  if (list.empty()) value->reject("the list is empty");
}

}  // namespace

ParticleEffect ParticleEffect::parse(const Json& description, Pictures& pictures) {
  Properties keys(description, {});
  for (const auto& [key, value] : description.members()) {
    if (key != "extends" && key != "with") keys.set(key, value);
  }

  ParticleEffect effect;
  const Json* picture = keys.find("picture");
  const Json* frames = keys.find("frames");
  if (!picture && !frames) description.reject("particles need a picture or frames");
  for (const std::string& path :
       picture ? std::vector{picture->asString()} : parseFrames(*frames)) {
    effect.frames.push_back(pictures.get(path));
  }
  // Only `frames` carries an fps. A negative one becomes 0, since drawing converts age times fps
  // to an unsigned index.
  if (!picture) effect.fps = std::max(frames->get("fps", 0.0f), 0.0f);
  if (const Json* blend = keys.find("blend")) effect.blend = layout::toBlend(*blend);

  effect.burst = keys.get("burst", 0);
  effect.rate = keys.get("rate", 0.0f);
  effect.duration = keys.get("duration", 0.0f);
  effect.warm = keys.get("warm", false);
  effect.autoRemove = keys.get("autoRemove", false);
  effect.drag = keys.get("drag", 0.0f);
  if (const Json* area = keys.find("area")) effect.area = layout::toVec2(*area);
  if (const Json* gravity = keys.find("gravity")) effect.gravity = layout::toVec2(*gravity);
  readRange(keys, "life", effect.life);
  readRange(keys, "speed", effect.speed);
  readRange(keys, "angle", effect.angle);
  readRange(keys, "size", effect.size);
  readRange(keys, "rotation", effect.rotation);
  readRange(keys, "spin", effect.spin);
  readRange(keys, "flutter", effect.flutter);
  readList(keys, "palette", effect.palette, layout::toColor);
  readList(keys, "color", effect.color, layout::toColor);
  readList(keys, "scale", effect.scale, &Json::asFloat);
  readList(keys, "fade", effect.fade, &Json::asFloat);
  // Has to follow every optional read: a key first looked up below this line would be rejected as
  // unread.
  keys.rejectUnread();
  // Checks both ends because they may come in either order: [2, 0] fails. The default of 1 passes,
  // so on failure the key is there to be reported.
  if (std::min(effect.life.low, effect.life.high) <= 0) keys.at("life").reject("must be above 0");
  return effect;
}

}  // namespace pemo
