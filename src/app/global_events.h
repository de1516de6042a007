#pragma once

#include "base/tracked.h"
#include "ui/context.h"

namespace pemo {

class ServerList;
struct SessionRecord;
struct SysMsgRow;
struct email;
struct nodify_load_id;
struct notify_roleinfo_msg;
struct notify_sys_msg;

/// Handles the server's pushes that matter whatever screen is showing. It registers before any
/// screen does, so the session record is current by the time that a screen hears of a push.
class GlobalEvents : public Tracked {
 public:
  GlobalEvents(Context& context, ServerList& servers);

  void unRegAllEvents();

 private:
  template <class Message, class Handler>
  void on(Handler handler);
  SessionRecord& session() const;

  void followPlayer();
  void followActivities();

  void rolrInfoRecv(const notify_roleinfo_msg& role);
  bool needsAddresses() const;
  void onAddresses(const nodify_load_id& reply);
  void insertMailList(const email& mail);

  void notifySysMsgRecv(const notify_sys_msg& message);
  void present(const SysMsgRow& row, const notify_sys_msg& message);
  void sysTipCallback(std::string_view key);

  Context& context_;
  ServerList& servers_;
};

}  // namespace pemo
