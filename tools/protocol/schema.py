"""Reads and checks the message schema. src/protocol/README.md describes its notation."""

import re
from dataclasses import dataclass, field
from typing import NamedTuple


class Scalar(NamedTuple):
    cpp: str
    min_size: int


SCALARS = {
    "int": Scalar("std::int32_t", 4),
    "uint16": Scalar("std::uint16_t", 2),
    "uchar": Scalar("std::uint8_t", 1),
    "double": Scalar("double", 8),
    "string": Scalar("std::string", 2),
    "int64": Scalar("std::int64_t", 8),
    "uint64": Scalar("std::uint64_t", 8),
}
COUNT_SIZE = 2

DECLARATION = re.compile(
    r"(?:enum|(?P<sender>client|server|element)\s+(?P<id>\d+))\s+(?P<name>\w+)\s*"
    r"\{(?P<body>[^{}]*)\}"
)
FIELD = re.compile(
    r"(?P<name>\w+)\s*:\s*(?:(?P<type>\w+)|\[(?P<element>\w+)\])"
    r"(?P<secret>\s+secret(?:\((?P<key>\w+)\s*=\s*(?P<value>\d+)\))?)?"
)


class SchemaError(Exception):
    """A fault in the schema, with its file and line."""


@dataclass
class Field:
    name: str
    type: str
    is_list: bool
    secret: bool
    secret_when: tuple[str, int] | None


@dataclass
class Record:
    id: int
    name: str
    sender: str
    family: str
    place: str
    fields: list[Field]


@dataclass
class Schema:
    enums: dict[str, list[str]] = field(default_factory=dict)
    records: dict[str, Record] = field(default_factory=dict)

    def by_id(self):
        return sorted(self.records.values(), key=lambda record: record.id)

    def nested(self, record):
        return [self.records[each.type] for each in record.fields if each.type in self.records]

    def families(self):
        """Each family's records, every one after those that it nests."""
        families = {}
        for record in self.by_id():
            families.setdefault(record.family, []).append(record)
        return families

    def wire_type(self, name):
        return "int" if name in self.enums else name

    def min_size(self, type_name):
        """The bytes that a value takes when all its texts and lists are empty."""
        if type_name not in self.records:
            return SCALARS[self.wire_type(type_name)].min_size
        fields = self.records[type_name].fields
        return sum(COUNT_SIZE if each.is_list else self.min_size(each.type) for each in fields)


def load(sources):
    """The checked schema of `sources`, which maps each family's name to its text."""
    schema = Schema()
    for family, text in sources.items():
        _parse(schema, family, text)
    for expected, record in enumerate(schema.by_id(), start=1):
        if record.id != expected:
            fault = f"id {record.id} is taken" if record.id < expected else f"no id {expected}"
            raise SchemaError(f"{record.place}: {fault}")
        _check_fields(schema, record)
    return schema


def _parse(schema, family, text):
    text = re.sub(r"#.*", "", text)
    position = 0
    while rest := text[position:].lstrip():
        position = len(text) - len(rest)
        line = text.count("\n", 0, position) + 1
        place = f"{family}.schema:{line}"
        match = DECLARATION.match(text, position)
        if not match:
            raise SchemaError(f"{place}: expected a record or an enum")
        position = match.end()

        name = match["name"]
        if name in schema.records or name in schema.enums or name in SCALARS:
            raise SchemaError(f"{place}: the name {name} is taken")
        items = [item.strip() for item in match["body"].split(",") if item.strip()]
        if match["sender"]:
            fields = [_parse_field(item, place) for item in items]
            record = Record(int(match["id"]), name, match["sender"], family, place, fields)
            schema.records[name] = record
        else:
            schema.enums[name] = items


def _parse_field(text, place):
    match = FIELD.fullmatch(text)
    if not match:
        raise SchemaError(f"{place}: cannot read the field '{text}'")
    return Field(
        name=match["name"],
        type=match["type"] or match["element"],
        is_list=bool(match["element"]),
        secret=bool(match["secret"]),
        secret_when=(match["key"], int(match["value"])) if match["key"] else None,
    )


def _check_fields(schema, record):
    earlier = set()
    for each in record.fields:
        where = f"{record.place}: {record.name}.{each.name}"
        if each.name in earlier:
            raise SchemaError(f"{where} stands twice")
        if each.type in schema.records:
            # This rules out cycles, and makes the order of the ids one in which C++ can declare.
            if schema.records[each.type].id >= record.id:
                raise SchemaError(f"{where} must nest a record with a lower id")
        elif schema.wire_type(each.type) not in SCALARS:
            raise SchemaError(f"{where} has the unknown type {each.type}")
        if each.secret_when and each.secret_when[0] not in earlier:
            raise SchemaError(f"{where} depends on no earlier field")
        earlier.add(each.name)
