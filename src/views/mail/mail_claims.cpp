#include "views/mail/mail_claims.h"

#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "views/mail/mail_texts.h"

namespace pemo {

bool mail::takeOut(SessionRecord& session, const std::string& id) {
  if (std::erase_if(session.emails, [&id](const email& mail) { return mail.email_id == id; }) == 0)
    return false;
  std::erase(session.email_readed, id);
  if (session.emails.empty()) session.email_readed.clear();
  return true;
}

bool MailClaims::await(Context& context, const std::string& id) {
  UserData& user = context.user;
  if (!user.getUserData().claimingEmails.insert(id).second) return false;
  // Whatever screen is open by then, or none: an answered mail leaves the session even when the
  // box was closed before its answer, so that it is not offered again to be refused.
  context.messages.regEvent<notify_get_email_attachments>(
      this, "answered",
      [&user, &events = context.events](const notify_get_email_attachments& reply) {
        SessionRecord& session = user.getUserData();
        const std::string id = mail::plainId(reply.email_id);
        session.claimingEmails.erase(id);
        if (mail::takeOut(session, id)) events.sendEvent(event::email_update_list_tag{});
      });
  // A claim lost with the line is never answered, and may be made again.
  context.events.regEvent<event::reconnect_success>(
      this, "lost", [&user] { user.getUserData().claimingEmails.clear(); });
  return true;
}

}  // namespace pemo
