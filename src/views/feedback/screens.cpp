/*
 * Registers the suggestion box and the older feedback form together.
 */
#include "views/feedback/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerFeedbackScreens(UI& ui) {
  addLayerHallSuggest(ui);
  addLayerFeedback(ui);
}

}  // namespace pemo
