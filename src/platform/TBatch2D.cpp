#include "platform/TBatch2D.h"

#include <cstddef>

#include "platform/Draw2D.h"

namespace plat {

Vertex2D* TBatch2D::Reserve(GLenum prim, GLuint texture, int blend, int count, GLint magFilter, GLint minFilter) {
    if (!texture) magFilter = minFilter = GL_NEAREST;
    if (!vertices_.empty() && (prim != prim_ || texture != texture_ || blend != blend_ || magFilter != mag_ ||
                               minFilter != min_))
        Flush();
    mag_ = magFilter;
    min_ = minFilter;
    prim_ = prim;
    texture_ = texture;
    blend_ = blend;
    const size_t at = vertices_.size();
    vertices_.resize(at + size_t(count));
    return &vertices_[at];
}

void TBatch2D::Invalidate() {
    stateKnown_ = false;
}

void TBatch2D::Apply() {
    if (!stateKnown_ || appliedBlend_ != blend_) {
        switch (blend_) {
        case SOLIDBLEND:
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
            break;
        case ALPHABLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDisable(GL_ALPHA_TEST);
            break;
        case LIGHTBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDisable(GL_ALPHA_TEST);
            break;
        case SHADEBLEND:
            glEnable(GL_BLEND);
            glBlendFunc(GL_DST_COLOR, GL_ZERO);
            glDisable(GL_ALPHA_TEST);
            break;
        default:   // mask: no blending, pixels under half alpha left out
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            glAlphaFunc(GL_GEQUAL, 0.5f);
            break;
        }
        appliedBlend_ = blend_;
    }
    if (!stateKnown_ || appliedTexture_ != texture_) {
        if (texture_) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, texture_);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        appliedTexture_ = texture_;
        appliedMag_ = appliedMin_ = 0;   // filters are per texture: set them for the new one
    }
    if (texture_ && (appliedMag_ != mag_ || appliedMin_ != min_)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_);
        appliedMag_ = mag_;
        appliedMin_ = min_;
    }
    stateKnown_ = true;
}

void TBatch2D::Flush() {
    if (vertices_.empty()) return;
    if (!gfx::ContextReady()) {
        vertices_.clear();
        return;
    }
    Apply();
    const GLsizei stride = sizeof(Vertex2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, stride, &vertices_[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &vertices_[0].r);
    if (texture_) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glTexCoordPointer(2, GL_FLOAT, stride, &vertices_[0].u);
    } else {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    glDrawArrays(prim_, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

}  // namespace plat
