#pragma once

#include "app/controller.h"
#include "app/global_events.h"
#include "app/screen_frontend.h"
#include "base/time_ex.h"
#include "games/game_mgr.h"
#include "services/audio/audio_mgr.h"
#include "services/config/local_str.h"
#include "services/config/tables.h"
#include "services/events/host_events.h"
#include "services/network/file_downloader.h"
#include "services/network/http_queue.h"
#include "services/network/net_mgr.h"
#include "services/network/server_list.h"
#include "services/session/sign_in.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/busy_overlay.h"
#include "ui/game_notice_mgr.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"

namespace pemo {

class App;

/// Everything that starts once the boot has made the resources current, in start-up order.
class Runtime {
 public:
  explicit Runtime(App& app);
  ~Runtime();

  /// Refers to the members below. Each of them may keep it, but uses only those before it while it
  /// is being built.
  Context context;

  const Tables tables;
  const LocalStr texts;
  MsgEvent events;
  NetEvent messages;
  UserData user;
  const Time time;
  AudioMgr audio;
  ServerList servers;

  UI screens;
  UIMgr ui;
  UIGlobalMgr globalUi;
  Boxes boxes;
  BusyOverlays busy;
  GameNoticeMgr notice;
  ScreenFrontend frontend;

  NetMgr net;
  HttpCookieMgr cookies;
  HttpQueue web;
  FileDownloader downloader;
  SignIn signIn;
  HostEvents hostEvents;
  Controller controller;
  GlobalEvents globalEvents;

 private:
  /// Frees the closed scene after the games have let go of it, and before the rest goes.
  struct Sweeper {
    Stage& stage;
    ~Sweeper();
  } sweeper_;

 public:
  GameMgr games;
};

}  // namespace pemo
