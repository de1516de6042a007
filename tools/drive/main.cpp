// hall-drive: the client offscreen and on simulated time. One command a line in, one JSON line out.

#include <iostream>
#include <thread>

#include "app/command_line.h"
#include "services/network/net_mgr.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "ui/context.h"

int main(int argc, char** argv) try {
  using namespace pemo;
  const auto options = parseCommandLine(argc, argv, SeedOption::yes);
  if (const int* status = std::get_if<int>(&options)) return *status;

  SimulatedClock clock(SystemClock().now());
  ScriptedPhone phone;
  Driver driver(std::get<AppOptions>(options), clock, phone);

  // Simulated seconds pass in microseconds, so a server in another process gets a moment to answer.
  driver.pollOutside = [&app = driver.app(), seen = std::size_t{0}]() mutable {
    const std::size_t sent = app.isStarted() ? app.context().net.sentCount() : 0;
    if (std::exchange(seen, sent) != sent)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  };

  for (std::string line; std::getline(std::cin, line);) {
    std::cout << runCommand(driver, line).dump() << std::endl;
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "hall-drive: {}\n", failure.what());
  return 1;
}
