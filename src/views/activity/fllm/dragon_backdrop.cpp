/*
 * Scales by the larger axis ratio: 100x200 on 300x400 gets 3, not 2, so no gap shows; an empty
 * backdrop keeps its scale.
 */
#include "views/activity/fllm/dragon_backdrop.h"

#include <algorithm>

namespace pemo {

void coverScreen(Node& backdrop, Size visible) {
  const Size own = backdrop.size();
  if (own.width <= 0 || own.height <= 0) return;
  backdrop.setScale(std::max(visible.width / own.width, visible.height / own.height));
}

}  // namespace pemo
