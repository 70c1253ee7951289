// Camera picks against what the camera actually drew: the pixel row 0 is the top of the display.
#include "EngineGfx.h"
#include "engine3d/Commands_Collision.h"
#include "engine3d/TCamera.h"
#include "engine3d/TMesh.h"
#include "engine3d/TPick.h"

using namespace enginegfx;

TEST_F(EngineGfxTest, CameraPickFollowsTheRenderedImage) {
    auto cam = TCamera::CreateCamera();
    cam->CameraClsColor(0, 0, 0);
    auto centre = TMesh::CreateCube();
    centre->PositionEntity(0, 0, 10);
    auto top = TMesh::CreateCube();
    top->ScaleEntity(3, 1, 1);
    top->PositionEntity(0, 7, 8);
    EntityPickMode(centre, 2);
    EntityPickMode(top, 2);
    EXPECT_EQ(CameraPick(cam, float(kW) / 2, float(kH) / 2), nullptr);   // nothing rendered through it yet
    auto frame = Frame();
    auto lit = [&](int x, int y) {
        const RGB c = PixelAt(*frame, x, y);
        return c.r + c.g + c.b > 0;
    };
    ASSERT_TRUE(lit(kW / 2, kH / 2));
    ASSERT_TRUE(lit(kW / 2, 1));
    ASSERT_FALSE(lit(kW / 2, kH - 2));
    EXPECT_EQ(CameraPick(cam, float(kW) / 2, float(kH) / 2), centre);
    EXPECT_NEAR(PickedZ(), 9, 1e-3);   // the cube's near face
    EXPECT_NEAR(PickedNZ(), -1, 1e-5);
    EXPECT_EQ(CameraPick(cam, float(kW) / 2, 1), top);
    EXPECT_EQ(CameraPick(cam, float(kW) / 2, float(kH) - 2), nullptr);
    EXPECT_EQ(PickedTime(), 1);
}
