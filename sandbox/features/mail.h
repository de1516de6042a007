#pragma once

#include <map>

#include "protocol/records/mail.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Each account's mail: notices and rewards, read, claimed and deleted. A new account finds mail
/// of every kind, and a player who stays on gets a reward now and then.
class Mailbox final : public Feature {
 public:
  explicit Mailbox(Sandbox& sandbox);

  /// Puts a mail at the top of the account's box, and sends it if the player is on. Its id is
  /// given here; a receipt time of nothing means now.
  void deliver(Account& account, email mail);
  /// Newest first.
  std::vector<email> mailsOf(Account& account);

 private:
  struct Box {
    int next = 1;
    std::vector<email> mails;  ///< Newest first.
    std::vector<std::string> read;
  };

  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

  void read(Connection& client, const req_read_email& request);
  void claim(Connection& client, const req_get_email_attachments& request);

  /// A box that was never opened gets its first mails.
  Box boxOf(Account& account);
  Box firstMails() const;
  void keep(Account& account, const Box& box);
  email dated(email mail, std::int64_t secondsAgo) const;

  struct Visit {
    double nextGift = 0;
    int gifts = 0;
  };
  std::map<std::uint64_t, Visit> visits_;  ///< By role id.
};

}  // namespace pemo::sandbox
