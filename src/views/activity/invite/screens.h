#pragma once

namespace pemo {

class UI;

/// Registers the screens of the invite-friend page.
void registerInviteScreens(UI& ui);

void addLayerInviteFriend(UI& ui);

}  // namespace pemo
