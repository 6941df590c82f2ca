"""The compile commands of a build folder, one for each source.

A unity build (CMake's UNITY_BUILD, which .ci/run turns on) compiles a target's sources in batches, each batch a file
that includes several of them, and its compile_commands.json names only the batches. Each source that a batch
includes is given the batch's command here, with the source in the batch's place, so that what reads one source at a
time (clang-tidy, the docs' examples) finds it with the flags that it is built with.
"""

import json
import re


def commands(database):
    out = []
    for command in json.load(open(database)):
        if "/Unity/unity_" not in command["file"]:
            out.append(command)
            continue
        for line in open(command["file"], encoding="utf-8"):
            included = re.fullmatch(r'#include "(.+)"', line.strip())
            if included:
                source = included.group(1)
                out.append(dict(command, file=source, command=command["command"].replace(command["file"], source)))
    return out
