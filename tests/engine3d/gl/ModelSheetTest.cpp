// The generated models drawn by the engine: a contact sheet of every model and every player sequence at
// four frames (written as model_sheet.png in the test build folder, for a person to look at), and a view
// of the stadium with its crowd, textures included.
#include "EngineGfx.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/TAnimation.h"
#include "engine3d/TCamera.h"
#include "engine3d/TMesh.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace enginegfx;

namespace {

const std::string kModels = std::string(CV_DATA_ROOT_DIR) + "Media/Models/";

class ModelSheetTest : public EngineGfxTest {
protected:
    ModelSheetTest() { kW = 128, kH = 128; }

    // Pixels that are not the clear colour.
    int Drawn(const plat::TPixmap& p) {
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const RGB c = PixelAt(p, x, y);
                n += c.r != 40 || c.g != 60 || c.b != 90;
            }
        return n;
    }
};

class StadiumViewTest : public ModelSheetTest {
protected:
    StadiumViewTest() { kW = 320, kH = 240; }
};

}  // namespace

TEST_F(ModelSheetTest, EveryModelAndSequenceDraws) {
    struct Tile {
        std::string file;   // model, or the sequence file loaded onto the master player
        int frames[4];
    };
    const std::vector<std::string> seqs = {"walking",        "running",       "recieveserve",  "serve_bounce",
                                           "serve",          "forehand",      "backhand",      "forehand_short",
                                           "backhand_short", "forehand_dive", "backhand_dive"};
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(40, 60, 90);
    cam->CameraRange(1, 20000);
    TGlobal::AmbientLight(160, 160, 160);
    auto light = TLight::CreateLight(1);
    light->RotateEntity(40, 30, 0);

    auto sheet = plat::CreatePixmap(kW * 4, kH * int(seqs.size() + 4));
    int row = 0;
    auto shoot = [&](const std::shared_ptr<TMesh>& mesh, float height, int frame, int col) {
        // Framed from the front and a little above, whatever the model's size.
        cam->PositionEntity(0, height * 0.55f, -height * 1.6f, 1);
        cam->RotateEntity(8, 0, 0, 1);
        if (mesh->anim) TAnimation::AnimateMesh(*mesh, float(frame), 0, mesh->anim_seqs_last[0]);
        auto frameImage = Frame();
        EXPECT_GT(Drawn(*frameImage), 20) << mesh->name << " frame " << frame;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) sheet->WritePixel(col * kW + x, row * kH + y, frameImage->ReadPixel(x, y));
    };
    struct Model {
        const char* file;
        float height;        // how much of the scene to frame
        int frames[4];
    };
    // The ball on its way down, at its first ground contact, in the air, and at the second contact.
    for (const Model& m : {Model{"ball.qmd", 120, {8, 17, 25, 34}}, Model{"Ball/Emitter.qmd", 150, {0, 0, 0, 0}},
                           Model{"alert.qmd", 180, {0, 7, 14, 20}}}) {
        auto mesh = TMesh::LoadAnimMesh(kModels + m.file);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GT(mesh->CountTriangles(), 12) << m.file;   // not the default cube
        mesh->PositionEntity(0, 0, 0);
        for (int c = 0; c < 4; ++c) shoot(mesh, m.height, m.frames[c], c);
        mesh->FreeEntity();
        ++row;
    }
    auto player = TMesh::LoadAnimMesh(kModels + "alert.qmd");
    ASSERT_NE(player, nullptr);
    for (const std::string& s : seqs) {
        const int id = player->LoadAnimSeq(kModels + s + ".qmd");
        ASSERT_GT(id, 0) << s;
        const int first = player->anim_seqs_first[size_t(id)], last = player->anim_seqs_last[size_t(id)];
        for (int c = 0; c < 4; ++c) {
            cam->PositionEntity(0, 100, -260, 1);
            cam->RotateEntity(8, 0, 0, 1);
            TAnimation::AnimateMesh(*player, float(first + (last - first) * c / 3), first, last);
            auto frameImage = Frame();
            EXPECT_GT(Drawn(*frameImage), 100) << s << " " << c;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) sheet->WritePixel(c * kW + x, row * kH + y, frameImage->ReadPixel(x, y));
        }
        ++row;
    }
    player->FreeEntity();
    plat::SavePixmapPNG(*sheet, std::string(CV_TEST_BINARY_DIR) + "/model_sheet.png");
}

TEST_F(StadiumViewTest, StadiumAndCrowdWearTheirTextures) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(40, 60, 90);
    cam->CameraRange(1, 30000);
    TGlobal::AmbientLight(255, 255, 255);
    auto stadium = TMesh::LoadMesh(kModels + "Stadium/stadium.qmd");
    auto crowd = TMesh::LoadMesh(kModels + "Stadium/crowd.qmd");
    ASSERT_GT(stadium->CountTriangles(), 12);
    ASSERT_GT(crowd->CountTriangles(), 12);
    // From near one end of the surround toward its wall, looking up at the stands.
    cam->PositionEntity(600, 150, 2600, 1);
    cam->RotateEntity(-20, 0, 0, 1);
    auto frame = Frame();
    plat::SavePixmapPNG(*frame, std::string(CV_TEST_BINARY_DIR) + "/stadium_view.png");
    // Textured, not flat: many distinct colours across the picture.
    std::vector<uint32_t> seen;
    for (int y = 0; y < kH; y += 2)
        for (int x = 0; x < kW; x += 2) {
            const uint32_t c = frame->ReadPixel(x, y) & 0xF0F0F0;
            if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
        }
    EXPECT_GT(seen.size(), 30u);
    EXPECT_GT(Drawn(*frame), kW * kH / 4);
}
