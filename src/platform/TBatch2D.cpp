#include "platform/TBatch2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "platform/Draw2D.h"
#include "platform/Graphics.h"

namespace plat {

namespace {

// How many runs back a primitive may look for one of its state: enough for a busy screen, bounded for
// scenes of thousands of distinct runs.
constexpr size_t kLookBack = 256;

}  // namespace

void TBatch2D::Box::Add(const Box& o) {
    if (o.Empty()) return;
    if (Empty()) {
        *this = o;
        return;
    }
    x0 = std::min(x0, o.x0);
    y0 = std::min(y0, o.y0);
    x1 = std::max(x1, o.x1);
    y1 = std::max(y1, o.y1);
}

bool TBatch2D::Run::Overlaps(const Box& b) const {
    if (!box.Overlaps(b)) return false;
    if (parts.empty()) return true;   // too many parts to keep: the whole box counts
    for (const Box& p : parts)
        if (p.Overlaps(b)) return true;
    return false;
}

void TBatch2D::Run::Add(const Box& b) {
    // A run that grows over many places keeps its parts, so primitives between them can still join
    // earlier runs; past a bound only the whole box is kept.
    constexpr size_t kMaxParts = 64;
    const bool keepParts = box.Empty() || !parts.empty();
    box.Add(b);
    if (!keepParts) return;
    if (!parts.empty() && parts.back().x0 <= b.x0 && parts.back().y0 <= b.y0 && parts.back().x1 >= b.x1 &&
        parts.back().y1 >= b.y1)
        return;   // inside the last one
    if (parts.size() == kMaxParts) {
        parts.clear();
        return;
    }
    parts.push_back(b);
}

Vertex2D* TBatch2D::Reserve(GLenum prim, GLuint texture, int blend, int count, GLint magFilter, GLint minFilter) {
    Place();
    if (!texture) magFilter = minFilter = GL_NEAREST;
    pendingState_ = current_;
    pendingState_.prim = prim;
    pendingState_.texture = texture;
    pendingState_.blend = blend;
    pendingState_.mag = magFilter;
    pendingState_.min = minFilter;
    pending_.resize(size_t(std::max(count, 0)));
    hasPending_ = true;
    return pending_.data();
}

void TBatch2D::SetViewport(int x, int y, int width, int height) {
    current_.vpX = x;
    current_.vpY = y;
    current_.vpW = width;
    current_.vpH = height;
}

// Generous by a display pixel, so rounding never matters.
TBatch2D::Box TBatch2D::Reach(const std::vector<Vertex2D>& vertices, const State& state) const {
    Box box;
    box.x0 = box.y0 = std::numeric_limits<float>::infinity();
    box.x1 = box.y1 = -std::numeric_limits<float>::infinity();
    for (const Vertex2D& v : vertices) {
        if (std::isnan(v.x) || std::isnan(v.y)) {
            // Where GL puts such a point is anyone's guess: the whole viewport.
            return Box{float(state.vpX), float(state.vpY), float(state.vpX + state.vpW), float(state.vpY + state.vpH)};
        }
        box.x0 = std::min(box.x0, v.x);
        box.x1 = std::max(box.x1, v.x);
        box.y0 = std::min(box.y0, v.y);
        box.y1 = std::max(box.y1, v.y);
    }
    const float pixel = PixelSize();
    const float margin = pixel * (state.prim == GL_TRIANGLES ? 1.0f : lineWidth_ / 2.0f + 1.0f);
    box.x0 -= margin;
    box.y0 -= margin;
    box.x1 += margin;
    box.y1 += margin;
    return box;
}

float TBatch2D::PixelSize() const {
    return float(1.0 / std::min(scaleX_, scaleY_));
}

TBatch2D::Box TBatch2D::Clip(const Box& box, const State& state) const {
    // In virtual coordinates the scissor is rounded to whole pixels: a pixel more on every side.
    const float slack = scaleX_ == 1 && scaleY_ == 1 ? 0.0f : PixelSize();
    return Box{std::max(box.x0, float(state.vpX) - slack), std::max(box.y0, float(state.vpY) - slack),
               std::min(box.x1, float(state.vpX + state.vpW) + slack),
               std::min(box.y1, float(state.vpY + state.vpH) + slack)};
}

void TBatch2D::Place() {
    if (!hasPending_) return;
    hasPending_ = false;
    if (pending_.empty()) return;
    const Box reach = Reach(pending_, pendingState_);
    const Box box = Clip(reach, pendingState_);
    if (box.Empty()) return;   // wholly outside its viewport: draws nothing
    // Geometry that its viewport does not cut may share a run with any viewport that does not cut it either.
    const bool anyViewport = scaleX_ == 1 && scaleY_ == 1 && reach.Inside(pendingState_);
    // The newest run of this state that nothing queued after it overlaps.
    Run* target = nullptr;
    const size_t stop = used_ > kLookBack ? used_ - kLookBack : 0;
    for (size_t i = used_; i > stop; --i) {
        Run& run = runs_[i - 1];
        if (run.state.SameExceptViewport(pendingState_) &&
            (run.state.SameViewport(pendingState_) || (anyViewport && reach.Inside(run.state)))) {
            target = &run;
            break;
        }
        if (run.Overlaps(box)) break;
    }
    if (!target) {
        if (used_ == runs_.size()) runs_.emplace_back();
        target = &runs_[used_++];
        target->state = pendingState_;
        target->box = Box{};
        target->parts.clear();
        target->vertices.clear();
    }
    target->vertices.insert(target->vertices.end(), pending_.begin(), pending_.end());
    target->Add(box);
}

void TBatch2D::Discard() {
    hasPending_ = false;
    for (size_t i = 0; i < used_; ++i) runs_[i].vertices.clear();
    used_ = 0;
}

void TBatch2D::Invalidate() {
    stateKnown_ = false;
    scissorKnown_ = false;
}

void TBatch2D::ApplyScissor(int x, int y, int width, int height) {
    // Drawing units to display pixels, GL's rows counted from the bottom.
    const int x0 = int(std::lround(x * scaleX_)), x1 = int(std::lround((x + std::max(0, width)) * scaleX_));
    const int y0 = int(std::lround(y * scaleY_)), y1 = int(std::lround((y + std::max(0, height)) * scaleY_));
    const int box[4] = {x0, GraphicsHeight() - y1, x1 - x0, y1 - y0};
    if (scissorKnown_ && std::memcmp(box, appliedScissor_, sizeof box) == 0) return;
    if (!scissorKnown_) glEnable(GL_SCISSOR_TEST);
    glScissor(box[0], box[1], box[2], box[3]);
    std::memcpy(appliedScissor_, box, sizeof box);
    scissorKnown_ = true;
}

void TBatch2D::ApplyViewport() {
    if (!gfx::ContextReady()) return;
    ApplyScissor(current_.vpX, current_.vpY, current_.vpW, current_.vpH);
}

void TBatch2D::Apply(const State& s) {
    if (!stateKnown_ || applied_.blend != s.blend) {
        switch (s.blend) {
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
    }
    const bool textureChanged = !stateKnown_ || applied_.texture != s.texture;
    if (textureChanged) {
        if (s.texture) {
            if (!stateKnown_ || !applied_.texture) glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, s.texture);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    // Filters belong to the texture: set them for a new one, or when they change.
    if (s.texture && (textureChanged || applied_.mag != s.mag || applied_.min != s.min)) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, s.mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, s.min);
    }
    ApplyScissor(s.vpX, s.vpY, s.vpW, s.vpH);
    applied_ = s;
    stateKnown_ = true;
}

void TBatch2D::Flush() {
    Place();
    if (used_ == 0) return;
    if (!gfx::ContextReady()) {
        Discard();
        return;
    }
    size_t total = 0;
    for (size_t i = 0; i < used_; ++i) total += runs_[i].vertices.size();
    upload_.resize(total);
    size_t at = 0;
    for (size_t i = 0; i < used_; ++i) {
        const std::vector<Vertex2D>& v = runs_[i].vertices;
        std::memcpy(upload_.data() + at, v.data(), v.size() * sizeof(Vertex2D));
        at += v.size();
    }
    const GLsizei stride = sizeof(Vertex2D);
    const Vertex2D* base = upload_.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, stride, &base->x);
    glColorPointer(4, GL_UNSIGNED_BYTE, stride, &base->r);
    glTexCoordPointer(2, GL_FLOAT, stride, &base->u);
    GLint first = 0;
    for (size_t i = 0; i < used_; ++i) {
        Run& run = runs_[i];
        Apply(run.state);
        const auto count = GLsizei(run.vertices.size());
        glDrawArrays(run.state.prim, first, count);
        first += count;
        run.vertices.clear();
    }
    used_ = 0;
}

}  // namespace plat
