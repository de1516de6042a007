"""The generator refuses a faulty schema, and says where the fault is."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "protocol"))

from schema import SchemaError, load

FAULTS = {
    "client 3 b {}": "no id 2",
    "client 1 b {}": "id 1 is taken",
    "client 2 a {}": "the name a is taken",
    "client 2 b { x: [float] }": "unknown type float",
    "client 2 b { x: int, x: int }": "b.x stands twice",
    "client 2 b { x: b }": "lower id",
    "client 2 b { x: string secret(y = 1), y: int }": "no earlier field",
    "client 2 b { x: int y: int }": "cannot read the field",
    "client 2 b { x: int": "expected a record",
}


class SchemaTest(unittest.TestCase):
    def test_faults(self):
        for text, message in FAULTS.items():
            with self.subTest(text), self.assertRaisesRegex(SchemaError, f"f.schema:3: .*{message}"):
                load({"f": "# A comment.\nelement 1 a {}\n" + text})


if __name__ == "__main__":
    unittest.main()
