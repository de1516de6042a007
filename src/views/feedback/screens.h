#pragma once

namespace pemo {

class UI;

/// Registers the screens of the suggestion box and feedback.
void registerFeedbackScreens(UI& ui);

void addLayerHallSuggest(UI& ui);
void addLayerFeedback(UI& ui);

}  // namespace pemo
