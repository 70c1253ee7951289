// Model figures: the reader's throughput on a static model of several MB; the master player plus the sequence
// files the match loads, read and then loaded as entities from the generated data root; and frames per second
// of the match's models (stadium, crowd, ball machine, two ground layers, two animated players) at 800x600.
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "EngineBenchScene.h"
#include "engine3d/ModelReader.h"

namespace {

// The thread's own CPU time: on a shared machine wall time mostly measures the other programs.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    // Casting the seconds to int64_t before multiplying by 1e9 keeps the product in range even
    // where tv_sec is 32 bits wide.
    static time_point now() {
        timespec ts;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec));
    }
};

// Writes v as four bytes, lowest first: 0x01020304 appends 04 03 02 01.
void Int(std::string& b, int32_t v) {
    for (int k = 0; k < 4; ++k) b += char(uint32_t(v) >> (8 * k));
}
// Copies the float's bits into an int through memcpy and writes them as Int does, so the file
// holds the float's raw bytes in the same byte order.
void Float(std::string& b, float f) {
    int32_t v;
    std::memcpy(&v, &f, 4);
    Int(b, v);
}

// A terrain of n x n cells with normals and one texture set: one NODE, MESH, VRTS and TRIS.
std::string BigModel(int n) {
    // The MESH chunk nests the VRTS and TRIS chunks, each written as its tag, its payload's byte
    // count, then the payload, so every size is known only after that payload is built.
    std::string body;
    body += "MESH";
    Int(body, 4), Int(body, -1);
    std::string verts;
    Int(verts, 1), Int(verts, 1), Int(verts, 2);
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            // Each grid point is written as eight floats: three with heights cycling through (i*7
            // + j*3) % 11, three constant ones, then two that run over 0 to 1 across the grid.
            Float(verts, float(i) + 0.25f), Float(verts, float((i * 7 + j * 3) % 11) + 0.5f), Float(verts, float(j) + 0.25f);
            Float(verts, 0.1f), Float(verts, 0.99f), Float(verts, 0.1f);
            Float(verts, float(i) / float(n) + 0.001f), Float(verts, float(j) / float(n) + 0.001f);
        }
    body += "VRTS";
    Int(body, int32_t(verts.size()));
    body += verts;
    std::string tris;
    Int(tris, -1);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Each cell splits into two triangles from its corner p: for n = 254 and cell (0, 0)
            // they are 0, 1, 256 and 0, 256, 255.
            const int p = j * (n + 1) + i;
            for (int v : {p, p + 1, p + n + 2, p, p + n + 2, p + n + 1}) Int(tris, v);
        }
    body += "TRIS";
    Int(body, int32_t(tris.size()));
    body += tris;
    std::string node;
    node += "Terrain";
    // The name ends in a NUL byte, appended on its own because a string literal's terminator is
    // not copied by +=.
    node += '\0';
    for (float v : {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f}) Float(node, v);
    std::string out = "QMDF";
    Int(out, 0), Int(out, 1);
    out += "NODE";
    // The NODE size counts the name, its ten floats and the whole MESH chunk after them.
    Int(out, int32_t(node.size() + body.size()));
    out += node + body;
    return out;
}

}  // namespace

int main() {
    // 254 x 254 cells keep every surface under 65,536 vertices.
    const std::string big = BigModel(254);
    double best = 1e9;
    for (int rep = 0; rep < 5; ++rep) {
        e3d::QmdModel m;
        const auto t0 = Clock::now();
        // The lambda answers any call with an empty string.
        e3d::ModelReader::Parse(big, "big", "", m, [](const std::string&, const std::string&) { return ""; });
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
        // A parse that yields no node or no surface ends the run with 1, so a failed parse never
        // reports a fast time.
        if (m.nodes.empty() || m.nodes[0].surfaces.empty()) return 1;
    }
    std::printf("reader: %.1f MB static model in %.1f ms: %.0f MB/s\n", double(big.size()) / 1e6, best * 1000,
                double(big.size()) / 1e6 / best);

    const std::string root = CV_DATA_ROOT_DIR "Media/Models/";
    // Walking and running are listed twice, so the master is followed by 13 entries, two of them
    // repeats.
    const char* files[] = {"alert", "walking", "running", "recieveserve", "serve_bounce", "serve", "forehand",
                           "backhand", "forehand_short", "backhand_short", "forehand_dive", "backhand_dive",
                           "walking", "running"};
    const auto t0 = Clock::now();
    for (const char* f : files) {
        e3d::QmdModel m;
        // Each file goes into a fresh model, and any file that cannot be read stops the run before
        // a time is printed.
        if (!e3d::ModelReader::ReadFile(root + f + ".qmd", m)) {
            std::fprintf(stderr, "missing %s\n", f);
            return 1;
        }
    }
    std::printf("master and 13 sequence files read: %.1f ms\n",
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

    if (!enginebench::OpenDisplay(800, 600)) return 1;
    const auto t1 = Clock::now();
    auto player = TMesh::LoadAnimMesh(root + "alert.qmd");
    int seqs = 0;
    for (const char* f : files)
        if (std::strcmp(f, "alert") != 0) seqs += player->LoadAnimSeq(root + f + ".qmd") > 0;
    std::printf("master and %d sequences loaded as entities: %.1f ms\n", seqs,
                std::chrono::duration<double, std::milli>(Clock::now() - t1).count());
    // The player is freed here so it does not join the entities drawn in the frame test.
    player->FreeEntity();

    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(90, 110, 140);
    cam->CameraRange(10, 20000);
    cam->PositionEntity(0, 520, -2300);
    cam->RotateEntity(12, 0, 0);
    auto sun = TLight::CreateLight(1);
    sun->RotateEntity(50, 30, 0);
    auto tex = enginebench::CheckerTexture();
    for (int k = 0; k < 2; ++k) {   // the surround and the court over it, the court translucent
        auto ground = enginebench::Ground(k ? 16 : 24, k ? 2400.0f : 8000.0f);
        // k is 1 for the court, which puts it one unit above the surround.
        ground->PositionEntity(0, float(k), 0);
        ground->EntityTexture(tex);
        if (k) ground->EntityAlpha(0.6f);
    }
    TMesh::LoadMesh(root + "Stadium/stadium.qmd");
    TMesh::LoadMesh(root + "Stadium/crowd.qmd");
    TMesh::LoadMesh(root + "Ball/Emitter.qmd")->PositionEntity(700, 0, 900);
    for (int k = 0; k < 2; ++k) {
        auto p = TMesh::LoadAnimMesh(root + "alert.qmd");
        // The running sequence's number, as LoadAnimSeq returns it, is what Animate plays.
        const int run = p->LoadAnimSeq(root + "running.qmd");
        p->PositionEntity(k ? 300.0f : -300.0f, 0, k ? 1100.0f : -1100.0f);
        p->Animate(1, 0.5f, run);
    }
    int triangles = 0;
    // Only entities that cast to TMesh add triangles, so the camera, light and pivots count
    // nothing.
    for (const auto& e : TEntity::entity_list)
        if (auto* m = dynamic_cast<TMesh*>(e.get())) triangles += m->CountTriangles();
    const int frames = 200;
    // Each timed frame runs UpdateWorld before drawing, so the players' animation is part of the
    // frame cost.
    const double fps = enginebench::MeasureFps(frames, [] {
        TGlobal::UpdateWorld();
        enginebench::RenderFrame();
    });
    std::printf("match models, %d triangles, 800x600, %d frames: %.1f fps (%.2f ms/frame)\n", triangles, frames, fps,
                1000.0 / fps);
    TGlobal::ClearWorld(1, 1, 1);
    plat::CloseGraphics();
    return 0;
}
