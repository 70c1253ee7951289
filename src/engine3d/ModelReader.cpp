/*
 * Reads a model's bytes in one pass through ModelReaderState: at each offset Walk either matches
 * one of the nine four-byte tags and hands the chunk to its reader, or steps one byte on. A stack
 * of node end offsets tracks nesting, and FollowDepth, MakeEntity and lastChild together choose
 * each new entity's parent. Node leaves its fields in pending, which becomes an entity at once
 * when NODE or ANIM follows, or later through Mesh. Parse checks magic and version, sets the key
 * and vertex budgets and calls Walk; ReadFile loads the bytes first.
 */
#include "engine3d/ModelReader.h"

#include <algorithm>
#include <cstring>

#include "engine3d/ModelReader_State.h"
#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "services/AppLog.h"

namespace e3d {

namespace {
constexpr const char* kTags[] = {"TEXS", "BRUS", "NODE", "ANIM", "MESH", "VRTS", "TRIS", "BONE", "KEYS"};
constexpr int kMaxLogLines = 20;
}  // namespace

bool ModelReader::NewTag(const std::string& tag) {
    for (const char* t : kTags)
        if (tag == t) return true;
    return false;
}

int32_t ModelReaderState::ReadInt() {
    uint32_t v = 0;
    if (pos + 4 <= bytes.size()) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + pos);
        // Little-endian: bytes 01 02 00 00 give 513. With fewer than four bytes left, ReadByte
        // supplies each one instead.
        v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        pos += 4;
        return int32_t(v);
    }
    for (int i = 0; i < 4; ++i) v |= uint32_t(ReadByte()) << (8 * i);
    return int32_t(v);
}

bool ModelReaderState::TagFollows() const {
    if (pos + 4 > bytes.size()) return false;   // a tag needs all four bytes
    const char* p = bytes.data() + pos;
    for (const char* t : kTags)
        if (std::memcmp(p, t, 4) == 0) return true;
    return false;
}

float ModelReaderState::ReadFloat() {
    const uint32_t v = uint32_t(ReadInt());
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

std::string ModelReaderState::PeekTag() const {
    std::string t(4, '\0');
    // Bytes past the end read as '\0', and pos does not move, so the caller decides whether to
    // consume the tag.
    for (size_t i = 0; i < 4; ++i) t[i] = pos + i < bytes.size() ? bytes[pos + i] : '\0';
    return t;
}

std::string ModelReaderState::ReadString() {
    const size_t start = pos;
    std::string s;
    while (!AtEnd()) {
        const char c = char(ReadByte());
        if (c == '\0') break;
        if (s.size() < ModelReader::MAX_STRING) s += c;
    }
    // Bytes up to the '\0' are all consumed but only the first MAX_STRING kept: a 5000-character
    // name advances pos by 5001 and returns 4096 characters, while exactly 4096 plus '\0' logs
    // nothing.
    if (pos - start > ModelReader::MAX_STRING + 1) Problem(start, "string longer than 4 KiB cut short");
    return s;
}

void ModelReaderState::Problem(size_t offset, const std::string& reason) {
    ++model.problems;
    // Every problem is counted, but only the first 20 are logged, followed by one line saying the
    // rest are not.
    if (logged < kMaxLogLines)
        AppLog("Model " + label + " at byte " + std::to_string(offset) + ": " + reason, APPLOG_ERROR);
    else if (logged == kMaxLogLines)
        AppLog("Model " + label + ": further problems not logged", APPLOG_ERROR);
    ++logged;
}

void ModelReaderState::SkipRecords() {
    while (RecordsFollow()) ++pos;
}

void ModelReaderState::Walk() {
    do {
        const size_t start = pos;
        const std::string tag = PeekTag();
        if (ModelReader::NewTag(tag)) {
            prevTag = curTag;
            curTag = tag;
            // Only the tag and size are consumed here; size is used only to bound a NODE, and
            // whatever a reader leaves of a chunk is scanned byte by byte.
            pos += 4;
            const int32_t size = ReadInt();
            // Chunks past the end of their node climb out of it, whatever their kind: a second top-level
            // node is a sibling of the first.
            const int before = level;
            while (level >= 0 && int64_t(start) >= nodeEnd[size_t(level)]) --level;
            if (curTag == "NODE") {
                // end is measured from just after the size field: a NODE at offset 12 with size
                // 100 ends at 120, so a chunk starting at 120 is already outside it and one at 119
                // is inside; a negative size ends it where its body starts.
                const int64_t end = int64_t(pos) + (size < 0 ? 0 : int64_t(size));
                // Allowed levels run 0 to 99, so a node that would become level 100 is skipped
                // whole, up to its end clipped to the file size.
                if (level + 1 >= ModelReader::MAX_DEPTH) {
                    Problem(start, "node nested deeper than 100 levels skipped");
                    pos = size_t(std::min<int64_t>(end, int64_t(bytes.size())));
                    FollowDepth(before);
                    // continue jumps to the AtEnd test, and the next pass starts at the skipped
                    // node's end.
                    continue;
                }
                ++level;
                nodeEnd[size_t(level)] = end;
            }
            FollowDepth(before);
            if (curTag == "NODE") {
                Node();
            } else if (curTag == "TEXS") {
                Textures();
            } else if (curTag == "BRUS") {
                Brushes();
            } else if (curTag == "MESH") {
                Mesh();
            } else if (curTag == "VRTS") {
                Vertices();
            } else if (curTag == "TRIS") {
                Triangles();
            } else if (curTag == "ANIM") {
                Anim();
            } else if (curTag == "BONE") {
                Bone();
            } else {
                Keys();
            }
        } else {
            curTag.clear();
            ++pos;
        }
    } while (!AtEnd());
}

void ModelReaderState::Node() {
    QmdNode n;
    n.name = ReadString();
    n.px = ReadFloat(), n.py = ReadFloat(), n.pz = -ReadFloat();
    n.sx = ReadFloat(), n.sy = ReadFloat(), n.sz = ReadFloat();
    n.qw = ReadFloat(), n.qx = ReadFloat(), n.qy = ReadFloat(), n.qz = ReadFloat();
    n.level = level;
    pending = std::move(n);
    const std::string next = PeekTag();
    if (next == "NODE" || next == "ANIM") MakeEntity(QmdNode::MESH);
}

void ModelReaderState::FollowDepth(int before) {
    if (level > before) {
        parentEntity = level == 0 ? -1 : lastEntity;
    } else if (level < before) {
        // When the level falls, the parent is found again from the root: entity 0, then lastChild
        // once per level in between, so falling from 3 to 2 takes one step to entity 0's newest
        // child; a missing child or an empty list gives -1.
        parentEntity = level <= 0 || model.nodes.empty() ? -1 : 0;
        for (int d = 1; d < level && parentEntity >= 0; ++d) parentEntity = lastChild[size_t(parentEntity)];
    }
}

bool ModelReaderState::EntityRoom(size_t at) {
    if (model.nodes.size() < size_t(std::max(budgets.entities, 0))) return true;
    Problem(at, "entity beyond the " + std::to_string(budgets.entities) + " a model may hold dropped");
    return false;
}

int ModelReaderState::MakeEntity(QmdNode::Kind kind) {
    if (!EntityRoom(pos)) return -1;
    // pending is copied rather than moved, so its fields stay for any later MakeEntity before the
    // next NODE.
    QmdNode n = pending;
    n.kind = kind;
    n.level = level < 0 ? 0 : level;
    const int index = int(model.nodes.size());
    // The first entity hangs under the caller's parent. A later one hangs under parentEntity only inside a
    // node; at the top level (a second top-level node, its bone) or under nodes that made no entity it has
    // none, and the loader frees it with the root.
    n.parent = index > 0 && level > 0 ? parentEntity : -1;
    if (n.parent >= 0) lastChild[size_t(n.parent)] = index;
    model.nodes.push_back(std::move(n));
    lastChild.push_back(-1);
    lastEntity = index;
    return index;
}

void ModelReaderState::Mesh() {
    const size_t at = pos;
    int brush = ReadInt();
    // -1 means no brush; any other index outside the brushes read so far is logged and turned into
    // -1, so with two brushes a 2 becomes -1.
    if (brush != -1 && (brush < 0 || brush >= int(model.brushes.size()))) {
        Problem(at, "mesh brush " + std::to_string(brush) + " does not exist");
        brush = -1;
    }
    curMesh = MakeEntity(QmdNode::MESH);
    if (curMesh >= 0) model.nodes[size_t(curMesh)].mesh_brush = brush;
}

bool ModelReader::Parse(const std::string& bytes, const std::string& label, const std::string& modelDir,
                        QmdModel& out, const TextureResolver& resolver) {
    return Parse(bytes, label, modelDir, out, resolver, Budgets());
}

bool ModelReader::Parse(const std::string& bytes, const std::string& label, const std::string& modelDir,
                        QmdModel& out, const TextureResolver& resolver, const Budgets& budgets) {
    out = QmdModel();
    if (bytes.size() < 4 || bytes.compare(0, 4, "QMDF") != 0) {
        AppLog("Model " + label + " at byte 0: not a model file", APPLOG_ERROR);
        return false;
    }
    ModelReaderState st(bytes, label, modelDir, resolver, budgets, out);
    st.pos = 8;
    const int32_t version = st.ReadInt();
    // Integer division accepts versions 0 to 99 and, since it truncates toward zero, any negative
    // one.
    if (version / 100 > 0) {
        AppLog("Model " + label + " at byte 8: unknown version " + std::to_string(version), APPLOG_ERROR);
        return false;
    }
    st.curTag = "QMDF";
    // Keys may take room in proportion to the file, with a floor for small files of long animations.
    st.keyBudget = std::max<int64_t>(int64_t(bytes.size()) * budgets.keysPerByte, budgets.keyFloor);
    st.vertexBudget = budgets.vertices;
    st.Walk();
    return true;
}

bool ModelReader::ReadFile(const std::string& path, QmdModel& out, const TextureResolver& resolver) {
    const std::string fixed = plat::FixPath(path);
    // Through the platform's reader: only a regular file is read, a FIFO or device is never waited on.
    std::string bytes;
    if (!plat::LoadBytes(fixed, bytes)) {
        AppLog("Model " + fixed + ": cannot be opened", APPLOG_ERROR);
        out = QmdModel();
        return false;
    }
    const size_t slash = fixed.find_last_of('/');
    // The folder is everything before the last slash, so "models/ship/a.qmd" gives "models/ship";
    // no slash, or a slash only at the front, gives "".
    const std::string dir = slash == std::string::npos || slash == 0 ? "" : fixed.substr(0, slash);
    return Parse(bytes, fixed, dir, out, resolver);
}

}  // namespace e3d
