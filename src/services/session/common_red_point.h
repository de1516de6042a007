#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "services/session/user_data.h"

namespace pemo {

struct Tables;

/// The rules that decide the red dots.
namespace CommonRedPoint {

/// The sum of a mail's attachments; nothing when it does not fit 64 bits.
std::optional<std::int64_t> attachmentTotal(const email& mail);
/// The same, exactly: no list of attachments can overflow it.
__int128 exactAttachmentTotal(const email& mail);
/// A reward mail: its attachments add up to more than nothing.
bool carriesCoins(const email& mail);

/// The hall's mail dot: some mail still carries coins, or is unread. Given a mail: some mail still
/// carries coins, or that one is read.
bool hasEMailRead(const SessionRecord& session, const email* mail = nullptr);
/// Whether the mail is read. Without one: whether any is unread.
bool hasEMailInfoRead(const SessionRecord& session, const email* mail = nullptr);

/// Whether a task's reward waits. A finished relief task of a player who is not poor ends the
/// search.
bool hasTask(const SessionRecord& session, const Tables& tables, std::span<const task_msg> tasks);
/// Whether relief can be claimed after `times` claims today.
bool newHasTask(const SessionRecord& session, std::optional<int> times);

}  // namespace CommonRedPoint
}  // namespace pemo
