/*
 * Implements the base scene-node behaviour: hierarchy queries, world-matrix building, ordered list
 * insertion, freeing, and the creation and copy steps every kind shares, plus the pivot kind.
 * World matrices are built top-down: an entity's mat starts as its parent's mat, or identity at
 * the root, then takes its own translate, rotate and scale, and UpdateChildren pushes the result
 * through the subtree. Entities sit in the static entity_list and, by collision type and pick
 * mode, in the per-type collision lists and the pick list. FreeEntity takes an entity and its
 * subtree out of those lists, and CopyBaseInto enters a copy into them.
 */
#include "engine3d/TEntity.h"

#include "engine3d/TBrush.h"
#include "engine3d/TCamera.h"
#include "engine3d/TPick.h"
#include "services/AppLog.h"

#include <algorithm>


// Every created entity enters this list through EntityListAdd, so it stays sorted by order.
TEntity::EntityList TEntity::entity_list;
// Results of the last TFormPoint, TFormVector or TFormNormal call, read back through TFormedX,
// TFormedY and TFormedZ. Each call overwrites them.
float TEntity::tformed_x = 0.0f;
float TEntity::tformed_y = 0.0f;
float TEntity::tformed_z = 0.0f;

// Each entity gets its own brush here, so the appearance setters write through brush without
// checking it for null.
TEntity::TEntity() : brush(std::make_shared<TBrush>()) {}

TEntity::~TEntity() = default;

// An entity counts as hidden when it or any ancestor has hide == 1. The walk follows the raw
// parent pointers up to the root.
int TEntity::Hidden() const {
    for (const TEntity* e = this; e; e = e->parent)
        if (e->hide == 1) return 1;
    return 0;
}

// parent is a raw pointer, so a shared handle is recovered with shared_from_this. The parent must
// still be owned by a shared_ptr.
TEntity::EntityPtr TEntity::GetParent() const {
    return parent ? parent->shared_from_this() : nullptr;
}

// The index is 1-based: 1 gives child_list[0], and 0 or CountChildren()+1 give null.
TEntity::EntityPtr TEntity::GetChild(int index) const {
    if (index < 1 || index > int(child_list.size())) return nullptr;
    return child_list[size_t(index - 1)];
}

// Searches depth-first, each child before its own subtree, so a grandchild under an earlier child
// is found before a later direct child of the same name.
TEntity::EntityPtr TEntity::FindChild(const std::string& child_name) const {
    for (const auto& child : child_list) {
        if (child->name == child_name) return child;
        if (auto found = child->FindChild(child_name)) return found;
    }
    return nullptr;
}

// Each child adds one and then its own subtree. Example: a root with two children, one of which
// has a child, gives CountAllChildren(root, 0) == 3.
int TEntity::CountAllChildren(const TEntity& ent, int count) {
    for (const auto& child : ent.child_list) count = CountAllChildren(*child, count + 1);
    return count;
}

// Numbers descendants in the same depth-first order as FindChild. counter is shared across the
// recursion by reference, so starting it at 0 makes number 1-based.
TEntity::EntityPtr TEntity::GetChildFromAll(int number, int& counter, const TEntity* ent) const {
    if (!ent) ent = this;
    for (const auto& child : ent->child_list) {
        if (++counter == number) return child;
        if (auto found = GetChildFromAll(number, counter, child.get())) return found;
    }
    return nullptr;
}

// With load_identity 0 the transform is applied on top of whatever mat holds, so callers first
// copy the parent's matrix into it. Two calls without a reset apply the local transform twice.
void TEntity::UpdateMat(int load_identity) {
    if (load_identity == 1) mat.LoadIdentity();
    mat.Translate(px, py, pz);
    mat.Rotate(rx, ry, rz);
    mat.Scale(sx, sy, sz);
}

// Only appends to the new parent's child_list. EntityParent removes the entity from its old
// parent's list before calling this. The parent's world matrix is copied in as the base for the
// caller's UpdateMat(0).
void TEntity::AddParent(TEntity* new_parent) {
    parent = new_parent;
    if (!new_parent) return;
    mat.Overwrite(new_parent->mat);
    new_parent->child_list.push_back(shared_from_this());
}

// Parent before child: each child copies a finished matrix and then hands its own to its children.
void TEntity::UpdateChildren(TEntity& ent) {
    for (const auto& child : ent.child_list) {
        child->mat.Overwrite(ent.mat);
        child->UpdateMat(0);
        UpdateChildren(*child);
    }
}

void TEntity::RefreshMatrices() {
    if (parent) {
        mat.Overwrite(parent->mat);
        UpdateMat(0);
    } else {
        UpdateMat(1);
    }
    UpdateChildren(*this);
}

// Positive orders go before the first entry whose order is <= theirs. Zero and negative orders go
// after the last entry whose order is >= theirs, or to the front if there is none. Example: with
// orders [5, 0, -3], a new 0 becomes [5, 0, 0new, -3], and a new 5 becomes [5new, 5, 0, -3].
void TEntity::EntityListAdd(EntityList& list) {
    auto self = shared_from_this();
    if (order > 0) {
        auto it = std::find_if(list.begin(), list.end(), [&](const EntityPtr& e) { return e->order <= order; });
        list.insert(it, self);
        return;
    }
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if ((*it)->order >= order) {
            list.insert(std::next(it), self);
            return;
        }
    }
    list.push_front(self);
}

// Walks up from candidate, so this is true when this entity is candidate itself or one of its
// ancestors.
bool TEntity::IsAncestorOf(const TEntity* candidate) const {
    for (const TEntity* e = candidate; e; e = e->parent)
        if (e == this) return true;
    return false;
}

int TEntity::EntityOrder(int new_order) {
    order = new_order;
    if (dynamic_cast<TCamera*>(this) && !freed) {
        // Cameras draw in list order, so a camera is placed again by its new order.
        auto self = shared_from_this();
        TCamera::cam_list.remove(self);
        EntityListAdd(TCamera::cam_list);
    }
    return 0;
}

// The freed flag makes a second call do nothing and stops a child from being freed twice. The
// collision list is touched only for a valid type whose list exists.
void TEntity::FreeEntity() {
    if (freed) return;
    freed = true;
    auto self = shared_from_this();   // keeps this object alive while the lists let go of it
    entity_list.remove(self);
    if (collision_type != 0 && TCollisionPair::ValidType(collision_type) && TCollisionPair::ent_lists[size_t(collision_type)])
        TCollisionPair::ent_lists[size_t(collision_type)]->remove(self);
    if (pick_mode != 0) TPick::ent_list.remove(self);
    if (TPick::picked_ent == self) TPick::picked_ent.reset();
    if (parent) {
        auto& siblings = parent->child_list;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    }
    parent = nullptr;
    // Each child removes itself from child_list while it is freed, so walk a snapshot.
    const std::vector<EntityPtr> children = child_list;
    for (const auto& child : children) child->FreeEntity();
    child_list.clear();
}

// AddParent already copies the parent's matrix. The overwrite here keeps the following
// UpdateMat(0) on a clean base.
void TEntity::FinishCreation(const EntityPtr& new_parent) {
    AddParent(new_parent.get());
    EntityListAdd(entity_list);
    if (new_parent) {
        mat.Overwrite(new_parent->mat);
        UpdateMat(0);
    } else {
        UpdateMat(1);
    }
}

// Children are copied first, under the copy, while copy.mat is not built yet. The UpdateChildren
// call at the end rebuilds their matrices from the finished one. A copy is always shown (hide =
// 0), and its collision list is created on demand.
void TEntity::CopyBaseInto(TEntity& copy, const EntityPtr& new_parent) {
    auto copy_ptr = copy.shared_from_this();
    for (const auto& child : std::vector<EntityPtr>(child_list)) child->CopyEntity(copy_ptr);
    copy.AddParent(new_parent.get());
    copy.EntityListAdd(entity_list);
    if (collision_type != 0 && TCollisionPair::ValidType(collision_type)) {
        auto& slot = TCollisionPair::ent_lists[size_t(collision_type)];
        if (!slot) slot = std::make_unique<EntityList>();
        slot->push_back(copy_ptr);
        copy.collision_type = collision_type;
    }
    if (pick_mode != 0) TPick::ent_list.push_back(copy_ptr);
    copy.px = px; copy.py = py; copy.pz = pz;
    copy.sx = sx; copy.sy = sy; copy.sz = sz;
    copy.rx = rx; copy.ry = ry; copy.rz = rz;
    copy.qw = qw; copy.qx = qx; copy.qy = qy; copy.qz = qz;
    copy.name = name;
    copy.class_name = class_name;
    copy.order = order;
    copy.hide = 0;
    copy.cull_radius = cull_radius;
    copy.radius_x = radius_x; copy.radius_y = radius_y;
    copy.box_x = box_x; copy.box_y = box_y; copy.box_z = box_z;
    copy.box_w = box_w; copy.box_h = box_h; copy.box_d = box_d;
    copy.pick_mode = pick_mode;
    copy.obscurer = obscurer;
    // The parent's world matrix times the source's; the copied children are then placed from it.
    if (new_parent) copy.mat.Overwrite(new_parent->mat);
    else copy.mat.LoadIdentity();
    copy.mat.Multiply(mat);
    UpdateChildren(copy);
}

// Follows the creation pattern: make the object, set its kind name, then attach, enter the entity
// list and build the matrix.
std::shared_ptr<TPivot> TPivot::CreatePivot(const EntityPtr& parent) {
    auto piv = std::make_shared<TPivot>();
    piv->class_name = "Pivot";
    piv->FinishCreation(parent);
    return piv;
}

// A pivot has no fields of its own, so the shared base copy is the whole copy.
TEntity::EntityPtr TPivot::CopyEntity(const EntityPtr& parent) {
    auto copy = std::make_shared<TPivot>();
    CopyBaseInto(*copy, parent);
    return copy;
}

