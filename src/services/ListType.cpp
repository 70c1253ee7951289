/*
 * Lets an object insert itself into a TObjectList and keep the list and its iterator, so Remove
 * can later erase it without a search.
 */
#include "services/ListType.h"

void ListType::AddLast(TObjectList& list) {
    gLink = list.insert(list.end(), this);
    gList = &list;
}

void ListType::AddFirst(TObjectList& list) {
    gLink = list.insert(list.begin(), this);
    gList = &list;
}

void ListType::Remove() {
    if (!gList) return;
    gList->erase(gLink);
    gList = nullptr;
    gLink = TObjectList::iterator{};
}
