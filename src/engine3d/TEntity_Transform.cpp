/*
 * Transforms work on local fields in which z is stored negated (pz = -z) and pitch is stored
 * negated (rx = -pitch). The getters flip both back, so callers see the ordinary signs. World
 * queries read the world matrix mat, and every setter ends in RefreshMatrices so mat and the
 * subtree follow. Global setters turn world values into parent-local ones using the parent's world
 * angles and accumulated scale. TForm moves points between spaces with src's matrix on the way out
 * and a root-to-dest unwinding of local fields on the way in.
 */
#include "engine3d/EngineMath.h"
#include "engine3d/TEntity.h"
#include "services/AppLog.h"

#include <algorithm>
#include <cmath>


namespace {

struct V {
    float x, y, z;
};

// The rotations of the world-matrix rule, in degrees.
V RotZ(V v, float a) {
    const float c = float(CosDeg(a)), s = float(SinDeg(a));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
V RotX(V v, float a) {
    const float c = float(CosDeg(a)), s = float(SinDeg(a));
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
V RotY(V v, float a) {
    const float c = float(CosDeg(a)), s = float(SinDeg(a));
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

// Division that leaves a component at 0 under a zero scale instead of making it infinite.
float SafeDiv(float v, float s) {
    return s != 0.0f ? v / s : 0.0f;
}

// Entries within 0.0001 of zero become exactly zero, so the angle getters' atan2 does not swing on
// rounding noise. Example: Snap(0.00005f) == 0.
float Snap(float v) {
    return (v >= -0.0001f && v <= 0.0001f) ? 0.0f : v;
}

// Undo each level's local transform from the root down to dest (internal frame).
V IntoEntity(V v, const TEntity* dest, bool with_position) {
    // The chain runs from dest up to the root and is walked in reverse, so the root's transform is
    // undone first. Within each level, translate, Y, X, Z and scale are undone in the reverse of
    // UpdateMat's order.
    std::vector<const TEntity*> chain;
    for (const TEntity* e = dest; e; e = e->parent) chain.push_back(e);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const TEntity* e = *it;
        if (with_position) v = {v.x - e->px, v.y - e->py, v.z - e->pz};
        v = RotY(v, -e->ry);
        v = RotX(v, -e->rx);
        v = RotZ(v, -e->rz);
        v = {SafeDiv(v.x, e->sx), SafeDiv(v.y, e->sy), SafeDiv(v.z, e->sz)};
    }
    return v;
}

// From src's space to world, then into dest's (a point takes the translations, a vector does not);
// the result goes to the tformed_* globals.
void TForm(float x, float y, float z, const TEntity* src, const TEntity* dest, bool point) {
    // A null src means the input is already in world space. z is negated going into the matrix and
    // negated back after, to match the stored sign.
    if (src) {
        float wx = x, wy = y, wz = -z;
        if (point) src->mat.TransformPoint(wx, wy, wz);
        else src->mat.TransformDirection(wx, wy, wz);
        x = wx;
        y = wy;
        z = -wz;
    }
    // A null dest leaves the result in world space.
    if (dest) {
        const V v = IntoEntity({x, y, -z}, dest, point);
        x = v.x;
        y = v.y;
        z = -v.z;
    }
    TEntity::tformed_x = x;
    TEntity::tformed_y = y;
    TEntity::tformed_z = z;
}

}  // namespace

// For a global position under a parent, the offset from the parent's world position is rotated
// back by the parent's world angles and divided by its accumulated scale. The parent's z is added
// because pz is negated while EntityZ returns the true z.
int TEntity::PositionEntity(float x, float y, float z, int global) {
    px = x;
    py = y;
    pz = -z;
    if (global == 1 && parent) {
        V d{px - parent->EntityX(1), py - parent->EntityY(1), pz + parent->EntityZ(1)};
        d = RotY(d, -parent->EntityYaw(1));
        d = RotX(d, parent->EntityPitch(1));
        d = RotZ(d, -parent->EntityRoll(1));
        px = SafeDiv(d.x, parent->EntityScaleX(1));
        py = SafeDiv(d.y, parent->EntityScaleY(1));
        pz = SafeDiv(d.z, parent->EntityScaleZ(1));
    }
    RefreshMatrices();
    return 0;
}

// Moves along the entity's own axes. Example: with only yaw 90, MoveEntity(0, 0, 1) starts from
// internal (0, 0, -1), RotY turns it into (-1, 0, 0), and px falls by 1.
int TEntity::MoveEntity(float x, float y, float z) {
    V v{x, y, -z};
    v = RotZ(v, rz);
    v = RotX(v, rx);
    v = RotY(v, ry);
    px += v.x;
    py += v.y;
    pz += v.z;
    RefreshMatrices();
    return 0;
}

// A global move under a parent is rotated into the parent's frame but not divided by its scale.
// Otherwise the vector is added to the local position as it is.
int TEntity::TranslateEntity(float x, float y, float z, int global) {
    V v{x, y, -z};
    if (global == 1 && parent) {
        v = RotY(v, -parent->EntityYaw(1));
        v = RotX(v, parent->EntityPitch(1));
        v = RotZ(v, -parent->EntityRoll(1));
    }
    px += v.x;
    py += v.y;
    pz += v.z;
    RefreshMatrices();
    return 0;
}

// A global scale is divided by each ancestor's local scale. Example: a parent and a grandparent
// both at scale 2 make ScaleEntity(8, 1, 1, 1) store sx = 2.
int TEntity::ScaleEntity(float x, float y, float z, int global) {
    sx = x;
    sy = y;
    sz = z;
    if (global == 1 && parent) {
        for (const TEntity* e = parent; e; e = e->parent) {
            sx = SafeDiv(sx, e->sx);
            sy = SafeDiv(sy, e->sy);
            sz = SafeDiv(sz, e->sz);
        }
    }
    RefreshMatrices();
    return 0;
}

// A global rotation subtracts the parent's world angles axis by axis. Pitch is still stored
// negated.
int TEntity::RotateEntity(float pitch, float yaw, float roll, int global) {
    rx = -pitch;
    ry = yaw;
    rz = roll;
    if (global == 1 && parent) {
        rx = -(pitch - parent->EntityPitch(1));
        ry = yaw - parent->EntityYaw(1);
        rz = roll - parent->EntityRoll(1);
    }
    RefreshMatrices();
    return 0;
}

// The global flag is ignored, so the turn is always relative to the current local angles.
int TEntity::TurnEntity(float pitch, float yaw, float roll, int) {
    rx -= pitch;
    ry += yaw;
    rz += roll;
    RefreshMatrices();
    return 0;
}

// The angles come from the offset from target to this entity. They are applied as world angles
// through RotateEntity.
int TEntity::PointEntity(const TEntity& target, float roll) {
    const float dx = EntityX(1) - target.EntityX(1);
    const float dy = EntityY(1) - target.EntityY(1);
    const float dz = EntityZ(1) - target.EntityZ(1);
    const float pitch = float(ATan2Deg(dy, std::sqrt(double(dx) * dx + double(dz) * dz)));
    const float yaw = float(ATan2Deg(dx, -dz));
    return RotateEntity(pitch, yaw, roll, 1);
}

// A parent inside the entity's own subtree would make a cycle, so it is refused. The world values
// are read before detaching because the getters depend on mat and the parent chain. With no new
// parent they become the local fields. With global == 1 they are re-applied through the global
// setters so the entity keeps its place. Otherwise they become local values relative to the new
// parent, so the entity moves with it.
int TEntity::EntityParent(const EntityPtr& new_parent, int global) {
    if (new_parent && IsAncestorOf(new_parent.get())) {
        AppLog("EntityParent refused: the new parent lies in the entity's own subtree");
        return -1;
    }
    const float gx = EntityX(1), gy = EntityY(1), gz = EntityZ(1);
    const float gp = EntityPitch(1), gw = EntityYaw(1), gr = EntityRoll(1);
    const float gsx = EntityScaleX(1), gsy = EntityScaleY(1), gsz = EntityScaleZ(1);
    auto self = shared_from_this();
    if (parent) {
        auto& siblings = parent->child_list;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
        parent = nullptr;
    }
    px = gx; py = gy; pz = -gz;
    rx = -gp; ry = gw; rz = gr;
    sx = gsx; sy = gsy; sz = gsz;
    if (!new_parent) {
        UpdateMat(1);
        UpdateChildren(*this);
    } else if (global == 1) {
        AddParent(new_parent.get());
        PositionEntity(gx, gy, gz, 1);
        RotateEntity(gp, gw, gr, 1);
        ScaleEntity(gsx, gsy, gsz, 1);
    } else {
        AddParent(new_parent.get());
        UpdateMat(0);
        UpdateChildren(*this);
    }
    return 0;
}

// Global values come from mat's translation row. Z is negated back to the caller's sign.
float TEntity::EntityX(int global) const { return global ? mat.grid[3][0] : px; }
float TEntity::EntityY(int global) const { return global ? mat.grid[3][1] : py; }
float TEntity::EntityZ(int global) const { return global ? -mat.grid[3][2] : -pz; }

// Global pitch is taken from the matrix's third row, from its y entry against its horizontal
// length.
float TEntity::EntityPitch(int global) const {
    if (!global) return -rx;
    const auto& g = mat.grid;
    const float a = float(ATan2Deg(g[2][1], std::sqrt(double(g[2][0]) * g[2][0] + double(g[2][2]) * g[2][2])));
    return Snap(a);
}

float TEntity::EntityYaw(int global) const {
    if (!global) return ry;
    return float(ATan2Deg(Snap(mat.grid[2][0]), Snap(mat.grid[2][2])));
}

float TEntity::EntityRoll(int global) const {
    if (!global) return rz;
    return float(ATan2Deg(Snap(mat.grid[0][1]), Snap(mat.grid[1][1])));
}

// Global scale is the product of the local scales up the chain, ignoring rotation. Example: sx 2
// under a parent with sx 3 gives 6.
float TEntity::EntityScaleX(int global) const {
    float s = sx;
    if (global == 1)
        for (const TEntity* e = parent; e; e = e->parent) s *= e->sx;
    return s;
}

float TEntity::EntityScaleY(int global) const {
    float s = sy;
    if (global == 1)
        for (const TEntity* e = parent; e; e = e->parent) s *= e->sy;
    return s;
}

float TEntity::EntityScaleZ(int global) const {
    float s = sz;
    if (global == 1)
        for (const TEntity* e = parent; e; e = e->parent) s *= e->sz;
    return s;
}

// Reads mat directly. The negated z has no effect on the squares, so this matches
// EntityDistanceSquared0, which uses the getters.
float TEntity::EntityDistanceSquared(const TEntity& other) const {
    float sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float d = other.mat.grid[3][k] - mat.grid[3][k];
        sum += d * d;
    }
    return sum;
}

float TEntity::EntityDistance(const TEntity& other) const {
    return std::sqrt(EntityDistanceSquared(other));
}

float TEntity::EntityDistanceSquared0(const TEntity& other) const {
    const float dx = other.EntityX(1) - EntityX(1), dy = other.EntityY(1) - EntityY(1),
                dz = other.EntityZ(1) - EntityZ(1);
    return dx * dx + dy * dy + dz * dz;
}

// Yaw and pitch from this entity to the other, both measured in world space.
float TEntity::DeltaYaw(const TEntity& other) const {
    return float(-ATan2Deg(other.EntityX(1) - EntityX(1), other.EntityZ(1) - EntityZ(1)));
}

float TEntity::DeltaPitch(const TEntity& other) const {
    const double dx = other.EntityX(1) - EntityX(1), dz = other.EntityZ(1) - EntityZ(1);
    return float(-ATan2Deg(other.EntityY(1) - EntityY(1), std::sqrt(dx * dx + dz * dz)));
}

void TEntity::TFormPoint(float x, float y, float z, const TEntity* src, const TEntity* dest) {
    TForm(x, y, z, src, dest, true);
}

void TEntity::TFormVector(float x, float y, float z, const TEntity* src, const TEntity* dest) {
    TForm(x, y, z, src, dest, false);
}

// Example: a transformed vector of (0, 3, 4) becomes (0, 0.6, 0.8).
void TEntity::TFormNormal(float x, float y, float z, const TEntity* src, const TEntity* dest) {
    TFormVector(x, y, z, src, dest);
    const double len = std::sqrt(double(tformed_x) * tformed_x + double(tformed_y) * tformed_y +
                                 double(tformed_z) * tformed_z);
    if (!(len > 0.0) || !std::isfinite(len)) {
        // A zero vector has no direction: give (0, 0, 0) rather than NaN.
        tformed_x = tformed_y = tformed_z = 0.0f;
        return;
    }
    tformed_x = float(tformed_x / len);
    tformed_y = float(tformed_y / len);
    tformed_z = float(tformed_z / len);
}

// Any row or column outside 0..3 returns 0.
float TEntity::GetMatElement(int row, int col) const {
    if (row < 0 || row > 3 || col < 0 || col > 3) return 0.0f;
    return mat.grid[row][col];
}

// Clears the recorded impacts and sets old_x, old_y and old_z to the current world position.
int TEntity::ResetEntity() {
    no_collisions = 0;
    collision.clear();
    old_x = EntityX(1);
    old_y = EntityY(1);
    old_z = EntityZ(1);
    return 0;
}

