#pragma once

#include <string>

#include "base/tracked.h"
#include "protocol/records/mail.h"
#include "services/network/net_mgr.h"
#include "ui/context.h"

namespace pemo {

struct SessionRecord;

namespace mail {
/// Takes a mail out of the session's list and its read marks; false if the list did not hold it.
bool takeOut(SessionRecord& session, const std::string& id);
}  // namespace mail

/// The claims of mails' attachments, from the box and the reader alike. The server refuses a
/// repeated claim, and the box closes the open reader at a refusal; so a mail is claimed once until
/// its answer comes, whichever screen asks and whichever is open by then. The mails whose claim is
/// unanswered are the session's (`claimingEmails`); this hears every answer and every reconnect,
/// so the screens' registration keeps it, and it outlives each of them.
class MailClaims final : public Tracked {
 public:
  /// Claims the mail, unless its claim is unanswered. Either way `screen` hears the answers from
  /// now on, its mail's among them.
  template <class Screen>
  void claim(Context& context, const std::string& id, Screen* screen,
             void (Screen::*onAnswer)(const notify_get_email_attachments&)) {
    if (await(context, id)) {
      context.net.sendSyn(req_get_email_attachments{id}, screen, onAnswer);
    } else {
      context.messages.regEvent(screen, onAnswer);
    }
  }

 private:
  /// Notes the claim as unanswered; false if it was already.
  bool await(Context& context, const std::string& id);
};

}  // namespace pemo
