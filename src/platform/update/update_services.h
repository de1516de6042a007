#pragma once

namespace pemo {

class Clock;
class Disk;
class Files;
class HttpClient;
class Log;

/// What the updaters work with. All of it outlives them.
struct UpdateServices {
  Files& files;
  Disk& disk;
  HttpClient& http;
  const Clock& clock;
  Log& log;
};

}  // namespace pemo
