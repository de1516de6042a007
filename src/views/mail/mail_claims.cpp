#include "views/mail/mail_claims.h"

#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "views/mail/mail_texts.h"

namespace pemo {

bool MailClaims::await(Context& context, const std::string& id) {
  UserData& user = context.user;
  if (!user.getUserData().claimingEmails.insert(id).second) return false;
  // Whatever screen is open by then, or none.
  context.messages.regEvent<notify_get_email_attachments>(
      this, "answered", [&user](const notify_get_email_attachments& reply) {
        user.getUserData().claimingEmails.erase(mail::plainId(reply.email_id));
      });
  // A claim lost with the line is never answered, and may be made again.
  context.events.regEvent<event::reconnect_success>(
      this, "lost", [&user] { user.getUserData().claimingEmails.clear(); });
  return true;
}

}  // namespace pemo
