#include "services/config/public_data.h"

#include <algorithm>

namespace pemo {
namespace {

constexpr SubGame kGames[] = {
    {"zjh", 1, InnerGameType::pk, PkGameType::zjh},
    {"qznn", 2, InnerGameType::pk, PkGameType::qznn},
    {"d_21", 3, InnerGameType::pk, PkGameType::d_21},
    {"dzpk", 4, InnerGameType::pk, std::nullopt},
    {"brnn", 5, InnerGameType::multi, mutilGameType::brnn},
    {"bjl", 6, InnerGameType::multi, mutilGameType::bjl},
    {"shz", 7, InnerGameType::arc, ArcGameType::shz},
    {"lb_7", 8, InnerGameType::arc, std::nullopt},
    {"ggl", 10, InnerGameType::fish, FishGameType::ggl},
    {"gghz", 11, InnerGameType::arc, ArcGameType::gghz},
    {"lhdb", 12, InnerGameType::fish, FishGameType::lhdb},
    {"bmw", 13, InnerGameType::multi, mutilGameType::bmw},
    {"huj5", 14, InnerGameType::arc, ArcGameType::huj5},
    {"zjh100", 15, InnerGameType::multi, mutilGameType::zjh100},
    {"fdfish", 16, InnerGameType::fish, FishGameType::fdfish},
    {"zombie", 17, InnerGameType::arc, ArcGameType::zombie},
    {"hero5", 18, InnerGameType::arc, ArcGameType::hero5},
    {"fruit", 19, InnerGameType::arc, ArcGameType::fruit},
    {"csd", 20, InnerGameType::arc, ArcGameType::csd},
    {"wlcs", 21, InnerGameType::arc, ArcGameType::wlcs},
    {"pt888", 22, InnerGameType::arc, ArcGameType::pt888},
    {"jpm", 23, InnerGameType::arc, ArcGameType::jpm},
    {"qtds", 25, InnerGameType::arc, ArcGameType::qtds},
    {"whitemonster", 26, InnerGameType::arc, ArcGameType::whitemonster},
    {"dfdc", 27, InnerGameType::arc, ArcGameType::dfdc},
    {"lqs", 28, InnerGameType::arc, ArcGameType::lqs},
    {"mlcs", 29, InnerGameType::arc, ArcGameType::mlcs},
    {"tgg", 30, InnerGameType::arc, ArcGameType::tgg},
    {"littlepig", 31, InnerGameType::arc, ArcGameType::littlepig},
    {"fruitmali", 32, InnerGameType::arc, ArcGameType::fruitmali},
    {"fqzs", 33, InnerGameType::arc, ArcGameType::fqzs},
    {"jxlw", 34, InnerGameType::arc, ArcGameType::jxlw},
    {"ruinquest", 35, InnerGameType::arc, ArcGameType::ruinquest},
    {"captain", 36, InnerGameType::arc, ArcGameType::captain},
    {"gfxm", 37, InnerGameType::arc, ArcGameType::gfxm},
    {"lion", 38, InnerGameType::arc, ArcGameType::lion},
    {"wcs", 39, InnerGameType::arc, ArcGameType::wcs},
    {"mjhl", 40, InnerGameType::arc, ArcGameType::mjhl},
    {"mjhl2", 41, InnerGameType::arc, ArcGameType::mjhl2},
    {"tgpd", 42, InnerGameType::arc, ArcGameType::tgpd},
    {"queen", 43, InnerGameType::arc, ArcGameType::queen},
    {"zorav", 44, InnerGameType::arc, ArcGameType::zorav},
};

}  // namespace

std::span<const SubGame> SubGameType() { return kGames; }

const SubGame* getInnerGameTypeBySubGameType(int gameId) {
  const SubGame* found = std::ranges::find(kGames, gameId, &SubGame::gameId);
  return found == std::end(kGames) ? nullptr : found;
}

const SubGame* findSubGame(InnerGameType family, std::optional<int> subType) {
  for (const SubGame& game : kGames) {
    if (game.family == family && game.subType == subType) return &game;
  }
  return nullptr;
}

}  // namespace pemo
