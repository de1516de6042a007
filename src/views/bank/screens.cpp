/*
 * Registers the bank's screens by running each one's add function.
 */
#include "views/bank/screens.h"

namespace pemo {

void registerBankScreens(UI& ui) {
  addLayerBankMain(ui);
  addLayerBankFindPassword(ui);
  addLayerBankModify(ui);
  addTransferScreens(ui);
}

}  // namespace pemo
