#include "views/mail/screens.h"

#include "ui/screen_registry.h"
#include "views/mail/mail_claims.h"

namespace pemo {

void registerMailScreens(UI& ui) {
  // A claim made in one screen may be answered while the other is open, or neither.
  const auto claims = std::make_shared<MailClaims>();
  addLayerMailMain(ui, claims);
  addLayerMailInfo(ui, claims);
}

}  // namespace pemo
