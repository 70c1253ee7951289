/*
 * Small vector helpers. Removal moves the last element into the gap, so order is not kept. The
 * random picks draw from Rand.
 */
#include "services/ArrayHelpers.h"

#include <utility>

#include "services/Random.h"

int RemoveArrayElement(std::vector<int>& items, int index) {
    // An out-of-range index returns 0 and leaves the vector unchanged, so a stored 0 and a failed
    // removal look alike.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return 0;
    const int value = items[static_cast<size_t>(index)];
    items[static_cast<size_t>(index)] = items.back();
    items.pop_back();
    return value;
}

void RemoveArrayElementStr(std::vector<std::string>& items, int index) {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
    // The guard avoids moving the last element onto itself when it is the one removed.
    if (static_cast<size_t>(index) + 1 != items.size()) items[static_cast<size_t>(index)] = std::move(items.back());
    items.pop_back();
}

int RemoveRandomElement(std::vector<int>& items) {
    if (items.empty()) return 0;
    return RemoveArrayElement(items, Rand(0, static_cast<int>(items.size()) - 1));
}

int qor_RandomElement(const std::vector<int>& weights, int total) {
    if (weights.empty()) return -1;
    // Example: weights {2, 3, 5} with total 10 and a draw of 4 give running sums 2 then 5, so
    // index 1. A total above the weights' sum can return weights.size(), one past the end.
    const int r = Rand(1, total);
    long long sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size());
}

int qor_ArrayContainsInt(const std::vector<int>& items, int value) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] == value) return static_cast<int>(i);
    }
    return -1;
}

void qor_SwapInts(int& a, int& b) {
    std::swap(a, b);
}

void qor_AddElement(std::vector<int>& items, int value) {
    items.push_back(value);
}

void qor_AddArray(std::vector<int>& items, const std::vector<int>& more) {
    items.insert(items.end(), more.begin(), more.end());
}
