#pragma once
// Hit and visibility tests of the toolkit, against the polled pointer and the current viewport, and the
// toolkit's virtual resolution.
#include <iterator>
#include <list>
#include <vector>

int qor_MouseIn(int x, int y, int w, int h);
int qor_MouseInCircle(int x, int y, int r);
int qor_IsInViewport(int x, int y, int w, int h);
// Drawing coordinates 0..w x 0..h cover the whole display from now on, y growing downward.
void qor_VirtualGraphics(int w, int h);

// The element at a position, or a default (none) for an index outside the container.
template <class C>
typename C::value_type qor_GetListItem(const C& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return typename C::value_type{};
    auto it = list.begin();
    std::advance(it, index);
    return *it;
}
