// The mesh drawing pass: per surface the material, fixed-function state, texture layers and the draw call.
#include "engine3d/TBrush.h"
#include "engine3d/TGlobal.h"
#include "engine3d/TMesh.h"
#include "engine3d/TSprite.h"
#include "engine3d/TSurface.h"
#include "engine3d/TTexture.h"

#include <GL/glew.h>

#include <algorithm>


namespace {

// Counts as translucent when alpha is below 1, or is NaN, since the test is negated. It also
// counts when blend is 2 or 3, when fx bit 32 is set, or when the first texture has flag bit 2.
bool BrushTranslucent(const TBrush& b) {
    if (!(b.alpha >= 1.0f)) return true;
    if (b.blend == 2 || b.blend == 3) return true;
    if (b.fx & 32) return true;
    return b.tex[0] && (b.tex[0]->flags & 2);
}

// The material for one surface, after combining the entity brush with the surface brush.
struct Merged {
    float red, green, blue, alpha, shine;
    int blend, fx;
};

// Colours multiply, and fade_alpha is subtracted from the alpha product: entity 1, surface 0.5 and
// fade 0.2 give 0.3. Shine multiplies only when both are nonzero, otherwise the nonzero one is
// used. A nonzero entity blend overrides the surface's, and fx bits from both apply.
Merged MergeMaterial(const TBrush& e, const TBrush& s, float fade_alpha) {
    Merged m{};
    m.red = e.red * s.red;
    m.green = e.green * s.green;
    m.blue = e.blue * s.blue;
    m.alpha = e.alpha * s.alpha - fade_alpha;
    if (e.shine != 0.0f && s.shine != 0.0f) m.shine = e.shine * s.shine;
    else if (e.shine != 0.0f) m.shine = e.shine;
    else m.shine = s.shine;
    m.blend = e.blend != 0 ? e.blend : s.blend;
    m.fx = e.fx | s.fx;
    return m;
}

// Blending turns depth writes off, so a blended surface does not hide what is drawn after it.
// Blend 0 and 1 are alpha blending, 2 multiplies with the framebuffer and 3 adds; other values
// keep the previous blend function. fx bits: 1 gives full ambient, 2 lets vertex colours drive the
// material, 4 gives flat shading, 8 disables fog (Update re-enables it) and 16 disables back-face
// culling.
void ApplyState(const TSurface& surf, const Merged& m, float ambient[4]) {
    if (surf.alpha_enable == 1) {
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    switch (m.blend) {
        case 0:
        case 1: glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); break;
        case 2: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
        case 3: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        default: break;
    }
    if (m.fx & 1) {
        ambient[0] = ambient[1] = ambient[2] = 1.0f;
    } else {
        ambient[0] = TGlobal::ambient_red;
        ambient[1] = TGlobal::ambient_green;
        ambient[2] = TGlobal::ambient_blue;
    }
    ambient[3] = 1.0f;
    if (m.fx & 2) glEnable(GL_COLOR_MATERIAL);
    else glDisable(GL_COLOR_MATERIAL);
    glShadeModel((m.fx & 4) ? GL_FLAT : GL_SMOOTH);
    if (m.fx & 8) glDisable(GL_FOG);
    if (m.fx & 16) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
}

// Ambient and diffuse both take the merged colour with its alpha. Specular uses shine in every
// channel, with a fixed shininess of 100.
void ApplyMaterial(const Merged& m, const float ambient[4]) {
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    const float colour[4] = {m.red, m.green, m.blue, m.alpha};
    glMaterialfv(GL_FRONT, GL_AMBIENT, colour);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, colour);
    const float spec[4] = {m.shine, m.shine, m.shine, m.shine};
    glMaterialfv(GL_FRONT, GL_SPECULAR, spec);
    const float shininess = 100.0f;
    glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
}

// Blend 4 is a DOT3 combine and 5 a modulate doubled by an RGB scale of 2; values above 5 fall
// back to modulate.
void TexEnvFor(int blend) {
    switch (blend) {
        case 0:
        case 1: glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_REPLACE)); break;
        case 2: glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_MODULATE)); break;
        case 3: glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_ADD)); break;
        case 4:
            glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_COMBINE));
            glTexEnvf(GL_TEXTURE_ENV, GL_COMBINE_RGB, GLfloat(GL_DOT3_RGB_EXT));
            break;
        case 5:
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
            glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
            glTexEnvi(GL_TEXTURE_ENV, GL_RGB_SCALE, 2);
            break;
        default: glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(GL_MODULATE)); break;
    }
}

// Layer i uses texture unit i. The count is the larger of the two brushes' counts, capped at
// kLayers. In each slot the entity brush's texture wins over the surface's. A slot empty in both
// is skipped but still counted, so ResetLayers clears it as well. Texture flags: 4 alpha test, 8
// mipmapped minification, 16 and 32 clamp U and V, 64 sphere mapping.
int SetUpLayers(const TBrush& eb, const TBrush& sb, TSurface& surf, bool vbo) {
    const int n = std::min(TBrush::kLayers, std::max(eb.no_texs, sb.no_texs));
    for (int i = 0; i < n; ++i) {
        const TBrush* owner = eb.tex[size_t(i)] ? &eb : (sb.tex[size_t(i)] ? &sb : nullptr);
        if (!owner) continue;
        TTexture& tex = *owner->tex[size_t(i)];
        glActiveTextureARB(GL_TEXTURE0 + i);
        glClientActiveTextureARB(GL_TEXTURE0 + i);
        // The animation frame comes from whichever brush supplied the texture.
        const unsigned name = tex.GLName(owner->tex_frame);
        if (tex.IsCubeMap()) {
            glDisable(GL_TEXTURE_2D);
        } else {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, name);
        }
        if (tex.flags & 4) glEnable(GL_ALPHA_TEST);
        else glDisable(GL_ALPHA_TEST);
        if (!tex.IsCubeMap()) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, (tex.flags & 8) ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, (tex.flags & 16) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, (tex.flags & 32) ? GL_CLAMP_TO_EDGE : GL_REPEAT);
        }
        if (tex.flags & 64) {
            glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
            glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
            glEnable(GL_TEXTURE_GEN_S);
            glEnable(GL_TEXTURE_GEN_T);
        } else {
            glDisable(GL_TEXTURE_GEN_S);
            glDisable(GL_TEXTURE_GEN_T);
        }
        if (tex.IsCubeMap()) {
            // A cube map binds to the cube target only.
            glEnable(GL_TEXTURE_CUBE_MAP);
            glBindTexture(GL_TEXTURE_CUBE_MAP, name);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glEnable(GL_TEXTURE_GEN_S);
            glEnable(GL_TEXTURE_GEN_T);
            glEnable(GL_TEXTURE_GEN_R);
            const GLint mode = tex.cube_mode == 1 ? GL_REFLECTION_MAP : (tex.cube_mode == 2 ? GL_NORMAL_MAP : 0);
            if (mode) {
                glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, mode);
                glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, mode);
                glTexGeni(GL_R, GL_TEXTURE_GEN_MODE, mode);
            }
        } else {
            glDisable(GL_TEXTURE_CUBE_MAP);
            glDisable(GL_TEXTURE_GEN_R);
        }
        TexEnvFor(tex.blend);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        if (vbo) {
            // Coordinate set 0 reads UV buffer 1 and any other set reads buffer 2; without buffers
            // the matching client array is used.
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, surf.vbo_id[tex.coords == 0 ? 1 : 2]);
            glTexCoordPointer(2, GL_FLOAT, 0, nullptr);
        } else {
            glTexCoordPointer(2, GL_FLOAT, 0,
                              tex.coords == 0 ? surf.vert_tex_coords0.data() : surf.vert_tex_coords1.data());
        }
        // The texture matrix is rebuilt from identity on every layer: offset, then rotation in
        // degrees about the z axis, then scale. It is skipped when both scale values are zero.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        if (tex.u_pos != 0.0f || tex.v_pos != 0.0f) glTranslatef(tex.u_pos, tex.v_pos, 0.0f);
        if (tex.angle != 0.0f) glRotatef(tex.angle, 0.0f, 0.0f, 1.0f);
        if (tex.u_scale != 0.0f || tex.v_scale != 0.0f) glScalef(tex.u_scale, tex.v_scale, 1.0f);
        if (tex.flags & 64) glScalef(1.0f, -1.0f, -1.0f);
        // A cube map multiplies in a matrix built from the upper-left 3×3 of the current
        // modelview. It is read before Update multiplies in the entity's matrix, so that matrix is
        // not part of it.
        if (tex.IsCubeMap()) {
            glScalef(1.0f, -1.0f, -1.0f);
            GLdouble mv[16];
            glGetDoublev(GL_MODELVIEW_MATRIX, mv);
            TMatrix inv;
            inv.LoadIdentity();
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) inv.grid[c][r] = float(mv[r * 4 + c]);
            glMultMatrixf(inv.Data());
        }
    }
    return n;
}

// Undoes SetUpLayers on units 0 to n-1, so the next surface, which may use fewer layers, inherits
// no texture, texgen or texture matrix.
void ResetLayers(int n) {
    for (int i = 0; i < n; ++i) {
        glActiveTextureARB(GL_TEXTURE0 + i);
        glClientActiveTextureARB(GL_TEXTURE0 + i);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_CUBE_MAP);
        glDisable(GL_TEXTURE_GEN_S);
        glDisable(GL_TEXTURE_GEN_T);
        glDisable(GL_TEXTURE_GEN_R);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

}  // namespace

// Returns 1 when the entity brush, any surface brush or a nonzero fade makes the mesh translucent.
// A surface is marked for blending when the entity brush or its own verdict is translucent. Fading
// marks every surface, but with no surfaces it cannot change the result.
int TMesh::Alpha() {
    const bool entity_verdict = BrushTranslucent(*brush);
    int result = entity_verdict ? 1 : 0;
    const bool fading = fade_alpha < 0.0f || fade_alpha > 0.0f;
    for (const auto& s : *surf_list) {
        s->alpha_enable = 0;
        const bool own = (s->brush && BrushTranslucent(*s->brush)) || fading;
        if (own) result = 1;
        if (entity_verdict || own) s->alpha_enable = 1;
    }
    return result;
}

// Fog state is sampled first because fx bit 8 disables fog per surface; fog is switched back on
// after each surface when it was on at entry.
void TMesh::Update() {
    const bool fog_on = glIsEnabled(GL_FOG) == GL_TRUE;
    glDisable(GL_ALPHA_TEST);
    // A nonzero order disables depth testing so the mesh draws over what is already there;
    // ApplyState then sets the depth mask per surface from alpha_enable.
    if (order == 0) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    } else {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
    }
    struct Pair {
        TSurface* surf;
        TSurface* anim;
    };
    std::vector<Pair> order_list;
    order_list.reserve(surf_list->size());
    for (size_t i = 0; i < surf_list->size(); ++i) {
        // Animation surfaces pair with draw surfaces by index, and only while anim is nonzero.
        TSurface* anim_surf = (anim && i < anim_surf_list.size()) ? anim_surf_list[i].get() : nullptr;
        order_list.push_back({(*surf_list)[i].get(), anim_surf});
    }
    // stable_sort keeps surfaces that compare equal in their list order.
    std::stable_sort(order_list.begin(), order_list.end(),
                     [](const Pair& a, const Pair& b) { return a.surf->Compare(*b.surf) < 0; });
    const bool vbo = TGlobal::vbo_enabled != 0;
    const TSprite* sprite = dynamic_cast<const TSprite*>(this);
    for (const Pair& p : order_list) {
        TSurface& surf = *p.surf;
        if (vbo) {
            if (surf.VBOStale()) surf.UpdateVBO();
            // The animation surface is marked positions_only before its buffers are refreshed;
            // only its vbo_id[0] is drawn from.
            if (p.anim) p.anim->positions_only = true;
            if (p.anim && p.anim->VBOStale()) p.anim->UpdateVBO();
        }
        // Positions from the animation surface once posed; a surface without one draws its own.
        TSurface* pos = (anim_render && p.anim && p.anim->no_verts == surf.no_verts) ? p.anim : &surf;
        // A surface without a brush uses the entity brush for both halves of the merge.
        const TBrush& sb = surf.brush ? *surf.brush : *brush;
        const Merged m = MergeMaterial(*brush, sb, fade_alpha);
        float ambient[4];
        ApplyState(surf, m, ambient);
        if (vbo) {
            // Buffer slots: 0 positions (taken from pos), 5 triangle indices, 3 normals, 4
            // colours; slots 1 and 2 hold the UV sets used by SetUpLayers.
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, pos->vbo_id[0]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, surf.vbo_id[5]);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, surf.vbo_id[3]);
            glNormalPointer(GL_FLOAT, 0, nullptr);
            glBindBufferARB(GL_ARRAY_BUFFER_ARB, surf.vbo_id[4]);
            glColorPointer(4, GL_FLOAT, 0, nullptr);
        } else {
            glVertexPointer(3, GL_FLOAT, 0, pos->vert_coords.data());
            glColorPointer(4, GL_FLOAT, 0, surf.vert_col.data());
            glNormalPointer(GL_FLOAT, 0, surf.vert_norm.data());
        }
        ApplyMaterial(m, ambient);
        // The alpha test belongs to this surface's own layers, never to the previous surface's.
        glDisable(GL_ALPHA_TEST);
        const int layers = SetUpLayers(*brush, sb, surf, vbo);
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        // Sprites draw with mat_sp instead of mat.
        glMultMatrixf(sprite ? mat_sp.Data() : mat.Data());
        // Indices are drawn as 16-bit values, which is why surfaces stop at kMaxSurfaceVertices.
        if (surf.no_tris > 0)
            glDrawElements(GL_TRIANGLES, 3 * surf.no_tris, GL_UNSIGNED_SHORT, vbo ? nullptr : surf.tris.data());
        glPopMatrix();
        ResetLayers(layers);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        if (fog_on) glEnable(GL_FOG);
    }
    if (vbo) {
        // Leave no buffer bound: the 2D layer draws from client memory.
        glBindBufferARB(GL_ARRAY_BUFFER_ARB, 0);
        glBindBufferARB(GL_ELEMENT_ARRAY_BUFFER_ARB, 0);
    }
}

