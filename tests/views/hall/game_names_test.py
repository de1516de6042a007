"""Holds one name for each game wherever the player reads it: its tile in the hall, the title of
its room list, the names of its rooms, the bet rebate's rows, the slots' own art and the games that
the sandbox's broadcasts name."""

import json
import pathlib
import re
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[3]


def read(path):
    return (ROOT / path).read_text(encoding="utf-8")


def family_rows(path):
    return json.loads(read(path))["rows"]


class GameNames(unittest.TestCase):
    def setUp(self):
        # The room lists' titles are by game id: they are the hall's names of its games.
        self.names = {game: title for game, title in family_rows("res/hall/second/titles.family")}

    def test_each_tile_bears_the_name_of_its_game(self):
        games = dict(re.findall(r'\{"(\w+)", (\d+), "', read("src/views/hall/game_tiles.cpp")))
        for tag, title, *_ in family_rows("res/hall/main/tiles/tiles.family"):
            self.assertEqual(title, self.names[int(games[tag])], tag)

    def test_each_room_begins_with_the_name_of_its_game(self):
        for room in json.loads(read("res/config/room_tplt.json")):
            if room["game_type"] in self.names:
                game = room["name"].split("·")[0]
                self.assertEqual(game, self.names[room["game_type"]], room["type_id"])

    def test_each_rebate_row_bears_the_name_of_its_game(self):
        titles = re.findall(r'\{(\d+)01, "([^"]+)"\}', read("src/views/bet_rebate/rebate_sums.cpp"))
        self.assertEqual(len(titles), 28)
        for game, title in titles:
            self.assertEqual(title, self.names.get(int(game), title), game)

    def test_the_slots_name_themselves_as_the_hall_does(self):
        self.assertIn(f">{self.names[43]}</title-text>", read("res/game/queen/pic/controls.family"))
        self.assertIn(f'["", "{self.names[44]}"]', read("res/game/zorav/pic/scenery.family"))

    def test_the_sandbox_names_games_as_the_hall_does(self):
        broadcast = re.search(r"kGames\[\] = \{([^}]*)\}", read("sandbox/features/hall.cpp"))
        for game in re.findall(r'"([^"]+)"', broadcast.group(1)):
            self.assertIn(game, self.names.values())
        for task in re.findall(r'"在(\S+?)中', read("sandbox/features/activity_hub.cpp")):
            self.assertIn(task, self.names.values())

    def test_each_water_task_names_the_game_that_it_opens(self):
        # The tree's water tasks go by id, the first being the free water; the list names the
        # game of each other id.
        games = re.search(r"kTaskGames\{([^}]*)\}",
                          read("src/views/activity/fortune_tree/layer_task_water.cpp"))
        games = [int(game) for game in games.group(1).split(",")]
        rows = re.search(r"firstWaterTasks\(\) \{(.*?)\n\}", read("sandbox/features/fortune_tree.cpp"),
                         re.S)
        tasks = re.findall(r'\{"([^"]+)", k', rows.group(1))
        self.assertEqual(len(tasks), len(games) - 1)
        for task_id, task in enumerate(tasks, start=1):
            if games[task_id]:
                self.assertEqual(re.match(r"在(\S+?)中", task).group(1), self.names[games[task_id]],
                                 task_id)


if __name__ == "__main__":
    unittest.main()
