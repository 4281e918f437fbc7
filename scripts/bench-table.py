#!/usr/bin/env python3
"""Prints the table of scripts/run-bench.sh from Google Benchmark's JSON output.

Usage: bench-table.py FIRST_PASS.json SECOND_PASS.json PROCESS_FIGURES

The second pass (the searches and KDL, interleaved and repeated) and the process
figures may be empty files. A repeated benchmark stands by its median; the second
pass's rows go back to the order the benchmarks were registered in, after the first
pass's. The process figures are lines of name, tab, value with its unit (s or KB), tab,
99th percentile or nothing.
"""
import json
import re
import sys


def load(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return json.loads(text) if text.strip() else None


def to_ns(value, unit):
    return value * {"s": 1e9, "ms": 1e6, "us": 1e3}.get(unit, 1)


def show(ns):
    if ns < 1e3:
        return "%.1f ns" % ns
    if ns < 1e6:
        return "%.2f us" % (ns / 1e3)
    return "%.1f ms" % (ns / 1e6)


def impl_of(name):
    return name.split("/", 1)[0]


def case_of(name):
    return name.split("/", 1)[1] if "/" in name else name


def short_name(name):
    # Fixed iteration counts and manual timing add suffixes that say nothing to the reader.
    name = re.sub(r"/iterations:[0-9]+", "", name, count=1)
    return re.sub(r"/manual_time$", "", name)


def rows_of(run, second):
    rows = []
    for b in (run or {}).get("benchmarks", []):
        aggregate = b.get("aggregate_name")
        if aggregate is not None and aggregate != "median":
            continue
        rows.append({
            "name": b["run_name"] if aggregate == "median" else b["name"],
            "aggregate": aggregate is not None,
            "second": second,
            "order": b.get("family_index", 0) * 1000 + b.get("per_family_instance_index", 0),
            "ns": to_ns(b.get("real_time", 0), b.get("time_unit", "ns")),
            "ips": b.get("items_per_second", 0),
            "error": b.get("error_message"),
            "median": b.get("median_ns"),
            "p99": b.get("p99_ns"),
        })
    return rows


def main(first_path, second_path, process_path):
    first, second = load(first_path), load(second_path)
    context = (second or first or {}).get("context", {})
    rows = rows_of(first, False) + sorted(rows_of(second, True), key=lambda r: r["order"])
    key = {(impl_of(r["name"]), case_of(r["name"])): r for r in rows}

    print("Benchmarks on %s, %d CPUs at %d MHz, %s (Google Benchmark library built as %s)\n"
          % (context.get("host_name", ""), context.get("num_cpus", 0),
             context.get("mhz_per_cpu", 0), context.get("date", ""),
             context.get("library_build_type", "")))
    # A step's floor: the plain Qt window's row of the same group (step/, idle/).
    floors = {impl_of(r["name"]): r for r in rows
              if case_of(r["name"]).startswith("plain Qt") and r["median"]}
    print("%-62s %-32s %-16s %s" % ("benchmark", "time", "vs literal/floor", "KDL ratio"))
    print("-" * 126)
    for r in rows:
        impl, case = impl_of(r["name"]), case_of(r["name"])
        name = short_name(r["name"] + (" (median of 7)" if r["aggregate"] else ""))
        if r["error"] is not None:
            print("%-62s %s" % (name, "error: " + r["error"]))
            continue
        t = show(r["ns"])
        if r["ips"] > 0:
            t += " (%s each)" % show(1e9 / r["ips"])
        if r["median"] is not None:
            t = "median %s, p99 %s" % (show(r["median"]), show(r["p99"] or 0))
        faster = kdl = ""
        literal, ours = key.get(("literal", case)), key.get(("search", case))
        if impl == "search" and literal is not None and literal["error"] is None:
            faster = "%.1fx faster" % (literal["ns"] / r["ns"])
        floor = floors.get(impl)
        if floor is not None and r["median"] and r is not floor and floor["error"] is None:
            faster = "%.2fx the floor" % (r["median"] / floor["median"])
        if impl == "kdl_lma" and ours is not None and ours["error"] is None:
            kdl = "%.0fx our time" % (r["ns"] / ours["ns"])
        print("%-62s %-32s %-16s %s" % (name, t, faster, kdl))

    with open(process_path, encoding="utf-8") as f:
        for line in f:
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 2:
                continue
            name, value = fields[0], fields[1]
            p99 = fields[2] if len(fields) > 2 else ""
            if value.endswith("s"):
                t = show(float(value[:-1]) * 1e9)
            elif value.endswith("KB"):
                t = "%.1f MB" % (float(value[:-2]) / 1024)
            else:
                t = value
            if p99:
                t = "median %s, p99 %s" % (t, show(float(p99.rstrip("s")) * 1e9))
            print("%-62s %-32s" % (name, t))


if __name__ == "__main__":
    main(*sys.argv[1:4])
