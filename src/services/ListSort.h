#pragma once
// The program's list sort: a stable bottom-up merge sort. When an element of the left run is compared with
// one of the right run, the left one is taken whenever the comparison gives 0 or less, so comparisons that
// never answer 0 (an object's Compare) still keep equal keys in list order.
#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

// compare(a, b): negative when a comes first, positive when b does.
template <class T, class Compare>
void qor_SortList(std::list<T>& list, Compare compare) {
    const size_t n = list.size();
    if (n < 2) return;
    std::vector<T> a(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
    std::vector<T> b(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi) b[k++] = compare(a[i], a[j]) <= 0 ? std::move(a[i++]) : std::move(a[j++]);
            while (i < mid) b[k++] = std::move(a[i++]);
            while (j < hi) b[k++] = std::move(a[j++]);
        }
        a.swap(b);
    }
    list.assign(std::make_move_iterator(a.begin()), std::make_move_iterator(a.end()));
}
