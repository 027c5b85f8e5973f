#!/usr/bin/env python3
"""Random-input soak of the real game, headless.

Generates seeded random play scripts (taps, bursts on one spot, two spots in
consecutive frames, drags and scribbles, waits), half of the taps and drags
aimed at the buttons that `dump-tree` reported active, half anywhere, and
plays them session after session on one data folder per seed for the given
number of minutes. Samples resident memory every second and reports crashes
(exit code, signal, last log lines), hangs and the memory curve.

    tools/soak/soak.py --minutes 20 --seeds 1,2,3 [--game build/nailsalon]

New screens are covered as soon as they have buttons: nothing here names a
screen. Not part of ./test. Standard library only.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import time
from pathlib import Path

REF_W, REF_H = 730, 1334
ACTIONS = 6          # actions per chunk


def buttons_of(tree_file):
    """(scene, [(name, x, y)]) of one dump-tree file, or None."""
    try:
        doc = json.loads(Path(tree_file).read_text())
    except (OSError, ValueError):
        return None
    found = []

    def walk(o):
        if isinstance(o, dict):
            b = o.get("button")
            if isinstance(b, list) and len(b) == 2:
                found.append((o.get("name", ""), float(b[0]), float(b[1])))
            for v in o.values():
                walk(v)
        elif isinstance(o, list):
            for v in o:
                walk(v)

    walk(doc)
    return doc.get("activeScene", ""), found


class Pool:
    """Buttons seen, by scene; the newest dump's scene is aimed at most."""

    def __init__(self):
        self.by_scene = {}
        self.last_scene = None

    def learn(self, scene, found):
        if found:
            self.by_scene[scene] = {n: (x, y) for n, x, y in found}
        self.last_scene = scene

    def pick(self, rng):
        if not self.by_scene:
            return None
        scene = self.last_scene if self.last_scene in self.by_scene and rng.random() < 0.6 else \
            rng.choice(sorted(self.by_scene))
        name = rng.choice(sorted(self.by_scene[scene]))
        x, y = self.by_scene[scene][name]
        return x + rng.uniform(-6, 6), y + rng.uniform(-6, 6)


def anywhere(rng):
    return rng.uniform(1, REF_W - 1), rng.uniform(1, REF_H - 1)


def on_screen(p):
    """A target the game accepts: off-screen presses stop a script."""
    return min(max(p[0], 1), REF_W - 1), min(max(p[1], 1), REF_H - 1)


def spot(rng, pool):
    aimed = pool.pick(rng) if rng.random() < 0.5 else None
    return on_screen(aimed) if aimed else anywhere(rng)


def fmt(p):
    return f"{p[0]:.0f},{p[1]:.0f}"


def chunk(rng, pool):
    """One chunk of random actions, as script lines."""
    lines = []
    for _ in range(ACTIONS):
        kind = rng.choices(["tap", "burst", "two", "drag", "scribble", "wait"], [30, 10, 10, 20, 10, 20])[0]
        if kind == "tap":
            lines.append(f"tap {fmt(spot(rng, pool))}")
        elif kind == "burst":  # one spot, as fast as the frames come
            p = spot(rng, pool)
            lines += [f"tap {fmt(p)}"] * rng.randint(3, 10)
        elif kind == "two":  # two spots in consecutive frames
            lines += [f"tap {fmt(spot(rng, pool))}", f"tap {fmt(spot(rng, pool))}"]
        elif kind == "drag":
            lines.append(f"drag {fmt(spot(rng, pool))} {fmt(spot(rng, pool))} {rng.uniform(0.05, 1.5):.2f}")
        elif kind == "scribble":  # many short drags, a child colouring in
            p = spot(rng, pool)
            for _ in range(rng.randint(3, 8)):
                q = on_screen((p[0] + rng.uniform(-120, 120), p[1] + rng.uniform(-120, 120)))
                lines.append(f"drag {fmt(p)} {fmt(q)} {rng.uniform(0.03, 0.3):.2f}")
                p = q
        else:
            lines.append(f"wait {rng.choice([0.1, 0.3, 0.5, 1.0, 2.0, 4.0]):.1f}")
    return lines


def rss_kb(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    except OSError:
        pass
    return None


def cpu_ticks(pid):
    try:
        fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    except (OSError, IndexError, ValueError):
        return None


def run_session(args, seed, session, rng, pool, folder, report, deadline):
    work = folder / f"session-{session:03d}"
    work.mkdir(parents=True, exist_ok=True)
    lines = ["wait 1", "dump-tree tree-000.json"]
    for c in range(1, args.chunks + 1):
        lines += chunk(rng, pool)
        lines.append(f"dump-tree tree-{c:03d}.json")
    lines.append("quit")
    (work / "script.txt").write_text("\n".join(lines) + "\n")
    cmd = [args.game, "--headless", "--screen", args.screen, "--seed", str(seed * 1000 + session),
           "--data-dir", str(folder / "data"), "--script", "script.txt"]
    env = dict(os.environ, NAILSALON_RESOURCES=args.resources)
    log = open(work / "log.txt", "wb")
    started = time.time()
    proc = subprocess.Popen(cmd, cwd=work, stdout=subprocess.DEVNULL, stderr=log, env=env)
    idle_since, last_cpu, hung = time.time(), None, None
    while proc.poll() is None:
        time.sleep(1)
        now = time.time()
        kb = rss_kb(proc.pid)
        if kb is not None:
            report["memory"].append([round(now - report["start"], 1), seed, session, kb])
        cpu = cpu_ticks(proc.pid)
        if cpu is not None and cpu != last_cpu:
            last_cpu, idle_since = cpu, now
        if now - idle_since > args.hang_seconds:
            hung = f"no CPU time used for {args.hang_seconds} s"
        elif now - started > args.session_limit:
            hung = f"session still running after {args.session_limit} s"
        if hung:
            proc.send_signal(signal.SIGABRT)  # a core or a sanitizer stack, if set up
            time.sleep(3)
            proc.kill()
            proc.wait()
            break
    log.close()
    text = (work / "log.txt").read_bytes().decode("utf-8", "replace")
    tail = text.splitlines()[-15:]
    code = proc.returncode
    # Learn the buttons of every dump this session wrote, in order.
    dumps = 0
    for t in sorted(work.glob("tree-*.json")):
        got = buttons_of(t)
        if got:
            pool.learn(*got)
            report["screens"].setdefault(got[0], 0)
            report["screens"][got[0]] += 1
            dumps += 1
    entry = {"seed": seed, "session": session, "seconds": round(time.time() - started, 1), "exit": code,
             "chunks": dumps}
    sanitizer = "Sanitizer" in text or "runtime error:" in text
    if hung:
        entry["hang"] = hung
        entry["last_log"] = tail
        report["hangs"].append(entry)
    elif code is None or code < 0 or code not in (0, 1) or sanitizer or (code == 1 and "Play script failed" not in text):
        entry["signal"] = -code if code is not None and code < 0 else None
        entry["last_log"] = tail
        report["crashes"].append(entry)
    elif code == 1:
        entry["script_failure"] = next((l for l in text.splitlines() if "Play script failed" in l), "")
    report["sessions"].append(entry)
    print(f"seed {seed} session {session}: exit {code}, {entry['seconds']} s, {dumps} chunks"
          + (f", HANG: {hung}" if hung else "") + (", CRASH" if entry in report["crashes"] else ""), flush=True)


def memory_summary(samples, settle=30):
    """Per session (one process): resident size once it has settled (after
    the first `settle` seconds, the first play-through's loading), its peak
    and the slope of a least-squares line through the settled samples."""
    out = []
    for key in sorted({(s[1], s[2]) for s in samples}):
        pts = [(t, kb) for t, sd, se, kb in samples if (sd, se) == key]
        t0 = pts[0][0]
        late = [(t - t0, kb) for t, kb in pts if t - t0 >= settle]
        if len(late) < 10:
            continue  # too short to say anything about a trend
        n = len(late)
        mt = sum(t for t, _ in late) / n
        mk = sum(k for _, k in late) / n
        var = sum((t - mt) ** 2 for t, _ in late) or 1
        slope = sum((t - mt) * (k - mk) for t, k in late) / var * 60 / 1024
        out.append({"seed": key[0], "session": key[1], "seconds": round(late[-1][0], 1),
                    "settled_mb": round(late[0][1] / 1024, 1), "end_mb": round(late[-1][1] / 1024, 1),
                    "peak_mb": round(max(kb for _, kb in pts) / 1024, 1),
                    "slope_mb_per_min": round(slope, 2)})
    return out


def main():
    here = Path(__file__).resolve().parents[2]
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--minutes", type=float, default=10, help="total minutes, shared by the seeds")
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--game", default=str(here / "build" / "nailsalon"))
    ap.add_argument("--resources", default=None, help="resource store (default: next to the game)")
    ap.add_argument("--screen", default="360x640")
    ap.add_argument("--out", default=str(here / "build" / "soak"))
    ap.add_argument("--chunks", type=int, default=150, help="chunks of actions per session (one process)")
    ap.add_argument("--hang-seconds", type=float, default=20, help="no CPU time for this long is a hang")
    ap.add_argument("--session-limit", type=float, default=900, help="a session longer than this is a hang")
    args = ap.parse_args()
    args.game = str(Path(args.game).resolve())
    args.resources = str(Path(args.resources).resolve()) if args.resources else str(Path(args.game).parent / "resources")
    seeds = [int(s) for s in args.seeds.split(",") if s]
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    report = {"start": time.time(), "minutes": args.minutes, "seeds": seeds, "game": args.game, "sessions": [],
              "crashes": [], "hangs": [], "memory": [], "screens": {}}
    per_seed = args.minutes * 60 / len(seeds)
    for seed in seeds:
        rng = random.Random(seed)
        pool = Pool()
        folder = out / f"seed-{seed}"
        deadline = time.time() + per_seed
        session = 0
        while time.time() < deadline:
            run_session(args, seed, session, rng, pool, folder, report, deadline)
            session += 1
    report["memory_summary"] = memory_summary(report["memory"])
    (out / "report.json").write_text(json.dumps(report, indent=1))
    with open(out / "memory.csv", "w") as f:
        f.write("seconds,seed,session,rss_kb\n")
        for row in report["memory"]:
            f.write(",".join(map(str, row)) + "\n")
    print(f"\n{len(report['sessions'])} sessions over {args.minutes} min, seeds {seeds}: "
          f"{len(report['crashes'])} crashes, {len(report['hangs'])} hangs")
    print("screens seen (dumps):", json.dumps(report["screens"]))
    print("memory per session (settled after 30 s):")
    for m in report["memory_summary"]:
        print("  " + json.dumps(m))
    for c in report["crashes"] + report["hangs"]:
        print(json.dumps(c, indent=1))
    print(f"report: {out / 'report.json'}, memory curve: {out / 'memory.csv'}")
    return 1 if report["crashes"] or report["hangs"] else 0


if __name__ == "__main__":
    sys.exit(main())
