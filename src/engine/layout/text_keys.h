#pragma once

#include "engine/layout/properties.h"
#include "engine/text/text_style.h"

namespace pemo {
class Label;
}

namespace pemo::layout {

/// `style` with the keys that say how text looks laid over it.
TextStyle readTextStyle(Properties& keys, TextStyle style = {});
/// Applies the text style, the font and the keys that fit a text into its room.
void applyLabelKeys(Label& label, Properties& keys);

}  // namespace pemo::layout
