#pragma once

#include "ui/context.h"

// An invitation link leaves the channel and the inviter on the clipboard.

namespace pemo {

/// Sets `appChannelID` from the clipboard, or else from the saved account.
void resolveChannelId(Context& context);

/// The inviter's flag id from the clipboard, or else from the saved account; -1 for none.
int flagId(Context& context);

}  // namespace pemo
