/*
 * Moves the GL fixed-function state between the 2D layer and the engine's 3D rendering. Entering
 * 3D flushes queued 2D draws, pushes attribute groups and the modelview, projection and texture
 * matrices (and the colour matrix when the driver has one), then applies the 3D defaults. Leaving
 * pops them, turns off texturing on units 1 to 7 and restarts 2D drawing. gIn3D records which side
 * is active, and gPushedColour records whether a colour matrix was pushed so the pop matches the
 * push.
 */
#include "engine3d/TZarn2D.h"

#include "engine3d/TGlobal.h"
#include "platform/Draw2D.h"
#include "platform/PlainText.h"
#include "platform/Graphics.h"
#include "services/AppLog.h"

#include <GL/glew.h>

namespace {

bool gIn3D = false;
// Set on entry to 3D so BeginVelt2D pops the colour matrix only when one was pushed; an unmatched
// pop would underflow that stack.
bool gPushedColour = false;

// The colour matrix stack belongs to the imaging subset; drivers without it (Mesa among them) raise
// GL_INVALID_ENUM for it, so it is tried once per context.
bool HasColourMatrix() {
    static unsigned probed_generation = 0;
    static bool has = false;
    if (probed_generation != plat::ContextGeneration()) {
        probed_generation = plat::ContextGeneration();
        // Drain errors already pending so the check after glMatrixMode(GL_COLOR) sees only the
        // error that call raises.
        while (glGetError() != GL_NO_ERROR) {
        }
        GLint mode = GL_MODELVIEW;
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        glMatrixMode(GL_COLOR);
        has = glGetError() == GL_NO_ERROR;
        // Restore the matrix mode that was current, so probing leaves the caller's mode unchanged.
        glMatrixMode(GLenum(mode));
    }
    return has;
}

}  // namespace

bool TZarn2D::In3D() {
    return gIn3D;
}

void TZarn2D::Reset() {
    gIn3D = false;
}

void TZarn2D::SetUp3DState() {
    TGlobal::EnableStates();
    glDisable(GL_TEXTURE_2D);
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glClearDepth(1.0);
    glDepthFunc(GL_LEQUAL);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glAlphaFunc(GL_GEQUAL, 0.5f);
}

void TZarn2D::SaveAndEnter3D() {
    // BeginVelt2D pops these same groups and matrices; every push here must keep a matching pop
    // there.
    glPushAttrib(0x000FFFFF);
    glPushClientAttrib(0xFFFFFFFF);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    gPushedColour = HasColourMatrix();
    if (gPushedColour) {
        glMatrixMode(GL_COLOR);
        glPushMatrix();
    }
    // Modelview is selected last so SetUp3DState and later 3D code start in the usual matrix mode.
    glMatrixMode(GL_MODELVIEW);
    SetUp3DState();
    gIn3D = true;
    TGlobal::in_3d = true;
}

int TZarn2D::EndVelt2D() {
    if (!plat::GraphicsOpen()) return 0;
    if (gIn3D) {
        AppLog("EndVelt2D ignored: the 3D state is already in force");
        return 0;
    }
    plat::Flush2D();   // queued 2D draws belong to the 2D state
    SaveAndEnter3D();
    return 0;
}

int TZarn2D::BeginVelt2D() {
    if (!plat::GraphicsOpen()) return 0;
    if (!gIn3D) {
        AppLog("BeginVelt2D ignored: the 2D state is already in force");
        return 0;
    }
    glPopClientAttrib();
    glPopAttrib();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    if (gPushedColour) {
        glMatrixMode(GL_COLOR);
        glPopMatrix();
    }
    // Leave no unit but the first textured: the 2D layer draws on unit 0 only.
    for (int unit = 1; unit < 8; ++unit) {
        glActiveTextureARB(GL_TEXTURE0 + unit);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
        glClientActiveTextureARB(GL_TEXTURE0 + unit);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glActiveTextureARB(GL_TEXTURE0);
    glClientActiveTextureARB(GL_TEXTURE0);
    glMatrixMode(GL_MODELVIEW);
    gIn3D = false;
    TGlobal::in_3d = false;
    // 2D drawing restarts only after all the GL restoration above, so it begins from the restored
    // 2D state.
    plat::Begin2D();
    return 0;
}

int TZarn2D::Text(int x, int y, const std::string& text) {
    // Draws only while the 3D state is in force; in 2D it returns at once and draws nothing.
    if (!gIn3D) return 0;
    glActiveTextureARB(GL_TEXTURE0);
    glClientActiveTextureARB(GL_TEXTURE0);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    glEnable(GL_BLEND);
    plat::DrawPlainText(x, y, text);
    // After the text, blending is off, lighting on and unit 0 texturing off, whatever they were
    // before the call.
    glDisable(GL_BLEND);
    glEnable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    return 0;
}
