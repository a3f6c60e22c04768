#!/usr/bin/python3
"""Bakes a folder of assets into the form that the game loads, redoing only what has changed."""

import argparse
import gzip
import io
import json
import os
import sys
import zipfile
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import cache
from drawing import SHARED_DEFS, BakeError, Picture, read_pictures

INDEX = "pictures.index"
STATE = ".baked.json"
PACKING_CODE = [Path(__file__).with_name(name) for name in ("drawing.py", "atlas.py")]
SYSTEM_FONTS = Path("/usr/share/fonts")
FONTS = [
    "truetype/comfortaa/Comfortaa-Regular.ttf",
    "truetype/comfortaa/Comfortaa-Bold.ttf",
    "truetype/noto/NotoSans-Regular.ttf",
    "truetype/noto/NotoSans-Bold.ttf",
    "truetype/noto/NotoSansArabic-Regular.ttf",
    "truetype/noto/NotoSansArabic-Bold.ttf",
    "truetype/noto/NotoSansThai-Regular.ttf",
    "truetype/noto/NotoSansThai-Bold.ttf",
    "truetype/droid/DroidSansFallbackFull.ttf",
    "opentype/noto/NotoSansCJK-Regular.ttc",
]


@dataclass
class Job:
    name: str
    inputs: list
    run: Callable  # Returns the files to write, as {name: bytes}, and lines for the index.

    def stamp(self):
        try:
            return cache.digest([(str(path), (stat := path.stat()).st_mtime_ns, stat.st_size) for path in self.inputs])
        except FileNotFoundError as error:
            raise BakeError(f"{self.name}: {error.filename} is missing") from None


def copy_job(name, path):
    return Job(name, [path], lambda: ({name: path.read_bytes()}, ""))


def bundle_job(source, name):
    lines = (line.strip() for line in (source / name).read_text("utf-8").splitlines())
    templates = {line: source / f"{line}.json" for line in lines if line and not line.startswith("#")}

    def run():
        texts = {template: path.read_text("utf-8") for template, path in templates.items()}
        return {name: gzip.compress(json.dumps(texts).encode(), mtime=0)}, ""

    return Job(name, [source / name, *templates.values()], run)


def bake_folder(source, folder, drawings, rasterisers):
    def pack():
        import atlas  # Importing numpy takes longer than a whole bake with nothing to do.

        pictures = [picture for path in drawings for picture in read_pictures(
            path, path.relative_to(source).with_suffix("").as_posix(), source / SHARED_DEFS)]
        for _ in rasterisers.map(Picture.rasterise, pictures):
            pass  # Fills the cache on all cores.
        files, index = atlas.pack(folder, pictures)
        packed = io.BytesIO()
        with zipfile.ZipFile(packed, "w") as archive:
            for name, data in {**files, INDEX: index}.items():
                archive.writestr(name, data)
        return packed.getvalue()

    inputs = [*drawings, *source.glob(SHARED_DEFS), *PACKING_CODE]
    key = cache.digest(folder.as_posix(), [(path.name, path.read_bytes()) for path in inputs])
    with zipfile.ZipFile(io.BytesIO(cache.cached(key + ".zip", pack))) as archive:
        files = {name: archive.read(name) for name in archive.namelist()}
    index = files.pop(INDEX).decode()
    return files, index


def files_below(root):
    for folder, _, names in os.walk(root):
        yield from (Path(folder, name) for name in names if not name.startswith("."))


def find_jobs(source, rasterisers):
    jobs = [copy_job(f"fonts/{Path(font).name}", SYSTEM_FONTS / font) for font in FONTS]
    folders = defaultdict(list)
    for path in sorted(files_below(source)):
        relative = path.relative_to(source)
        if relative.as_posix() in (SHARED_DEFS, "CMakeLists.txt"):
            continue
        if path.suffix == ".svg":
            folders[relative.parent].append(path)
        elif path.suffix == ".bundle":
            jobs.append(bundle_job(source, relative.as_posix()))
        else:
            jobs.append(copy_job(relative.as_posix(), path))
    for folder, drawings in folders.items():
        inputs = [*drawings, *source.glob(SHARED_DEFS), *PACKING_CODE]
        jobs.append(Job(f"{folder}/*.svg", inputs, partial(bake_folder, source, folder, drawings, rasterisers)))
    return jobs


def bring_up_to_date(job, record, output):
    """Runs the job unless `record` shows that its outputs are current; returns its new record."""
    stamp = job.stamp()
    if record and record["stamp"] == stamp and all((output / name).exists() for name in record["outputs"]):
        return record
    files, index = job.run()
    for name, data in files.items():
        cache.write_atomically(output / name, data)
    return {"stamp": stamp, "outputs": list(files), "index": index}


def read_state(output):
    try:
        return json.loads((output / STATE).read_text("utf-8"))
    except (OSError, ValueError):
        return {}


def finish(output, state):
    index = "".join(record["index"] for record in state.values())
    cache.write_atomically(output / INDEX, index.encode())
    wanted = {INDEX, *(name for record in state.values() for name in record["outputs"])}
    for path in list(files_below(output)):
        if path.relative_to(output).as_posix() not in wanted:
            path.unlink()
    cache.write_atomically(output / STATE, json.dumps(state).encode())
    cache.prune()


def bake(source, output):
    """Returns the errors; whatever is sound is baked regardless."""
    before, state, errors = read_state(output), {}, []
    with ThreadPoolExecutor(os.cpu_count()) as rasterisers, ThreadPoolExecutor(os.cpu_count()) as workers:
        running = {job.name: workers.submit(bring_up_to_date, job, before.get(job.name), output)
                   for job in find_jobs(source, rasterisers)}
        for name, result in running.items():
            try:
                state[name] = result.result()
            except BakeError as error:
                errors.append(error)
    if state != before or not (output / INDEX).exists():
        finish(output, state)
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("output", type=Path, help="belongs to the baker: any other file in it is removed")
    arguments = parser.parse_args()
    errors = bake(arguments.source.resolve(), arguments.output.resolve())
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
