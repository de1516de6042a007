#pragma once

#include <memory>

namespace pemo {

class MailClaims;
class UI;

/// Registers the screens of the mail box and the mail reader.
void registerMailScreens(UI& ui);

void addLayerMailMain(UI& ui, const std::shared_ptr<MailClaims>& claims);
void addLayerMailInfo(UI& ui, const std::shared_ptr<MailClaims>& claims);

}  // namespace pemo
