/*
 * Declares the bank's registration entry and the functions it is made of.
 */
#pragma once

namespace pemo {

class UI;

void registerBankScreens(UI& ui);

void addLayerBankMain(UI& ui);
void addLayerBankFindPassword(UI& ui);
void addLayerBankModify(UI& ui);
void addTransferScreens(UI& ui);

}  // namespace pemo
