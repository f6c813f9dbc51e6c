// zorblet-assetgen: draws, packs and writes every resource of the game's resource table.
//
//   zorblet-assetgen --out DIR [--lame PATH] [--threads N]
//   zorblet-assetgen --icon FILE       the desktop icon (256 x 256 PNG) alone
//
// The output depends only on the program itself: the same build writes the same bytes.

#include "app/resource_table.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/font_baker.h"
#include "tools/assetgen/game_art.h"
#include "tools/assetgen/plist_writer.h"
#include "tools/assetgen/pvr_writer.h"
#include "tools/assetgen/scenery_art.h"
#include "tools/assetgen/sheet_packer.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/text_file.h"
#include "tools/assetgen/ui_art.h"
#include "tools/assetgen/wav_writer.h"

#include <cairo.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Turns a fixed resource table into files by running independent jobs on a small thread pool.
// Control goes from argument parsing in main to a job list, through RunJobs, then to a check
// against the table and two contact sheets. Each job returns a bool, and one false makes the whole
// run exit with 1. Jobs share a single Context, whose image maps are filled under its mutex and
// read back after the pool has been joined.
extern char** environ;

namespace {

constexpr double kScale = ResourceTable::kContentScale;

// The two path strings are set while arguments are parsed and only read once jobs run, so they
// need no lock. The mutex covers just the two maps, which several jobs fill at once.
struct Context {
    std::string m_outDir;
    // Empty means no encoder: BuildMusic then stops after the wav, and main does not expect the
    // mp3 files.
    std::string m_lame;
    std::mutex m_mutex;
    // Rendered frames and pictures, kept for the contact sheets.
    std::map<std::string, Image> m_frames;
    std::map<std::string, Image> m_pictures;
};

std::string Path(const Context& ctx, const std::string& name) {
    return ctx.m_outDir + "/" + name;
}

// Draws the frames belonging to one sheet, packs them into an atlas, then writes the texture and
// the plist describing it. A frame without art ends the job before either file is written.
bool BuildSheet(Context& ctx, ESheet sheet) {
    SheetPacker packer;
    for (const SpriteFrameSpec& spec : ResourceTable::Frames()) {
        if (spec.m_eSheet != sheet)
            continue;
        Canvas canvas(spec.m_fWidth, spec.m_fHeight, kScale);
        // Any sheet other than ESheet_Game is drawn by UiArt, so a new sheet value would land
        // there too.
        bool drawn = sheet == ESheet_Game ? GameArt::Draw(spec.m_pName, canvas)
                                          : UiArt::Draw(spec.m_pName, canvas);
        if (!drawn) {
            std::fprintf(stderr, "assetgen: no art for the frame %s\n", spec.m_pName);
            return false;
        }
        Image image = canvas.TakeImage();
        {
            // Both sheet jobs insert into this map. The lock spans only the insertion, leaving
            // drawing parallel. The image is copied here because the packer takes the original by
            // move below.
            std::lock_guard<std::mutex> lock(ctx.m_mutex);
            ctx.m_frames[spec.m_pName] = image;
        }
        packer.Add(spec.m_pName, std::move(image));
    }
    const std::string plist = ResourceTable::SheetPlist(sheet);
    const std::string texture = ResourceTable::SheetTexture(sheet);
    if (!packer.Pack(plist, 4096))
        return false;
    // The plist is written only after the texture succeeded, and it carries the atlas size, so
    // packing has to come first.
    return WritePng(packer.Atlas(), Path(ctx, texture)) &&
           WriteTextFile(Path(ctx, plist),
                         PlistWriter::SheetPlist(packer.Frames(), texture, packer.Atlas().m_iWidth,
                                                 packer.Atlas().m_iHeight));
}

bool BuildPicture(Context& ctx, const std::string& name) {
    Image image;
    if (!SceneryArt::Draw(name, kScale, image)) {
        std::fprintf(stderr, "assetgen: no art for the picture %s\n", name.c_str());
        return false;
    }
    // The length test keeps the subtraction from wrapping below zero for short names. For a name
    // like "sky.pvr", 7 characters, the comparison starts at 3 and matches.
    bool pvr = name.size() > 4 && name.compare(name.size() - 4, 4, ".pvr") == 0;
    bool ok = pvr ? PvrWriter::Write(image, Path(ctx, name)) : WritePng(image, Path(ctx, name));
    // Taken after the file is written, so that picture jobs do not wait for each other's output.
    // Moving the image is its last use.
    std::lock_guard<std::mutex> lock(ctx.m_mutex);
    ctx.m_pictures[name] = std::move(image);
    return ok;
}

// Runs the encoder with an argument vector, never through a shell.
bool EncodeMp3(const Context& ctx, const std::string& wav, const std::string& mp3) {
    std::vector<std::string> args = {ctx.m_lame, "--quiet", "-m", "m", "-b", "128", wav, mp3};
    // These pointers refer into the strings of args, which must stay alive and unchanged until the
    // spawn call.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    // The spawned program finds the end of its arguments by this null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Returns an error number instead of setting errno. The path is used as given, without a PATH
    // search, so a bare "lame" means a file in the current directory.
    if (posix_spawn(&pid, ctx.m_lame.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "assetgen: cannot start %s\n", ctx.m_lame.c_str());
        return false;
    }
    int status = 0;
    // Waits for this very child, since several music jobs may each have an encoder running. Death
    // by a signal counts as failure, as does a nonzero exit code.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "assetgen: %s failed on %s\n", ctx.m_lame.c_str(), wav.c_str());
        return false;
    }
    return true;
}

bool BuildEffects(Context& ctx) {
    for (const char* name : ResourceTable::SoundEffects()) {
        std::vector<float> samples;
        if (!Synth::Effect(name, samples)) {
            std::fprintf(stderr, "assetgen: no sound for %s\n", name);
            return false;
        }
        if (!WavWriter::Write(Path(ctx, ResourceTable::SoundFileName(name)), samples, Synth::kRate))
            return false;
    }
    return true;
}

bool BuildMusic(Context& ctx, const char* name) {
    std::vector<float> samples;
    if (!Synth::Music(name, samples)) {
        std::fprintf(stderr, "assetgen: no music for %s\n", name);
        return false;
    }
    // The wav is written in either case and stays on disk; with an encoder it is also the input
    // for the mp3.
    std::string wav = Path(ctx, ResourceTable::MusicFileName(name, false));
    if (!WavWriter::Write(wav, samples, Synth::kRate))
        return false;
    if (!ctx.m_lame.empty())
        return EncodeMp3(ctx, wav, Path(ctx, ResourceTable::MusicFileName(name, true)));
    return true;
}

// Runs all jobs even after one fails, so a single run reports as many problems as possible. The
// calling thread works too: 4 threads means 3 started here plus the caller.
bool RunJobs(std::vector<std::function<bool()>>& jobs, int threads) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto worker = [&] {
        // The atomic increment hands each index to one worker. With 3 jobs and 2 threads, indices
        // 0 to 2 are run, then the workers draw 3 and 4 and stop.
        for (size_t i = next++; i < jobs.size(); i = next++)
            if (!jobs[i]())
                ok = false;
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool)
        t.join();
    return ok;
}

// Returns the exit code 2 so that main can report and leave in one statement; failed work exits
// with 1 instead.
int Usage(const char* problem) {
    std::fprintf(stderr,
                 "zorblet-assetgen: %s\nusage: zorblet-assetgen --out DIR [--lame PATH] "
                 "[--threads 1..4]\n       zorblet-assetgen --icon FILE\n",
                 problem);
    return 2;
}

// The character's happy face on a rounded sky tile: the desktop icon.
bool WriteIcon(const std::string& path) {
    constexpr double kPoints = 128.0;
    Canvas c(kPoints, kPoints, kScale);
    c.RoundedRect(6, 6, kPoints - 12, kPoints - 12, 26);
    c.FillShaded(Canvas::Hex(0x4FA8F0), 6, kPoints - 6, 4.0);
    cairo_t* cr = c.Cr();
    cairo_save(cr);
    // The body frame is drawn on 64 points; it fills most of the tile.
    cairo_translate(cr, 14, 12);
    // Comes after the translation, so the offset stays in tile points: 64 points grow to 100,
    // spanning 14 to 114 across and 12 to 112 down.
    cairo_scale(cr, 100.0 / 64.0, 100.0 / 64.0);
    GameArt::DrawBody(c, 1);
    cairo_restore(cr);
    return WritePng(c.TakeImage(), path);
}

} // namespace

int main(int argc, char** argv) {
    Context ctx;
    int threads = 4;
    std::string icon;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--icon" && i + 1 < argc)
            icon = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            ctx.m_outDir = argv[++i];
        else if (arg == "--lame" && i + 1 < argc)
            ctx.m_lame = argv[++i];
        else if (arg == "--threads" && i + 1 < argc) {
            // Text that is not a number gives 0, which the range check refuses.
            threads = std::atoi(argv[++i]);
            if (threads < 1 || threads > 4)
                return Usage("--threads must be 1 to 4");
        } else
            return Usage(("unknown argument " + arg).c_str());
    }
    if (!icon.empty() && ctx.m_outDir.empty())
        return WriteIcon(icon) ? 0 : 1;
    if (ctx.m_outDir.empty())
        return Usage("--out is required");
    std::error_code ec;
    // The error code is tested rather than the return value, which is also false when the
    // directory already exists.
    std::filesystem::create_directories(ctx.m_outDir, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", ctx.m_outDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    auto start = std::chrono::steady_clock::now();

    // The slow jobs first, so the pool ends together.
    std::vector<std::function<bool()>> jobs;
    jobs.push_back([&] { return BuildSheet(ctx, ESheet_Misc); });
    jobs.push_back([&] { return BuildSheet(ctx, ESheet_Game); });
    // The job holds a reference to the table's own entry, not a copy, so the entry must outlive
    // RunJobs.
    for (const FontSpec& font : ResourceTable::Fonts())
        jobs.push_back([&ctx, &font] { return FontBaker::Bake(font, kScale, ctx.m_outDir); });
    for (const char* music : ResourceTable::MusicTracks())
        jobs.push_back([&ctx, music] { return BuildMusic(ctx, music); });
    for (const ResourceFile& file : ResourceTable::Files())
        if (file.m_eKind == EResourceKind_Image) {
            // The closure owns its copy of the name, as the loop variables are gone by the time
            // the job runs.
            std::string name = file.m_pName;
            jobs.push_back([&ctx, name] { return BuildPicture(ctx, name); });
        }
    jobs.push_back([&] { return BuildEffects(ctx); });
    bool ok = RunJobs(jobs, threads);

    // Every file of the table must now exist (the mp3 music only with an encoder).
    for (const ResourceFile& file : ResourceTable::Files()) {
        if (file.m_eKind == EResourceKind_MusicMp3 && ctx.m_lame.empty())
            continue;
        // Tests existence only; failed writes are already recorded in ok. The loop carries on so
        // that each missing file is named.
        if (!std::filesystem::exists(Path(ctx, file.m_pName))) {
            std::fprintf(stderr, "assetgen: %s was not written\n", file.m_pName);
            ok = false;
        }
    }
    // The workers are joined, so the maps are read without the lock. Success matters here:
    // indexing m_frames with an absent name would insert an empty image.
    if (ok) {
        ContactSheet frames;
        for (const SpriteFrameSpec& spec : ResourceTable::Frames())
            frames.Add(spec.m_pName, ctx.m_frames[spec.m_pName]);
        ContactSheet pictures;
        for (const auto& [name, image] : ctx.m_pictures)
            pictures.Add(name, image);
        ok = frames.Write(Path(ctx, "contact_sheet.png"), 2400, 1.0) &&
             pictures.Write(Path(ctx, "contact_sheet_pictures.png"), 2400, 0.125);
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %s in %.1f s with %d threads\n", ok ? "done" : "FAILED", seconds,
                threads);
    return ok ? 0 : 1;
}
