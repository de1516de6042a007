#pragma once

// What the screens take that other features open by name. The registry hands a screen exactly one
// type, so an opener passes one of these, or nothing for the screen's default.

#include <optional>
#include <vector>

#include "protocol/records/bag.h"
#include "protocol/records/mail.h"
#include "protocol/records/shop.h"
#include "protocol/records/task.h"

namespace pemo {

/// "LayerMailInfo": the mail to read.
using MailArgument = email;
/// "LayerTask": the task states, such as the session's.
using TaskListArgument = std::vector<task_msg>;
/// "LayerHallSetting": who opened it; the hall passes 1.
using HallSettingArgument = int;
/// "LayerPlayerOtherInfo": the player to show. A ranking row is converted to one.
using PlayerCardArgument = agent_item2;
/// "LayerBackpackTips": the card's points left, when a game asked for them; nothing for the tips
/// of a card that is about to be used.
using BackpackTipsArgument = std::optional<notify_game_card_leftscore>;

}  // namespace pemo
