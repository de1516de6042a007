// hall-sandbox: the game server, configuration service and update mirror, on loopback.

#include <csignal>

#include <CLI/CLI.hpp>

#include "sandbox/features/hall.h"
#include "sandbox/features/welfare.h"
#include "sandbox/sandbox.h"

int main(int argc, char** argv) try {
  using namespace pemo;
  sandbox::Sandbox::Options options{
      .gamePort = 17000, .webPort = 17080, .seed = std::random_device()()};
  CLI::App arguments("The servers that Pemo Hall talks to, with play coins only.");
  arguments.add_option("--accounts", options.accountsFile, "the JSON file that keeps the accounts");
  arguments.add_option("--game-port", options.gamePort)->capture_default_str();
  arguments.add_option("--web-port", options.webPort)->capture_default_str();
  arguments.add_option("--seed", options.seed, "the seed of every deal");
  CLI11_PARSE(arguments, argc, argv);

  // Blocked before any thread starts, so that the loop below is the one to receive them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigprocmask(SIG_BLOCK, &stopSignals, nullptr);

  const SystemClock clock;
  sandbox::Sandbox sandbox(options, clock);
  sandbox.log.configure({.console = true});
  // A player who walks in finds every timed activity on, and the ready account's first visit brings
  // it a top-up packet; the tests open them one by one.
  sandbox.feature<sandbox::Hall>().openEveryActivity();
  if (sandbox::Account& ready = sandbox.accounts.ready(); !ready.saved.find("packetWaiting"))
    sandbox::Welfare::grantPacket(ready);
  sandbox.log.print("sandbox ready on port {}; sign in as a guest, or as {}", sandbox.server.port(),
                    sandbox::Accounts::kReadyName);

  constexpr timespec kPollInterval{.tv_nsec = 4'000'000};
  while (sigtimedwait(&stopSignals, nullptr, &kPollInterval) < 0) sandbox.poll();
  sandbox.accounts.save();
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "hall-sandbox: {}\n", failure.what());
  return 1;
}
