#include "ui/widgets/row_list.h"

#include "engine/widgets/list_view.h"
#include "tests/engine/stage_fixture.h"

namespace pemo {
namespace {

using testing::ElementsAreArray;

class RowList : public StageTest {
 protected:
  /// Enough that most rows come in later frames.
  static std::vector<std::string> names(char prefix) {
    std::vector<std::string> names;
    for (int row = 0; row < 25; ++row) names.push_back(fmt::format("{}{}", prefix, row));
    return names;
  }

  void fill(const Node& rowTemplate, char prefix) {
    fillRows(list, rowTemplate, names(prefix),
             [](Node& row, const std::string& name, std::size_t) { row.setName(name); });
    frames(30);
  }

  std::vector<std::string> shown() const {
    std::vector<std::string> shown;
    for (const Node* row : list.items()) {
      if (row->isVisible()) shown.push_back(row->name());
    }
    return shown;
  }

  ListView& list = scene().add<ListView>(Size{300, 400});
};

TEST_F(RowList, FillsAgainFromOneOfItsOwnRows) {
  Node& model = scene().add();
  model.add().setName("cell_text");
  model.hide();
  fill(model, 'a');
  EXPECT_THAT(shown(), ElementsAreArray(names('a')));

  // A screen that looks its template up by name may find a copy in the list first.
  fill(*list.items().front(), 'b');
  EXPECT_THAT(shown(), ElementsAreArray(names('b')));
  EXPECT_EQ(list.items().back()->children().size(), 1u);
}

}  // namespace
}  // namespace pemo
