#!/usr/bin/env python3
"""Where the time of a real-display click goes, stage by stage.

Reads the clicks bench/realclick.c wrote with -o (program, press, last DAMAGE report)
and the trace each click program wrote with CINEMATICA_CLICK_TRACE (bench/ClickTrace.h),
both on CLOCK_MONOTONIC, and prints each stage's median for each program:

  scripts/click-stages.py clicks.tsv "floor=floor.trace" "frmDirecta=directa.trace" ...

The names are realclick's. The first tenth of each program's clicks is left out (the
first clicks warm caches that later ones find warm).
"""
import bisect
import statistics
import sys
from collections import defaultdict


def read_trace(path):
    events = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 2:
                events.append((float(parts[0]), parts[1], " ".join(parts[2:])))
    events.sort(key=lambda e: e[0])
    return events


def stages_of(start, last, events):
    """The stages of the click pressed at start, or None when the trace misses it."""
    i = bisect.bisect_left(events, (start,))
    # A quick second click comes as a press and then a double click, and the bar steps
    # on either: the click runs from the first press to the end of the one that stepped.
    press = next((k for k in range(i, len(events)) if events[k][1] == "press-begin"), None)
    if press is None or events[press][0] > last:
        return None
    end = None
    stepped = False
    for k in range(press + 1, len(events)):
        if events[k][0] > last:
            break
        if events[k][1] == "step-begin":
            stepped = True
        elif events[k][1] == "press-end" and stepped:
            end = k
            break
    if end is None:
        return None
    inside = events[press:end + 1]
    t = lambda kind: next((e[0] for e in inside if e[1] == kind), None)
    step_begin, step_end = t("step-begin"), t("step-end")
    updates = [e for e in inside if e[1] in ("update-begin", "update-end")]
    paints = [e for e in inside if e[1] in ("paint-begin", "paint-end")]
    if step_begin is None or step_end is None or len(updates) < 2 or not paints:
        return None
    update_begin = updates[0][0]
    update_end = updates[-1][0]
    s = {}
    s["input, to the press event"] = events[press][0] - start
    s["press, to the bar's step"] = step_begin - events[press][0]
    s["the step (kinematics, drawing, texts)"] = step_end - step_begin
    s["step to the update request"] = update_begin - step_end
    s["update request to the first paint"] = paints[0][0] - update_begin
    open_paint = None
    for e in paints:
        if e[1] == "paint-begin":
            open_paint = e
        elif open_paint is not None:
            widget = open_paint[2].split()[0]
            key = "paint: " + widget
            s[key] = s.get(key, 0.0) + e[0] - open_paint[0]
            open_paint = None
    s["last paint to the update's end (flush)"] = update_end - paints[-1][0]
    s["update's end to the press's end"] = events[end][0] - update_end
    s["press's end to the last DAMAGE report"] = last - events[end][0]
    s["in the program"] = events[end][0] - events[press][0]
    s["whole click"] = last - start
    return s


def main(argv):
    if len(argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    clicks = defaultdict(list)
    with open(argv[1]) as f:
        for line in f:
            name, start, last = line.rstrip("\n").split("\t")
            clicks[name].append((float(start), float(last)))
    columns = []
    for pair in argv[2:]:
        name, path = pair.split("=", 1)
        events = read_trace(path)
        rows = clicks[name][len(clicks[name]) // 10:]
        found = [s for s in (stages_of(a, b, events) for a, b in rows) if s is not None]
        columns.append((name, len(rows), found))
    keys = []
    for _, _, found in columns:
        for s in found:
            for k in s:
                if k not in keys:
                    keys.append(k)
    order = [k for k in keys if not k.startswith("paint: ")]
    paints = [k for k in keys if k.startswith("paint: ")]
    at = order.index("update request to the first paint") + 1
    order[at:at] = sorted(paints)
    width = max(len(k) for k in order) + 2
    # Columns by number, the programs' names beneath: the names are long.
    print(f"{'median, ms':{width}s}" + "".join(f"{i + 1:>9d}" for i in range(len(columns))))
    for k in order:
        cells = []
        for _, _, found in columns:
            values = [s.get(k, 0.0) for s in found]
            cells.append(f"{statistics.median(values) * 1000:9.3f}" if values else f"{'-':>9s}")
        print(f"{k:{width}s}" + "".join(cells))
    print(f"{'clicks matched':{width}s}" +
          "".join(f"{len(found):>9d}" for _, _, found in columns))
    for i, (name, total, _) in enumerate(columns):
        print(f"  {i + 1}: {name} ({total} clicks, the first tenth left out)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
