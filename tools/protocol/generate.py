#!/usr/bin/env python3
"""Turns the message schema into C++: generate.py SCHEMA_FOLDER OUTPUT_FOLDER."""

import sys
from pathlib import Path

from schema import SCALARS, SchemaError, load

BANNER = "// Generated from src/protocol/schema/. Do not edit.\n"


def source(includes, body):
    lines = "".join(f'#include "protocol/{name}.h"\n' for name in includes)
    return f"{lines}\nnamespace pemo {{\n\n{body}\n}}  // namespace pemo\n"


def header(includes, body):
    return "#pragma once\n\n" + source(includes, body)


def cpp_type(field):
    # Qualified, because a field may bear the name of a type.
    element = SCALARS[field.type].cpp if field.type in SCALARS else f"pemo::{field.type}"
    return f"std::vector<{element}>" if field.is_list else element


def enums_header(schema):
    def enum(name, values):
        lines = "".join(f"  {value} = {n},\n" for n, value in enumerate(values, start=1))
        return (
            f"enum class {name} : std::int32_t {{\n{lines}}};\n"
            f"template <>\ninline constexpr bool kIsWireEnum<{name}> = true;\n"
        )

    return header(["wire_values"], "\n".join(enum(*each) for each in schema.enums.items()))


def ids_header(schema):
    lines = "".join(f"  msg_{record.name} = {record.id},\n" for record in schema.by_id())
    return header(["wire_values"], f"enum class NetMsgType : std::uint16_t {{\n{lines}}};\n")


def declaration(schema, record):
    fields = "".join(f"  {cpp_type(field)} {field.name}{{}};\n" for field in record.fields)
    return f"""struct {record.name} {{
{fields}
  static constexpr NetMsgType kId = NetMsgType::msg_{record.name};
  static constexpr std::string_view kName{{"{record.name}", {len(record.name)}}};
  static constexpr std::size_t kMinSize = {schema.min_size(record.name)};
  static constexpr NetMsgType getMsgID() {{ return kId; }}
  ByteArray& encode(ByteArray& stream) const;
  void decode(ByteArray& stream);
  ByteArray& build(ByteArray& stream) const;
  bool operator==(const {record.name}&) const;
}};
"""


def definition(record):
    name = record.name
    writes = "".join(f"  wire::write(stream, {field.name});\n" for field in record.fields)
    reads = "".join(f"  wire::read(stream, fresh.{field.name});\n" for field in record.fields)
    return f"""ByteArray& {name}::encode(ByteArray& stream) const {{
{writes}  return stream;
}}
void {name}::decode([[maybe_unused]] ByteArray& stream) {{
  {name} fresh;
{reads}  *this = std::move(fresh);
}}
ByteArray& {name}::build(ByteArray& stream) const {{
  stream.write_uint16({record.id});
  return encode(stream);
}}
bool {name}::operator==(const {name}&) const = default;
"""


def family_header(schema, family, records):
    used = {nested.family for record in records for nested in schema.nested(record)} - {family}
    includes = ["record"] + [f"records/{name}" for name in sorted(used)]
    return header(includes, "\n".join(declaration(schema, record) for record in records))


def family_source(family, records):
    return source([f"records/{family}", "codec"], "\n".join(map(definition, records)))


def visitor(record):
    calls = "".join(f'    visit("{each.name}", record.{each.name});\n' for each in record.fields)
    parameters = "auto& record, auto& visit" if calls else "auto&, auto&"
    return (
        f"template <>\nstruct FieldsOf<{record.name}> {{\n"
        f"  static void each({parameters}) {{\n{calls}  }}\n}};\n"
    )


def fields_header(schema):
    primary = "template <Record R>\nstruct FieldsOf;\n\n"
    return header(["records"], primary + "\n".join(map(visitor, schema.by_id())))


def field_info(schema, field):
    nested = schema.records.get(field.type)
    wire_type = "record" if nested else schema.wire_type(field.type)
    parts = [f'.name = "{field.name}"', f".type = WireType::k{wire_type.capitalize()}"]
    if nested:
        parts.append(f".record = {nested.name}::kId")
    if field.is_list:
        parts.append(".isList = true")
    if field.secret:
        parts.append(".isSecret = true")
    if field.secret_when:
        parts.append('.secretWhen = {{"{}", {}}}'.format(*field.secret_when))
    return f"    {{{', '.join(parts)}}},\n"


def catalogue_source(schema):
    tables, rows = "", ""
    for record in schema.by_id():
        fields = "{}"
        if record.fields:
            fields = f"kFields{record.id}"
            infos = "".join(field_info(schema, field) for field in record.fields)
            tables += f"constexpr FieldInfo {fields}[] = {{\n{infos}}};\n"
        name = record.name
        rows += (
            f"    {{{name}::kId, {name}::kName, Sender::{record.sender}, {fields},"
            f" &wire::recode<{name}>}},\n"
        )
    body = (
        f"{tables}\nconstexpr RecordInfo kRecords[] = {{\n{rows}}};\n\n"
        "std::span<const RecordInfo> allRecords() { return kRecords; }\n"
    )
    return source(["catalogue", "codec", "records"], body)


def generate(schema):
    """The text of every generated file, by its path."""
    families = schema.families()
    files = {
        "enums.h": enums_header(schema),
        "net_msg_type.h": ids_header(schema),
        "records.h": header([f"records/{family}" for family in sorted(families)], ""),
        "record_fields.h": fields_header(schema),
        "record_table.cpp": catalogue_source(schema),
    }
    for family, records in families.items():
        files[f"records/{family}.h"] = family_header(schema, family, records)
        files[f"records/{family}.cpp"] = family_source(family, records)
    return files


def write_if_changed(path, text):
    """An untouched file keeps its time, so that an edit rebuilds only what it concerns."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(schema_folder, output_folder):
    paths = sorted(Path(schema_folder).glob("*.schema"))
    try:
        schema = load({path.stem: path.read_text(encoding="utf-8") for path in paths})
    except SchemaError as error:
        sys.exit(f"{schema_folder}/{error}")
    for name, text in generate(schema).items():
        write_if_changed(Path(output_folder) / name, BANNER + text)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
