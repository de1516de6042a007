#pragma once

#include <functional>
#include <string>

namespace pemo {

class AudioMgr;
class Clock;
class FileDownloader;
class Files;
class GameMgr;
class GameNoticeMgr;
class HostBridge;
class HotUpdateManager;
class HttpClient;
class HttpQueue;
class KeyValueStore;
class LocalStr;
class Log;
class MsgEvent;
class NetEvent;
class NetMgr;
class RandomSource;
class SignIn;
class Stage;
class Time;
class UIGlobalMgr;
class UIMgr;
class UserData;
struct Boxes;
struct BusyOverlays;
struct Settings;
struct Tables;

/// What a screen may ask of the app as a whole.
class AppControl {
 public:
  virtual ~AppControl() = default;

  /// Ends the session and shows the login screen.
  virtual void logoutToLoginScene() = 0;
  /// Closes the connection and shows a tip; with `exit`, no connection is made again.
  virtual void sysErrorCallback(const std::string& tip, bool exit,
                                std::function<void()> onConfirm) = 0;
  virtual void endGame() = 0;
};

/// The app's managers, as screens and games see them. All of them outlive every node. Include the
/// header of each one that you use.
struct Context {
  // The device.
  Log& log;
  const Clock& clock;
  RandomSource& random;
  Files& files;
  KeyValueStore& store;
  HttpClient& http;
  HostBridge& host;
  Stage& stage;

  // Services.
  Settings& settings;
  const Tables& tables;
  const LocalStr& texts;
  const Time& time;
  MsgEvent& events;
  NetEvent& messages;
  NetMgr& net;
  HttpQueue& web;
  FileDownloader& downloader;
  UserData& user;
  SignIn& signIn;
  AudioMgr& audio;
  HotUpdateManager& updates;

  // Screens and games.
  UIMgr& ui;
  UIGlobalMgr& globalUi;
  Boxes& boxes;
  BusyOverlays& busy;
  GameNoticeMgr& notice;
  GameMgr& games;
  AppControl& app;
};

}  // namespace pemo
