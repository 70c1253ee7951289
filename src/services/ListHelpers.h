#pragma once
// Helpers over the program's lists (std::list of object pointers).
#include <list>

// The list's first object, or null when it is empty.
template <class T>
T qor_ListFirst(const std::list<T>& list) {
    return list.empty() ? T{} : list.front();
}

// Appends every object of `more` that is not null, in order, to the end of `list`.
template <class T>
void qor_AddList(std::list<T>& list, const std::list<T>& more) {
    for (const T& item : more) {
        if (item) list.push_back(item);
    }
}
