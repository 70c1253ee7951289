#pragma once
// The reader's working state for one load (shared by the ModelReader_* steps).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine3d/ModelReader.h"

namespace e3d {

struct ModelReaderState {
    const std::string& bytes;
    const std::string& label;
    const std::string& modelDir;
    const ModelReader::TextureResolver& resolver;
    const ModelReader::Budgets& budgets;
    QmdModel& model;
    size_t pos = 0;

    // Chunk walk.
    std::string curTag, prevTag;
    int level = -1;
    std::array<int64_t, ModelReader::MAX_DEPTH> nodeEnd{};
    // Where the next entity hangs: the entity made last when a node opens a level deeper, else the chain of
    // last-attached children from the root down to the level.
    int parentEntity = -1, lastEntity = -1;
    std::vector<int> lastChild;   // per node: the child attached last, -1 none
    // Node values of the last NODE record; all 0 (scale and w included) before the first.
    QmdNode pending = ZeroNode();
    // Entities.
    int curMesh = -1, curBone = -1, boneCount = 0;
    bool boneCommitted = true;
    int frames = 0;              // last frame of the most recent ANIM chunk
    int64_t keyBudget = 0;       // key entries the load may still allocate
    int64_t vertexBudget = 0;    // surface vertices the load may still copy out of its vertex lists
    // Vertices of the last VRTS chunk, and what carries over between vertices.
    QmdSurface scratch;
    int vertFlags = 0;
    float lastNormal[3] = {0, 0, 0};
    float lastColour[4] = {0, 0, 0, 0};
    float lastTex[3] = {0, 0, 0};
    // The surface the current TRIS run fills: its corners as file vertex numbers until it is trimmed.
    std::vector<int32_t> fileTris;
    int triBrush = -1;
    int logged = 0;

    ModelReaderState(const std::string& b, const std::string& l, const std::string& dir,
                     const ModelReader::TextureResolver& r, const ModelReader::Budgets& budget, QmdModel& m)
        : bytes(b), label(l), modelDir(dir), resolver(r), budgets(budget), model(m) {}

    static QmdNode ZeroNode() {
        QmdNode n;
        n.sx = n.sy = n.sz = 0;
        n.qw = 0;
        return n;
    }
    void FollowDepth(int before);

    bool AtEnd() const { return pos >= bytes.size(); }
    uint8_t ReadByte() { return pos < bytes.size() ? uint8_t(bytes[pos++]) : (pos++, 0); }
    int32_t ReadInt();
    float ReadFloat();
    std::string PeekTag() const;
    bool TagFollows() const;
    bool RecordsFollow() const { return !AtEnd() && !TagFollows(); }
    std::string ReadString();
    // Drops an item: one log line with the file, the offset and the reason.
    void Problem(size_t offset, const std::string& reason);
    void SkipRecords();

    void Walk();
    void Node();
    bool EntityRoom(size_t at);
    // The new entity's index, or -1 (logged) when the file has made all the entities it may.
    int MakeEntity(QmdNode::Kind kind);
    void Mesh();
    void Textures();
    void Brushes();
    void Vertices();
    void Triangles();
    void TrimSurface();
    void Anim();
    void Bone();
    void Keys();
    void CommitBone();
};

}  // namespace e3d
