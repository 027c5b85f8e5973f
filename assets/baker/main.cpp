// nailsalon_baker: turns the sources in assets/ into the resource store.
//
//   nailsalon_baker --source assets/ --out build/resources
//                   --sheets build/contact-sheets --fonts /usr/share/fonts/...
//
// Every output remembers the hash of what it was made from (.bake-cache.json
// in the output folder), so a re-run redoes only what changed. Outputs are
// byte-identical from run to run; nothing time- or thread-dependent goes in.

#include "contact_sheet.h"
#include "families.h"
#include "round_buttons.h"
#include "sounds.h"
#include "svg_raster.h"
#include "util.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;
using nlohmann::json;

namespace baker {
namespace {

// Bump when the meaning of an input changes without its bytes changing (a
// new index field, a different rasteriser setting): every output re-bakes.
constexpr std::string_view kFormat = "bake-4";
constexpr std::string_view kCacheFile = ".bake-cache.json";

// What one bake hands back to run. The entry is null until a bake has returned, and run tells by
// that whether there is anything to record.
struct Baked {
    std::string bytes;
    json entry;  // the index.json entry; "file" names where bytes go
};

// One output to make. The bake function gets the job passed in instead of capturing it, so jobs
// can move about inside the vector. Whatever a bake reads besides key and input will not trigger a
// new bake when it changes.
struct Job {
    std::string key;     // resource path
    std::string origin;  // for messages
    std::string input;   // everything the output depends on
    std::function<Baked(const Job&)> bake;
    std::string hash;
};

struct Options {
    fs::path source, out, sheets, fonts;
    unsigned threads = 0;
};

Options parse_args(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Steps i on to the value, so the loop does not take it for the next argument. A flag at
        // the very end has no value and throws.
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--source") o.source = value();
        else if (a == "--out") o.out = value();
        else if (a == "--sheets") o.sheets = value();
        else if (a == "--fonts") o.fonts = value();
        else if (a == "--threads") o.threads = static_cast<unsigned>(std::stoul(value()));
        else throw std::runtime_error("unknown argument " + a);
    }
    // The four folders are required. Threads may stay 0, which run replaces with the number of
    // hardware threads.
    if (o.source.empty() || o.out.empty() || o.sheets.empty() || o.fonts.empty())
        throw std::runtime_error("usage: nailsalon_baker --source DIR --out DIR --sheets DIR --fonts DIR [--threads N]");
    return o;
}

// Whole numbers go out as integers so index.json reads "ppu":200, not 200.0.
json number(double v) {
    // 200.0 becomes 200 while 0.5 stays as it is. The 1e9 bound keeps the cast well within the
    // range of long long.
    if (v == std::floor(v) && std::abs(v) < 1e9) return static_cast<long long>(v);
    return v;
}

Baked bake_svg(const Job& job) {
    const SpriteMeta m = read_sprite_meta(job.input);
    Baked b{rasterise_png(job.input, m), json::object()};
    b.entry["file"] = job.key + ".png";
    b.entry["type"] = "sprite";
    b.entry["w"] = m.w;
    b.entry["h"] = m.h;
    b.entry["ppu"] = number(m.ppu);
    b.entry["pivot"] = json::array({number(m.pivot[0]), number(m.pivot[1])});
    // The border is written only for sprites that have one, so a reader of the index has to cope
    // with its absence.
    if (m.border) b.entry["border"] = json::array({(*m.border)[0], (*m.border)[1], (*m.border)[2], (*m.border)[3]});
    return b;
}

// Gathers every output from all sources before anything is baked, then checks the keys and hashes
// the inputs in one place. An exception here ends the run with nothing written.
std::vector<Job> collect_jobs(const Options& o) {
    std::vector<Job> jobs;

    // Data tables go into the store as they are, once they parse.
    const auto data_job = [&jobs](std::string key, std::string origin, std::string text) {
        // The check runs as part of the bake, so a broken table counts as the failure of that one
        // job and the others still get made.
        jobs.push_back({std::move(key), std::move(origin), std::move(text), [](const Job& job) {
                            // A broken table fails the build here, not in the game.
                            if (!json::accept(job.input)) throw std::runtime_error("not valid JSON");
                            return Baked{job.input, {{"file", job.key + ".json"}, {"type", "data"}}};
                        },
                        {}});
    };

    // Pictures, and the texts that belong to a picture folder (the built-in
    // promotion description), keep their path under art/.
    const fs::path art = o.source / "art";
    if (fs::exists(art)) {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(art))
            if (e.is_regular_file() && (e.path().extension() == ".svg" || e.path().extension() == ".json"))
                files.push_back(e.path());
        // Directory iteration comes in no set order; sorting keeps the job list the same from run
        // to run.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            fs::path rel = fs::relative(f, art);
            // The key has no extension, so a picture and a text of the same name in one folder get
            // the same key and are refused by the duplicate check below. The origin is worked out
            // from f again because rel has lost its extension.
            rel.replace_extension();
            const std::string origin = "art/" + fs::relative(f, art).generic_string();
            if (f.extension() == ".json") data_job(resource_key(rel), origin, read_file(f));
            else jobs.push_back({resource_key(rel), origin, read_file(f), bake_svg, {}});
        }
    }

    for (auto& g : generate_round_buttons(o.source / "generators"))
        jobs.push_back({g.key, g.origin, std::move(g.svg), bake_svg, {}});

    const fs::path catalog = o.source / "catalog";
    // Without a catalog folder the generators get an empty object as items.
    FamilyInput family_input{o.source, json::object()};
    if (fs::exists(catalog)) {
        std::vector<fs::path> tables;
        for (const auto& e : fs::directory_iterator(catalog))
            if (e.is_regular_file() && e.path().extension() == ".json") tables.push_back(e.path());
        std::sort(tables.begin(), tables.end());
        // catalog/items.json, for instance, becomes the key Data/items.
        for (const auto& t : tables) data_job("Data/" + t.stem().string(), "catalog/" + t.filename().string(), read_file(t));
        try {
            // The generators need the items now, so unlike the other tables a broken items.json
            // stops the whole run here, before the first bake.
            family_input.items = json::parse(read_file(catalog / "items.json"));
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("catalog/items.json: ") + e.what());
        }
    }
    using Family = FamilyOutput (*)(const FamilyInput&);
    const std::pair<const char*, Family> families[] = {
        {"hands", generate_hands},       {"nails", generate_nails},       {"paints", generate_paints}, {"patterns", generate_patterns},
        {"stickers", generate_stickers}, {"decor", generate_decor},       {"workshop", generate_workshop},
        {"backgrounds", generate_backgrounds}, {"minigames", generate_minigames},
        {"chooser_ui", generate_chooser_ui}};
    // The name only serves the error message: a failure in "hands" is reported as
    // baker/gen_hands.cpp. The SVG a generator returns is itself the job's input, so editing a
    // generator re-bakes just the pictures whose text came out different.
    for (const auto& [name, generate] : families) {
        FamilyOutput out;
        try {
            out = generate(family_input);
        } catch (const std::exception& e) {
            throw std::runtime_error(std::string("baker/gen_") + name + ".cpp: " + e.what());
        }
        for (auto& g : out.pictures) jobs.push_back({g.key, g.origin, std::move(g.svg), bake_svg, {}});
        for (auto& d : out.data) data_job(d.key, d.origin, std::move(d.json));
    }

    // Sounds are code, so a sound's input is the code that makes it.
    std::string recipe_code;
    // The text of all five files goes into every sound's input, so an edit to any of them re-bakes
    // all sounds. A new source file that shapes the sound has to be added to this list.
    for (const char* f : {"synth.h", "synth.cpp", "timbres.h", "sounds.cpp", "sounds_minigames.cpp"}) recipe_code += read_file(o.source / "baker" / f);
    // The bake keeps a reference to r and runs long after this loop, so the recipes must outlive
    // it.
    for (const auto& r : sound_recipes()) {
        jobs.push_back({"Sounds/" + r.name, "baker/sounds.cpp: " + r.name, r.name + "\n" + recipe_code,
                        [&r](const Job& job) {
                            return Baked{synth::encode_wav(r.make()),
                                         {{"file", job.key + ".wav"}, {"type", "audio"}}};
                        },
                        {}});
    }

    const std::pair<const char*, const char*> fonts[] = {{"Fonts/Comfortaa", "Comfortaa-Bold.ttf"},
                                                         {"Fonts/ComfortaaRegular", "Comfortaa-Regular.ttf"}};
    for (const auto& [key, file] : fonts) {
        // The origin holds the full font path and is part of the hash, so pointing --fonts at
        // another folder bakes the fonts again even if the files are the same.
        jobs.push_back({key, (o.fonts / file).string(), read_file(o.fonts / file),
                        [](const Job& job) {
                            return Baked{job.input, {{"file", job.key + ".ttf"}, {"type", "font"}}};
                        },
                        {}});
    }

    std::set<std::string> seen;
    for (auto& j : jobs) {
        // Two jobs with one key would share a cache item and could overwrite each other's file.
        if (!seen.insert(j.key).second) throw std::runtime_error("two sources bake to " + j.key + " (" + j.origin + ")");
        // The origin counts too, although it is otherwise just message text: rewording it bakes
        // the output again.
        j.hash = Hasher().add(kFormat).add(j.origin).add(j.key).add(j.input).hex();
    }
    return jobs;
}

// Never fails on bad content: a missing, unreadable or differently formatted cache gives an empty
// one, and then every job counts as out of date.
json load_cache(const fs::path& path) {
    try {
        if (fs::exists(path)) {
            json c = json::parse(read_file(path));
            if (c.value("format", "") == kFormat) return c;
        }
    } catch (const std::exception&) {
        // A damaged cache only costs a full bake.
    }
    return {{"format", kFormat}, {"items", json::object()}, {"sheets", json::object()}};
}

// Runs work(i) for i in [0, n) over a few threads; returns the failures.
std::vector<std::string> parallel_for(std::size_t n, unsigned threads, const std::function<void(std::size_t)>& work) {
    // Each worker takes the next free index, so no index is handled twice and a slow item does not
    // hold up the others.
    std::atomic<std::size_t> next{0};
    std::mutex lock;
    std::vector<std::string> errors;
    const auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (const std::exception& e) {
                // The lock covers the error list alone. Work running at the same time must keep to
                // its own data, as the callers do by writing one slot or file per index.
                std::lock_guard g(lock);
                errors.push_back(e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    // Never more threads than items: 3 items with 8 threads use 3. With no items the count is
    // still 1, and that worker returns at once.
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(n)));
    // Starts at 1 because the calling thread works as well.
    for (unsigned t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
    // The workers hold references to local variables, so all of them must finish before this
    // returns.
    for (auto& t : pool) t.join();
    // Failures arrive in whatever order the threads meet them; sorting makes the messages
    // repeatable.
    std::sort(errors.begin(), errors.end());
    return errors;
}

void write_if_changed(const fs::path& path, const std::string& bytes) {
    // Leaving an identical file alone keeps its modification time, so nothing that watches it sees
    // a change.
    if (fs::exists(path) && read_file(path) == bytes) return;
    write_file_atomic(path, bytes);
}

int run(const Options& o) {
    const auto started = std::chrono::steady_clock::now();
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of 1.
    const unsigned threads = o.threads ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    std::vector<Job> jobs = collect_jobs(o);

    const fs::path cache_path = o.out / kCacheFile;
    json cache = load_cache(cache_path);
    json& items = cache["items"];

    std::vector<std::size_t> todo;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const auto it = items.find(jobs[i].key);
        // Up to date takes three things: a cache item, the same hash and the output still on disk.
        // Deleting an output is therefore enough to have it made again.
        const bool fresh = it != items.end() && it->value("hash", "") == jobs[i].hash &&
                           fs::exists(o.out / it->at("entry").at("file").get<std::string>());
        if (!fresh) todo.push_back(i);
    }

    std::vector<Baked> baked(jobs.size());
    auto errors = parallel_for(todo.size(), threads, [&](std::size_t k) {
        const Job& job = jobs[todo[k]];
        try {
            baked[todo[k]] = job.bake(job);
            write_file_atomic(o.out / baked[todo[k]].entry.at("file").get<std::string>(), baked[todo[k]].bytes);
            baked[todo[k]].bytes.clear();
        } catch (const std::exception& e) {
            throw std::runtime_error(job.origin + ": " + e.what());
        }
    });

    // Record what was made, even if something else failed, so the fix-up run
    // is short. A failed job keeps no entry and is tried again.
    std::set<std::string> failed;
    for (const auto& e : errors) std::cerr << "error: " << e << '\n';
    for (std::size_t i : todo) {
        if (baked[i].entry.is_null()) {
            failed.insert(jobs[i].key);
            items.erase(jobs[i].key);
        } else {
            items[jobs[i].key] = {{"hash", jobs[i].hash}, {"entry", baked[i].entry}};
        }
    }

    // Outputs whose source is gone must not linger in the store.
    std::set<std::string> keys;
    for (const auto& j : jobs) keys.insert(j.key);
    // The keys of failed jobs are in the set as well, so only outputs without any job are removed.
    // The error code is ignored: a file that is already gone must not stop the run.
    for (auto it = items.begin(); it != items.end();) {
        if (keys.count(it.key())) { ++it; continue; }
        std::error_code ec;
        fs::remove(o.out / it->at("entry").at("file").get<std::string>(), ec);
        it = items.erase(it);
    }

    json index = {{"version", 1}, {"entries", json::object()}};
    // Built from the cache items, which covers both fresh and reused outputs. JSON objects iterate
    // in key order, so the same content gives the same bytes.
    for (const auto& [key, item] : items.items()) index["entries"][key] = item.at("entry");
    write_if_changed(o.out / "index.json", index.dump(2) + "\n");

    // Contact sheets: one per family folder of sprites.
    std::map<std::string, std::vector<std::string>> families;
    for (const auto& [key, item] : items.items())
        if (item.at("entry").at("type") == "sprite") families[family_of(key)].push_back(key);
    json& sheets = cache["sheets"];
    std::vector<std::pair<std::string, std::string>> sheet_todo;  // family, hash
    for (const auto& [family, members] : families) {
        // The hash covers the names and hashes of all members, so adding, removing or re-baking a
        // single sprite redraws its family's sheet.
        Hasher h;
        h.add(kFormat);
        for (const auto& key : members) h.add(key).add(items[key].at("hash").get<std::string>());
        const fs::path file = o.sheets / (family + ".png");
        if (sheets.value(family, "") != h.hex() || !fs::exists(file)) sheet_todo.emplace_back(family, h.hex());
    }
    auto sheet_errors = parallel_for(sheet_todo.size(), threads, [&](std::size_t k) {
        const auto& family = sheet_todo[k].first;
        std::vector<SheetItem> list;
        // Labels a sprite with the last part of its key: "a/b/c" becomes "c". Without a slash,
        // rfind gives npos, adding 1 wraps to 0 and the whole key is used.
        for (const auto& key : families[family])
            list.push_back({key.substr(key.rfind('/') + 1), o.out / items[key].at("entry").at("file").get<std::string>()});
        write_file_atomic(o.sheets / (family + ".png"), render_contact_sheet(family, list));
    });
    for (const auto& e : sheet_errors) std::cerr << "error: contact sheet: " << e << '\n';
    for (const auto& [family, hash] : sheet_todo) sheets[family] = hash;
    for (auto it = sheets.begin(); it != sheets.end();) {
        if (families.count(it.key())) { ++it; continue; }
        std::error_code ec;
        fs::remove(o.sheets / (it.key() + ".png"), ec);
        it = sheets.erase(it);
    }
    // The messages do not tell which sheet failed, so one failure forgets the hashes of all sheets
    // attempted in this run and the next run redraws them.
    if (!sheet_errors.empty())
        for (const auto& [family, hash] : sheet_todo) sheets.erase(family);

    // Written last: a run cut short before this leaves the old hashes in place, and its work is
    // done again next time.
    write_if_changed(cache_path, cache.dump(1) + "\n");

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("baker: %zu outputs, %zu baked, %zu up to date, %zu contact sheets redrawn, %.2f s on %u threads\n",
                jobs.size(), todo.size() - failed.size(), jobs.size() - todo.size(), sheet_todo.size(), seconds,
                threads);
    // A single failure makes the exit code 1, even though everything that worked has been stored.
    return errors.empty() && sheet_errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    try {
        // Failures of single jobs are collected and reported inside run; what arrives here is a
        // bad command line, a problem while collecting jobs or one that stopped the run itself.
        return baker::run(baker::parse_args(argc, argv));
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }
}
