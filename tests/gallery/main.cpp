// hall-gallery: a picture of every scene, and contact sheets of them.

#include <CLI/CLI.hpp>

#include "app/command_line.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "tests/scenes/scene.h"

namespace pemo {
namespace {

namespace fs = std::filesystem;

/// Plays one scene and adds the names of its pictures. False if it met a fault.
bool photograph(const Scene& scene, Size frame, const fs::path& folder,
                std::vector<std::string>& pictures) {
  World world({.frame = frame});
  // Kept so that, after the play, a scene that took no picture of its own can be told from one
  // that did.
  const std::size_t before = pictures.size();
  // A scene "shop" with the moment "open" yields shop-open.png, and with an empty moment shop.png.
  const auto shoot = [&](std::string_view moment) {
    pictures.push_back(fmt::format("{}{}{}.png", scene.name, moment.empty() ? "" : "-", moment));
    world.driver().shot(folder / pictures.back());
    fmt::print("{}\n", (folder / pictures.back()).string());
  };
  try {
    scene.play(world, shoot);
    if (pictures.size() == before) shoot("");
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", scene.name, failure.what());
    return false;
  }
  // Faults gathered by the world fail the scene even when its play returned normally; the pictures
  // already taken stay in the list.
  return world.faults().empty();
}

void drawContactSheets(const fs::path& folder, std::span<const std::string> pictures) {
  constexpr std::size_t kColumns = 3;
  constexpr std::size_t kPerSheet = kColumns * 3;
  constexpr Size kCell{660, 410};
  Log log;
  Files files(folder, folder);
  Stage stage(files, log);

  for (std::size_t first = 0; first < pictures.size(); first += kPerSheet) {
    const auto page = pictures.subspan(first, std::min(kPerSheet, pictures.size() - first));
    // Rounds up, so that a part-filled row still gets its height: 4 pictures give (4 + 2) / 3 = 2
    // rows.
    const std::size_t rows = (page.size() + kColumns - 1) / kColumns;
    Panel sheet(stage);
    sheet.setColor(Color::rgb(0x16121f)).setSize({kCell.width * kColumns, kCell.height * rows});
    for (std::size_t i = 0; i < page.size(); ++i) {
      // Rows count upwards from the bottom, so the index is turned round: on a sheet of 3 rows
      // picture 0 lands in row 2, the top one, and picture 4 in column 1 of row 1.
      const Vec2 corner = kCell.at(Vec2(i % kColumns, rows - 1 - i / kColumns));
      // The picture is 370 high and centred at 205 + 14 = 219, so it spans 34 to 404 and leaves
      // the strip below it to the caption at 18.
      sheet.add<Sprite>(page[i])
          .setFit(Sprite::Fit::contain)
          .setSize({kCell.width - 12, kCell.height - 40})
          .setPosition(corner + kCell.centre() + Vec2{0, 14});
      sheet.add<Label>(page[i]).setFontSize(20).setPosition(corner + Vec2{kCell.width / 2, 18});
    }
    const fs::path file = folder / fmt::format("_sheet{:02}.png", first / kPerSheet + 1);
    require(stage.capture(sheet, file), "cannot write {}", file.string());
    fmt::print("{}\n", file.string());
  }
}

}  // namespace
}  // namespace pemo

int main(int argc, char** argv) try {
  using namespace pemo;
  fs::path folder = "gallery";
  std::string size = "1334x750";
  std::vector<std::string> wanted;
  CLI::App parser("Pictures of Pemo Hall's screens.");
  // Has to precede the options, which copy these defaults as they are added: of a repeated --out
  // the last one counts, while names goes back to keeping all its values.
  parser.option_defaults()->take_last();
  parser.add_option("--out", folder)->capture_default_str();
  parser.add_option("--size", size, "WxH, in pixels")->capture_default_str();
  parser.add_option("names", wanted, "only the scenes whose names hold one of these")->take_all();
  CLI11_PARSE(parser, argc, argv);
  fs::create_directories(folder);

  bool clean = true;
  std::vector<std::string> pictures;
  for (const Scene& scene : allScenes()) {
    const auto named = [&](const std::string& part) {
      return scene.name.find(part) != scene.name.npos;
    };
    if (wanted.empty() || std::ranges::any_of(wanted, named)) {
      // The operator does not short-circuit, so a failed scene leaves the later ones to be
      // photographed and still makes the exit code 1.
      clean &= photograph(scene, parseFrameSize(size), folder, pictures);
    }
  }
  if (pictures.size() > 1) drawContactSheets(folder, pictures);
  return clean ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "hall-gallery: {}\n", failure.what());
  return 1;
}
