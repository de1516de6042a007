#include "sandbox/features/mail.h"

#include "protocol/records/mail.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

}  // namespace

Mailbox::Mailbox(Sandbox& sandbox) : Feature(sandbox) {}

void Mailbox::onRoleLogin(Connection& client, bool) {
  client.send(notify_email_list{.emails = {{.email_id = "1",
                                            .addressor = "系统",
                                            .title = "欢迎来到Pemo电玩",
                                            .content = "每日签到即可领取金币，祝您游戏愉快！",
                                            .recv_time = sandbox_.date(),
                                            .end_time = sandbox_.date(-7 * kDay)}},
                                .email_readed = {"1"}});
}

}  // namespace pemo::sandbox
