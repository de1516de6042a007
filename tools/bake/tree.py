"""Brings a folder of baked files up to date with a folder of sources."""

import fcntl
import functools
import json
import os
import shutil
from pathlib import Path

from job import BakeError, verbatim
from sources import find_sources


@functools.cache
def _stamp(path):
    try:
        status = os.stat(path)
    except FileNotFoundError:
        return f"{path} absent"
    return f"{path} {status.st_mtime_ns} {status.st_size}"


def _signature(source, includes):
    return [_stamp(path) for path in (f"{source.root}/{source.name}", *source.kits, *includes)]


def files_under(folder):
    start = len(str(folder)) + 1
    return {f"{parent}/{name}"[start:] for parent, _, names in os.walk(folder) for name in names}


def replace(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(f"{path.name}.{os.getpid()}.partial")
    partial.write_bytes(data)
    partial.replace(path)


def _produce(job, target):
    """Writes one output, through the cache that all checkouts share. Gives an error message or None."""
    cached = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache", "pemo-hall", job.key[:2], job.key)
    try:
        if job.make is not verbatim and not cached.exists():
            replace(cached, job.make(job.recipe))
        replace(target, job.recipe if job.make is verbatim else cached.read_bytes())
    except BakeError as error:
        return str(error)
    return None


class Tree:
    """A ledger beside the output folder records, for each source, what it was baked from and into."""

    def __init__(self, sources, outputs, kits, summary_suffix=()):
        """Files that end in summary_suffix describe the whole tree: they stay for as long as nothing changes."""
        self._summary_suffix = summary_suffix
        self._sources, self._outputs, self._kits = sources, outputs, kits
        self._ledger_path = outputs.with_name(f".{outputs.name}.ledger")
        self.errors = []
        self.written = 0

    def bake(self, workers):
        self._outputs.mkdir(parents=True, exist_ok=True)
        with open(self._ledger_path.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            tool = [_stamp(path) for path in sorted(Path(__file__).parent.glob("*.py"))]
            old = json.loads(self._ledger_path.read_text()) if self._ledger_path.exists() else {}
            present = files_under(self._outputs)
            entries, pending = self._plan(old["sources"] if old.get("tool") == tool else {}, present)
            stale = present - self._claimed_outputs(entries)
            if pending or not all(name.endswith(self._summary_suffix) for name in stale):
                self._remove(stale)
            if pending:  # an interrupted run must leave no record of what it was overwriting
                self._ledger_path.unlink(missing_ok=True)
            for name in self._produce_all(pending, workers):
                del entries[name]
            ledger = {"tool": tool, "sources": entries}
            if pending or ledger != old:
                replace(self._ledger_path, json.dumps(ledger).encode())

    def _plan(self, old_entries, present):
        entries, pending = {}, []
        for source in find_sources(self._sources, self._kits):
            old = old_entries.get(source.name, {"outputs": {}, "includes": [], "signature": None})
            if old["signature"] == _signature(source, old["includes"]) and present.issuperset(old["outputs"]):
                entries[source.name] = old
                continue
            try:
                jobs = source.plan()
            except BakeError as error:
                self._report(source.name, error)
                continue
            keys = {output: job.key for output, job in jobs}
            if len(keys) < len(jobs) or any(output.startswith(("../", "/")) for output in keys):
                self._report(source.name, "its outputs repeat a name or leave the tree")
                continue
            entries[source.name] = {"outputs": keys, "includes": source.includes,
                                    "signature": _signature(source, source.includes)}
            pending += [(source.name, output, job) for output, job in jobs
                        if output not in present or old["outputs"].get(output) != keys[output]]
        return entries, pending

    def _claimed_outputs(self, entries):
        """Two sources for one file is an error, and both are baked anew once it is settled."""
        owners = {}
        for name, entry in list(entries.items()):
            for output in entry["outputs"]:
                if (owner := owners.setdefault(output, name)) != name:
                    self._report(name, f"{output} is also made by {owner}")
                    for rival in (name, owner):
                        entries[rival] = {"outputs": {}, "includes": [], "signature": None}
        return owners.keys()

    def _remove(self, stale):
        for name in stale:
            (self._outputs / name).unlink()
        for folder in {(self._outputs / name).parent for name in stale}:
            while folder != self._outputs and folder.exists() and not files_under(folder):
                shutil.rmtree(folder)
                folder = folder.parent

    def _produce_all(self, pending, workers):
        """Gives the names of the sources that failed."""
        if not pending:
            return set()
        from multiprocessing import Pool  # slow to import, and most runs have nothing to do

        with Pool(workers) as pool:
            results = pool.starmap(_produce, [(job, self._outputs / output) for _, output, job in pending], 1)
        failures = [(name, output, error) for (name, output, _), error in zip(pending, results) if error]
        for name, output, error in failures:
            self._report(name, f"{output}: {error}")
        self.written += len(pending) - len(failures)
        return {name for name, _, _ in failures}

    def _report(self, name, error):
        self.errors.append(f"{self._sources / name}: {error}")
