#!/usr/bin/env python3
"""Random-input soak of the real game, headless.

Generates seeded random play scripts (taps, bursts on one spot, two spots in
consecutive frames, drags and scribbles, waits), half of the taps and drags
aimed at the buttons that `dump-tree` reported active, half anywhere, and
plays them session after session on one data folder per seed for the given
number of minutes. Samples resident memory every second and reports crashes
(exit code, signal, last log lines), hangs and the memory curve.

    tools/soak/soak.py --minutes 20 --seeds 1,2,3 [--game build/nailsalon]

Each session first walks a route to one screen (by `@name` targets, as the
play scripts in tests/ do), then plays at random from there; the routes take
turns across sessions, so every screen gets its share: home and its settings
(the information card behind the grown-ups' gate, answered as a grown-up
would), the "More games" wall, both choosers, both decorators, the workshop,
the picture screen, the gallery and the four mini-games. The report gives
the wall time per route and the game time of random input per screen seen.
Not part of ./test. Standard library only.
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

REF_W, REF_H = 730, 1334
ACTIONS = 6          # actions per chunk


# What a dump shows on top: an overlay open over its scene, else the scene.
# The mini-games load over the scene that offered them.
ON_TOP = [("ParentalGate", "grown-ups' gate"), ("AdOverlay", "advert")]
OVERLAYS = [("GalleryPanel", "gallery"),
            ("PromotionalWall", "promotion wall"), ("infoPanel", "information card"), ("Workshop", "workshop"),
            ("gameChooserPanel", "game chooser"), ("UnlockPanel", "unlock offer")]
SCENES = {"flipbottle": "bottle flip", "flipbottlestair": "bottle flip", "flipbottleskateboard": "bottle flip",
          "memory": "memory cards", "puzzle": "puzzle", "FlappyBird": "flying", "screenshot": "picture screen"}


def active_names(doc):
    """Names of the objects active in the hierarchy."""
    names = set()

    def walk(o):
        if o.get("active", True) is False:
            return
        if "name" in o:
            names.add(o["name"])
        for c in o.get("children", []) + o.get("objects", []):
            walk(c)

    for scene in doc.get("scenes", []):
        walk(scene)
    return names


def screen_of(doc):
    names = active_names(doc)
    for marker, screen in ON_TOP:
        if marker in names:
            return screen
    for loaded in doc.get("scenes", []):
        if loaded.get("name") in SCENES and loaded.get("name") != "screenshot":
            return SCENES[loaded["name"]]
    for marker, screen in OVERLAYS:
        if marker in names:
            return screen
    scene = doc.get("activeScene", "")
    return SCENES.get(scene, scene)


# The grown-ups' gate draws its numbers from a generator of its own seeded
# with the game's seed: the same 64-bit Mersenne Twister, so a route can
# type them as a grown-up reading the card would.
M64 = (1 << 64) - 1


def mt19937_64(seed):
    n, m = 312, 156
    mt = [seed & M64]
    for i in range(1, n):
        mt.append((6364136223846793005 * (mt[i - 1] ^ (mt[i - 1] >> 62)) + i) & M64)
    idx = n
    while True:
        if idx >= n:
            for i in range(n):
                x = (mt[i] & ~0x7FFFFFFF & M64) | (mt[(i + 1) % n] & 0x7FFFFFFF)
                mt[i] = mt[(i + m) % n] ^ (x >> 1) ^ (0xB5026F5AA96619E9 if x & 1 else 0)
            idx = 0
        y = mt[idx]
        idx += 1
        y ^= (y >> 29) & 0x5555555555555555
        y ^= (y << 17) & 0x71D67FFFEDA60000
        y ^= (y << 37) & 0xFFF7EEE000000000
        yield (y ^ (y >> 43)) & M64


def gate_answer(game_seed, asked=1, digits=3):
    gen = mt19937_64((game_seed * 0x9E3779B97F4A7C15 + asked) & M64)
    return [next(gen) % 10 for _ in range(digits)]


def locked_pattern(data):
    """The first pattern still locked in this data folder (a new folder has
    the first-run locks), or None."""
    try:
        prefs = json.loads((data / "prefs.json").read_text())
    except (OSError, ValueError):
        return "9"
    try:
        items = json.loads(prefs.get("Pattern_locked_item_list_key", '["9"]'))
        return next((str(i) for i in items), None)
    except (ValueError, TypeError, AttributeError):
        return None


DECORATOR = ["wait 1", "tap @playBtn", "wait 2", "tap @whiteHandBtn", "wait 2", "tap @ovalNailBtn", "wait 0.4",
             "tap @nextBtn", "wait 2", "expect-scene naildecorator", "wait 1.8", "tap @IndexNailBtn", "wait 3.2"]
HAND = DECORATOR + ["tap @nextBtn", "wait 4", "expect-scene handdecorator", "wait 1"]
PICTURE = HAND + ["tap @nextBtn", "wait 4", "expect-scene screenshot", "wait 1"]
GAMES = {"bottle flip": "bottleFlipBtn", "memory cards": "memoryBtn", "puzzle": "puzzleBtn", "flying": "flappyBirdBtn"}
ROUTES = ["home", "information card", "promotion wall", "handchooser", "nailchooser", "naildecorator", "workshop",
          "bottle flip", "handdecorator", "memory cards", "picture screen", "puzzle", "gallery", "flying"]


def route(name, game_seed, data):
    """Script lines that bring a fresh game to the screen `name`, ending in
    a check that it is there; None if it cannot be reached now."""
    if name == "home":
        return ["wait 1", "expect-scene home"]
    if name == "information card":
        return ["wait 1", "tap @settingBtn", "wait 0.8", "tap @infoBtn", "wait 0.4", "expect-active ParentalGate"] + \
            [f"tap @key{d}" for d in gate_answer(game_seed)] + ["wait 0.4", "expect-active infoPanel"]
    if name == "promotion wall":
        return ["wait 1", "tap @moreGamesBtn", "wait 0.6", "expect-active PromotionalWall"]
    if name == "handchooser":
        return ["wait 1", "tap @playBtn", "wait 2", "expect-scene handchooser"]
    if name == "nailchooser":
        return ["wait 1", "tap @playBtn", "wait 2", "tap @whiteHandBtn", "wait 2", "expect-scene nailchooser"]
    if name == "naildecorator":
        return DECORATOR
    if name == "handdecorator":
        return HAND
    if name == "picture screen":
        return PICTURE
    if name == "gallery":
        return PICTURE + ["tap @captureBtn", "wait 2", "expect-active yesBtn", "tap @yesBtn", "wait 6",
                          "tap @galleryBtn", "wait 1.5", "expect-active GalleryPanel"]
    if name == "workshop":
        return ["wait 1", "tap @playBtn", "wait 2", "tap @yellowHandBtn", "wait 2", "tap @nextBtn", "wait 2",
                "expect-scene naildecorator", "wait 1.6", "tap @MiddleNailBtn", "wait 3", "tap @WorkshopBtn",
                "wait 1", "expect-active Workshop"]
    if name in GAMES:
        item = locked_pattern(data)
        if item is None:
            return None
        return DECORATOR + ["tap @PatternBtn", "wait 0.6", f"tap @{item}", "wait 0.6", "expect-active UnlockPanel",
                            "tap @gameBtn", "wait 0.6", "expect-active gameChooserPanel", f"tap @{GAMES[name]}",
                            "wait 1.5"]
    raise ValueError(name)


def buttons_of(tree_file):
    """(screen, [(name, x, y)]) of one dump-tree file, or None."""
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
    return screen_of(doc), found


def dumps_in(work):
    """A session's dumps in the order they were written (tree-1000 after tree-999)."""
    return sorted(work.glob("tree-*.json"), key=lambda t: int(t.stem.split("-")[1]))


def memory_screen_of(tree_file):
    """The screen a dump shows, with the scene under it when an overlay or a
    mini-game is on top (an advert over the decorator holds what the
    decorator loaded, over home it does not): what memory is compared by."""
    try:
        doc = json.loads(Path(tree_file).read_text())
    except (OSError, ValueError):
        return None
    shown = screen_of(doc)
    under = SCENES.get(doc.get("activeScene", ""), doc.get("activeScene", ""))
    return shown if shown == under else f"{shown} over {under}"


class Pool:
    """Buttons seen, by scene; the newest dump's scene is aimed at most."""

    def __init__(self):
        self.by_scene = {}
        self.last_scene = None

    def learn(self, scene, found):
        if found:
            self.by_scene[scene] = {n: (x, y) for n, x, y in found}
        self.last_scene = scene

    def staying(self, screen):
        return sorted(n for n in self.by_scene.get(screen, {}) if not any(w in n.lower() for w in LEAVING))

    def pick(self, rng, focus=None):
        """A spot on a button seen; with a focus screen known, mostly one of
        its buttons that does not leave it."""
        if focus in self.by_scene:
            stay = self.staying(focus)
            if not stay:  # only ways out (a mini-game's back button): play anywhere instead
                return None
            if rng.random() < 0.8:
                x, y = self.by_scene[focus][rng.choice(stay)]
                return x + rng.uniform(-6, 6), y + rng.uniform(-6, 6)
        if not self.by_scene:
            return None
        scene = self.last_scene if self.last_scene in self.by_scene and rng.random() < 0.6 else \
            rng.choice(sorted(self.by_scene))
        name = rng.choice(sorted(self.by_scene[scene]))
        x, y = self.by_scene[scene][name]
        return x + rng.uniform(-6, 6), y + rng.uniform(-6, 6)


# Buttons that take the player away from a screen.
LEAVING = ("back", "home", "close", "exit")


def anywhere(rng):
    return rng.uniform(1, REF_W - 1), rng.uniform(1, REF_H - 1)


def on_screen(p):
    """A target the game accepts: off-screen presses stop a script."""
    return min(max(p[0], 1), REF_W - 1), min(max(p[1], 1), REF_H - 1)


def spot(rng, pool, focus=None):
    """Half aimed at buttons seen, half anywhere; while dwelling on a screen
    (focus) mostly aimed, so that it is not left at once."""
    aimed = pool.pick(rng, focus) if rng.random() < (0.85 if pool.staying(focus) else 0.5) else None
    return on_screen(aimed) if aimed else anywhere(rng)


def fmt(p):
    return f"{p[0]:.0f},{p[1]:.0f}"


def chunk(rng, pool, focus=None):
    """One chunk of random actions, as script lines."""
    lines = []
    for _ in range(ACTIONS):
        kind = rng.choices(["tap", "burst", "two", "drag", "scribble", "wait"], [30, 10, 10, 20, 10, 20])[0]
        if kind == "tap":
            lines.append(f"tap {fmt(spot(rng, pool, focus))}")
        elif kind == "burst":  # one spot, as fast as the frames come
            p = spot(rng, pool, focus)
            lines += [f"tap {fmt(p)}"] * rng.randint(3, 10)
        elif kind == "two":  # two spots in consecutive frames
            lines += [f"tap {fmt(spot(rng, pool, focus))}", f"tap {fmt(spot(rng, pool, focus))}"]
        elif kind == "drag":
            lines.append(f"drag {fmt(spot(rng, pool, focus))} {fmt(spot(rng, pool, focus))} {rng.uniform(0.05, 1.5):.2f}")
        elif kind == "scribble":  # many short drags, a child colouring in
            p = spot(rng, pool, focus)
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


def game_seconds(lines):
    """Game time a list of script lines takes (a tap is two frames)."""
    total = 0.0
    for line in lines:
        words = line.split()
        if words and words[0] == "wait":
            total += float(words[1])
        elif words and words[0] == "drag":
            total += float(words[-1]) + 2 / 60
        elif words and words[0] == "tap":
            total += 2 / 60
    return total


LOCK = threading.Lock()


def run_session(args, seed, session, rng, pool, folder, report):
    work = folder / f"session-{session:03d}"
    work.mkdir(parents=True, exist_ok=True)
    game_seed = seed * 1000 + session
    goal = args.routes[(session + 5 * seed) % len(args.routes)]  # seeds start apart
    prefix = route(goal, game_seed, folder / "data")
    if prefix is None:  # nothing left to unlock: the decorator instead
        goal, prefix = "naildecorator", route("naildecorator", game_seed, folder / "data")
    if goal not in pool.by_scene:  # a first visit: learn the screen's buttons before aiming at them
        probe = work / "probe"
        probe.mkdir(exist_ok=True)
        (probe / "script.txt").write_text("\n".join(prefix + ["dump-tree tree.json", "quit"]) + "\n")
        subprocess.run([args.game, "--headless", "--screen", args.screen, "--seed", str(game_seed), "--data-dir",
                        str(folder / "data"), "--script", "script.txt"], cwd=probe, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=dict(os.environ, NAILSALON_RESOURCES=args.resources),
                       timeout=args.session_limit)
        got = buttons_of(probe / "tree.json")
        if got:
            pool.learn(*got)
    lines = prefix + ["dump-tree tree-000.json", "screenshot reached.png"]  # what the route got to
    durations = []
    for c in range(1, args.chunks + 1):
        part = chunk(rng, pool, goal if c <= args.dwell else None)
        durations.append(game_seconds(part))
        lines += part
        lines.append(f"dump-tree tree-{c:03d}.json")
    lines.append("quit")
    (work / "script.txt").write_text("\n".join(lines) + "\n")
    cmd = [args.game, "--headless", "--screen", args.screen, "--seed", str(game_seed),
           "--data-dir", str(folder / "data"), "--script", "script.txt"]
    env = dict(os.environ, NAILSALON_RESOURCES=args.resources)
    log = open(work / "log.txt", "wb")
    started = time.time()
    proc = subprocess.Popen(cmd, cwd=work, stdout=subprocess.DEVNULL, stderr=log, env=env)
    idle_since, last_cpu, hung = time.time(), None, None
    while proc.poll() is None:
        time.sleep(args.sample_seconds)
        now = time.time()
        kb = rss_kb(proc.pid)
        if kb is not None:
            with LOCK:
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
    seconds = round(time.time() - started, 1)
    text = (work / "log.txt").read_bytes().decode("utf-8", "replace")
    tail = text.splitlines()[-15:]
    code = proc.returncode
    # Learn the buttons of every dump this session wrote, in order; the
    # chunk after a dump is random input on the screen that dump shows.
    dumps, screens, shown = 0, {}, []
    for t in dumps_in(work):
        got = buttons_of(t)
        if got:
            pool.learn(*got)
            shown.append([round(t.stat().st_mtime - report["start"], 2), memory_screen_of(t) or got[0]])
            index = int(t.stem.split("-")[1])
            if index < len(durations):
                screens[got[0]] = screens.get(got[0], 0) + durations[index]
            dumps += 1
    failure = next((l for l in text.splitlines() if "Play script failed" in l), "")
    route_failed = False
    if failure:  # "line N:" within the route means the route did not get there
        try:
            route_failed = int(failure.split("line ", 1)[1].split(":", 1)[0]) <= len(prefix)
        except (IndexError, ValueError):
            pass
    first = buttons_of(work / "tree-000.json")
    entry = {"seed": seed, "session": session, "route": goal,
             "reached": bool(first) and first[0] == goal and not route_failed,
             "seconds": seconds, "exit": code, "chunks": max(dumps - 1, 0),
             "screens": {k: round(v, 1) for k, v in screens.items()}, "dumps": shown}
    sanitizer = "Sanitizer" in text or "runtime error:" in text
    with LOCK:
        for k, v in screens.items():
            report["screens"][k] = report["screens"].get(k, 0) + v
        r = report["routes"].setdefault(goal, {"sessions": 0, "reached": 0, "wall_seconds": 0})
        r["sessions"] += 1
        r["reached"] += entry["reached"]
        r["wall_seconds"] += seconds
        if hung:
            entry["hang"] = hung
            entry["last_log"] = tail
            report["hangs"].append(entry)
        elif code is None or code < 0 or code not in (0, 1) or sanitizer or (code == 1 and not failure):
            entry["signal"] = -code if code is not None and code < 0 else None
            entry["last_log"] = tail
            report["crashes"].append(entry)
        elif code == 1:
            entry["script_failure"] = failure
        report["sessions"].append(entry)
    print(f"seed {seed} session {session} ({goal}{'' if entry['reached'] else ', NOT REACHED'}): exit {code}, "
          f"{seconds} s, {entry['chunks']} chunks" + (f", HANG: {hung}" if hung else "")
          + (", CRASH" if entry in report["crashes"] else "")
          + (f", {failure.split('] ', 1)[-1]}" if failure else ""), flush=True)


def run_seed(args, seed, out, report, minutes):
    rng = random.Random(seed)
    pool = Pool()
    folder = out / f"seed-{seed}"
    deadline = time.time() + minutes * 60
    session = 0
    while time.time() < deadline:
        run_session(args, seed, session, rng, pool, folder, report)
        session += 1


def memory_summary(samples, first=60):
    """Per session (one process): the first play-through's level (the peak
    of the first `first` seconds: the route and a minute of play load what
    that part of the game needs), then, after it, the slope of a
    least-squares line through the samples, the growth of the peak (the
    last minute's peak against the first level, per minute) and the overall
    peak. Sessions shorter than two minutes only give their levels."""
    out = []
    for key in sorted({(s[1], s[2]) for s in samples}):
        pts = [(t, kb) for t, sd, se, kb in samples if (sd, se) == key]
        t0 = pts[0][0]
        pts = [(t - t0, kb) for t, kb in pts]
        early = [kb for t, kb in pts if t < first]
        late = [(t, kb) for t, kb in pts if t >= first]
        row = {"seed": key[0], "session": key[1], "seconds": round(pts[-1][0], 1),
               "first_mb": round(max(early) / 1024, 1), "end_mb": round(pts[-1][1] / 1024, 1),
               "peak_mb": round(max(kb for _, kb in pts) / 1024, 1)}
        if len(late) >= 60:
            n = len(late)
            mt = sum(t for t, _ in late) / n
            mk = sum(k for _, k in late) / n
            var = sum((t - mt) ** 2 for t, _ in late) or 1
            row["slope_mb_per_min"] = round(sum((t - mt) * (k - mk) for t, k in late) / var * 60 / 1024, 2)
            last = max(kb for t, kb in late if t >= late[-1][0] - 60)
            row["peak_growth_mb_per_min"] = round((last - max(early)) / 1024 / ((late[-1][0] - first) / 60), 2)
        out.append(row)
    return out


def screen_memory(samples, sessions, window=120.0, first=120.0):
    """The question a soak asks of memory: does the same screen cost more
    later? Per session, each chunk that begins and ends on the same screen
    (by the dumps around it) gives its resident-memory samples to that
    screen; the peak per screen per `window` seconds of the session follows.
    The first `first` seconds (the route and the start of play: loading,
    first fills of caches) are the first play-through, given as a level.
    After it, per screen: the peak in the first and the last window it was
    shown in, and the slope of its window peaks; per session, the slope of
    all screens' window peaks taken together with a level of its own per
    screen (a random walk between light and heavy screens moves the level of
    the process, not the slope of any one screen; a leak shows as every
    screen costing more the longer the session runs)."""
    out = []
    for entry in sessions:
        dumps = sorted(entry.get("dumps") or [])
        key = (entry["seed"], entry["session"])
        pts = sorted((t, kb) for t, sd, se, kb in samples if (sd, se) == key)
        if len(dumps) < 2 or not pts:
            continue
        t0 = pts[0][0]
        peaks, whole, seen = {}, {}, {}  # (screen, window) -> peak kb, all kb; window -> kb
        j = 0
        for t, kb in pts:
            w = int((t - t0) // window)
            whole[w] = max(whole.get(w, 0), kb)
            while j + 1 < len(dumps) and dumps[j + 1][0] < t:
                j += 1
            if j + 1 < len(dumps) and dumps[j][0] <= t and dumps[j][1] == dumps[j + 1][1] and t - t0 >= first:
                k = (dumps[j][1], w)
                peaks[k] = max(peaks.get(k, 0), kb)
                seen.setdefault(k, []).append(kb)
        row = {"seed": key[0], "session": key[1], "route": entry.get("route"), "minutes": round((pts[-1][0] - t0) / 60, 1),
               "first_mb": round(max([kb for t, kb in pts if t - t0 < first] or [0]) / 1024, 1),
               "later_peak_mb": round(max([kb for t, kb in pts if t - t0 >= first] or [0]) / 1024, 1),
               "window_peaks_mb": [round(whole.get(w, 0) / 1024, 1) for w in range(max(whole) + 1)], "screens": {}}
        sxy = sxx = 0.0
        for screen in sorted({s for s, _ in peaks}):
            ws = sorted((w, kb / 1024) for (s, w), kb in peaks.items() if s == screen)
            info = {"windows": len(ws), "first_mb": round(ws[0][1], 1), "last_mb": round(ws[-1][1], 1),
                    "max_mb": round(max(v for _, v in ws), 1), "peaks": {w: round(v, 1) for w, v in ws}}
            if len(ws) >= 2:
                xs = [(w + 0.5) * window / 60 for w, _ in ws]
                mx, my = sum(xs) / len(xs), sum(v for _, v in ws) / len(ws)
                xy = sum((x - mx) * (v - my) for x, (_, v) in zip(xs, ws))
                xx = sum((x - mx) ** 2 for x in xs)
                info["slope_mb_per_min"] = round(xy / xx, 2) if xx else 0.0
                sxy, sxx = sxy + xy, sxx + xx
            row["screens"][screen] = info
        # The same for each screen's median per window: its settled level, which
        # a chunk's brief trip through a heavier screen does not lift.
        mxy = mxx = 0.0
        for screen in row["screens"]:
            ws = sorted((w, sorted(v)[len(v) // 2] / 1024) for (s, w), v in seen.items() if s == screen)
            row["screens"][screen]["medians"] = {w: round(v, 1) for w, v in ws}
            if len(ws) >= 2:
                xs = [(w + 0.5) * window / 60 for w, _ in ws]
                mx, my = sum(xs) / len(xs), sum(v for _, v in ws) / len(ws)
                mxy += sum((x - mx) * (v - my) for x, (_, v) in zip(xs, ws))
                mxx += sum((x - mx) ** 2 for x in xs)
        if mxx:
            row["same_screen_median_slope_mb_per_min"] = round(mxy / mxx, 2)
            row["same_screen_median_sums"] = [mxy, mxx]
        if sxx:
            row["same_screen_slope_mb_per_min"] = round(sxy / sxx, 2)
            row["same_screen_sums"] = [sxy, sxx]
        # Costlier at the end: shown in three windows or more, and its last
        # window's peak above every earlier one's by more than 5 %.
        row["costlier_at_end"] = sorted(
            s for s, i in row["screens"].items()
            if i["windows"] >= 3 and i["last_mb"] > 1.05 * max(v for w, v in i["peaks"].items() if w != max(i["peaks"])))
        out.append(row)
    return out


def print_screen_memory(rows, window):
    print(f"memory per screen over time (peak MB of each screen per {window:.0f} s window, after the first "
          "play-through):")
    sxy = sxx = mxy = mxx = 0.0
    for r in rows:
        slope = r.get("same_screen_slope_mb_per_min")
        print(f"  seed {r['seed']} session {r['session']} ({r['route']}, {r['minutes']} min): first play-through "
              f"{r['first_mb']} MB, later peak {r['later_peak_mb']} MB, same-screen slope "
              f"{'-' if slope is None else slope} MB/min (of medians "
              f"{r.get('same_screen_median_slope_mb_per_min', '-')}), costlier at the end than ever before (>5 %): "
              f"{', '.join(r['costlier_at_end']) or 'none'}")
        print(f"    whole process per window: {' '.join(str(v) for v in r['window_peaks_mb'])}")
        n = len(r["window_peaks_mb"])
        for screen, i in sorted(r["screens"].items(), key=lambda kv: -kv[1]["windows"]):
            cells = " ".join(f"{i['peaks'][w]:6.1f}" if w in i["peaks"] else "     -" for w in range(n))
            print(f"    {screen:34} {cells}  slope {i.get('slope_mb_per_min', '-')}")
        if "same_screen_sums" in r:
            sxy, sxx = sxy + r["same_screen_sums"][0], sxx + r["same_screen_sums"][1]
        if "same_screen_median_sums" in r:
            mxy, mxx = mxy + r["same_screen_median_sums"][0], mxx + r["same_screen_median_sums"][1]
    if sxx:
        print(f"  all sessions: same-screen slope {sxy / sxx:.2f} MB/min of peaks, "
              f"{mxy / mxx if mxx else 0:.2f} MB/min of medians")


def dumps_from_folder(out, report):
    """Dump times and screens of a run whose report predates them."""
    for entry in report["sessions"]:
        if entry.get("dumps"):
            continue
        work = out / f"seed-{entry['seed']}" / f"session-{entry['session']:03d}"
        shown = []
        for t in dumps_in(work):
            got = memory_screen_of(t)
            if got:
                shown.append([round(t.stat().st_mtime - report["start"], 2), got])
        entry["dumps"] = shown


def main():
    here = Path(__file__).resolve().parents[2]
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--minutes", type=float, default=10, help="total minutes, shared by the seeds")
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--game", default=str(here / "build" / "nailsalon"))
    ap.add_argument("--resources", default=None, help="resource store (default: next to the game)")
    ap.add_argument("--screen", default="360x640")
    ap.add_argument("--out", default=str(here / "build" / "soak"))
    ap.add_argument("--routes", default=",".join(ROUTES), help="the screens the sessions begin on, in turn")
    ap.add_argument("--jobs", type=int, default=1, help="seeds played at the same time")
    ap.add_argument("--chunks", type=int, default=150, help="chunks of actions per session (one process)")
    ap.add_argument("--dwell", type=int, default=50, help="chunks after the route aimed mostly at its screen's "
                    "buttons that do not leave it")
    ap.add_argument("--hang-seconds", type=float, default=20, help="no CPU time for this long is a hang")
    ap.add_argument("--session-limit", type=float, default=900, help="a session longer than this is a hang")
    ap.add_argument("--sample-seconds", type=float, default=1.0, help="resident memory is read this often")
    ap.add_argument("--window", type=float, default=120.0, help="seconds of a session per memory window")
    ap.add_argument("--first-seconds", type=float, default=120.0, help="the first play-through: this much of "
                    "each session is given as a level, not compared")
    ap.add_argument("--report-only", action="store_true", help="play nothing: print the memory per screen over "
                    "time of the run in --out again (e.g. with another --window)")
    args = ap.parse_args()
    if args.report_only:
        out = Path(args.out)
        report = json.loads((out / "report.json").read_text())
        dumps_from_folder(out, report)
        print_screen_memory(screen_memory(report["memory"], report["sessions"], args.window, args.first_seconds),
                            args.window)
        return 0
    args.game = str(Path(args.game).resolve())
    args.routes = [r for r in args.routes.split(",") if r]
    unknown = [r for r in args.routes if r not in ROUTES]
    if unknown or not args.routes:
        ap.error(f"unknown route(s) {unknown}; the routes are: {', '.join(ROUTES)}")
    args.resources = str(Path(args.resources).resolve()) if args.resources else str(Path(args.game).parent / "resources")
    seeds = [int(s) for s in args.seeds.split(",") if s]
    out = Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    report = {"start": time.time(), "minutes": args.minutes, "seeds": seeds, "game": args.game, "sessions": [],
              "crashes": [], "hangs": [], "memory": [], "screens": {}, "routes": {}}
    per_seed = args.minutes / len(seeds)
    threads = []
    for seed in seeds:  # at most --jobs seeds at once
        while sum(t.is_alive() for t in threads) >= args.jobs:
            time.sleep(0.5)
        t = threading.Thread(target=run_seed, args=(args, seed, out, report, per_seed))
        t.start()
        threads.append(t)
    for t in threads:
        t.join()
    report["memory_summary"] = memory_summary(report["memory"])
    report["screen_memory"] = screen_memory(report["memory"], report["sessions"], args.window, args.first_seconds)
    (out / "report.json").write_text(json.dumps(report, indent=1))
    with open(out / "memory.csv", "w") as f:
        f.write("seconds,seed,session,rss_kb\n")
        for row in report["memory"]:
            f.write(",".join(map(str, row)) + "\n")
    print(f"\n{len(report['sessions'])} sessions over {args.minutes} min, seeds {seeds}: "
          f"{len(report['crashes'])} crashes, {len(report['hangs'])} hangs")
    print("routes (sessions, reached, wall minutes):")
    for name in ROUTES:
        r = report["routes"].get(name, {"sessions": 0, "reached": 0, "wall_seconds": 0})
        print(f"  {name:18} {r['sessions']:3} {r['reached']:3} {r['wall_seconds'] / 60:6.1f}")
    print("random input per screen shown (game minutes):")
    for name, v in sorted(report["screens"].items(), key=lambda kv: -kv[1]):
        print(f"  {name:18} {v / 60:6.1f}")
    print("memory per session (first play-through = peak of the first 60 s; slope and peak growth after it):")
    for m in report["memory_summary"]:
        print("  " + json.dumps(m))
    print_screen_memory(report["screen_memory"], args.window)
    for c in report["crashes"] + report["hangs"]:
        print(json.dumps(c, indent=1))
    print(f"report: {out / 'report.json'}, memory curve: {out / 'memory.csv'}")
    return 1 if report["crashes"] or report["hangs"] else 0


if __name__ == "__main__":
    sys.exit(main())
