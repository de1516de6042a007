"""Text templates: `{{expression}}`, `{{expression:format}}` and `<repeat count="N" var="i">`."""

import math
import random
import re

from job import BakeError

_TOKEN = re.compile(r"""\{\{(.+?)\}\}|<repeat count=["'](.+?)["'](?: var=["'](\w+)["'])?>""")
_REPEAT_TAG = re.compile(r"<(/?)repeat\b[^>]*>")
_FUNCTIONS = {
    "__builtins__": {f.__name__: f for f in (abs, min, max, round, int, str, len)},
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    "rand": lambda seed, low=0, high=1: random.Random(str(seed)).uniform(low, high),
}


def expand(text, values):
    pieces, position = [], 0
    while token := _TOKEN.search(text, position):
        pieces.append(text[position:token.start()])
        expression, count, variable = token.groups()
        if expression:
            pieces.append(expand(_evaluate(expression.strip(), values), values))
            position = token.end()
        else:
            end = _closing_tag(text, token.start())
            body = text[token.end():end.start()]
            pieces += (expand(body, {**values, variable or "i": i}) for i in range(int(expand(count, values))))
            position = end.end()
    return "".join(pieces) + text[position:]


def _evaluate(expression, values):
    try:
        return eval(f'f"""{{{expression}}}"""', {**_FUNCTIONS, **values})
    except Exception as error:
        raise BakeError(f"{{{{{expression}}}}}: {error}") from None


def _closing_tag(text, start):
    depth = 0
    for tag in _REPEAT_TAG.finditer(text, start):
        depth += -1 if tag[1] else 1
        if depth == 0:
            return tag
    raise BakeError("<repeat> is never closed")
