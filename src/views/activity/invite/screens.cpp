/*
 * Adds the invite-friend page to the UI's registry.
 */
#include "views/activity/invite/screens.h"

#include "ui/screen_registry.h"

namespace pemo {

void registerInviteScreens(UI& ui) { addLayerInviteFriend(ui); }

}  // namespace pemo
