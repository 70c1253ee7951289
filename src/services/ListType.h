#pragma once
// An object that remembers where it sits in a list, so it can take itself out.
#include <list>

class ListType;
using TObjectList = std::list<ListType*>;

class ListType {
public:
    virtual ~ListType() = default;
    // Put the object at the end or the front of the list; a link held before is forgotten, not removed.
    virtual void AddLast(TObjectList& list);
    virtual void AddFirst(TObjectList& list);
    // Takes the object out of its list and clears the link; does nothing when it is in no list.
    virtual void Remove();
    bool InList() const { return gList != nullptr; }

    TObjectList* gList = nullptr;
    TObjectList::iterator gLink{};
};
