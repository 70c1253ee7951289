#pragma once
// Integer and text array helpers. Arrays are std::vector; helpers that change the length take it by reference.
#include <string>
#include <vector>

int RemoveArrayElement(std::vector<int>& items, int index);             // last element moves into the gap
void RemoveArrayElementStr(std::vector<std::string>& items, int index);
int RemoveRandomElement(std::vector<int>& items);                       // 0 for an empty array
// Index whose running sum of weights first reaches a draw from 1..total; -1 for no weights.
int qor_RandomElement(const std::vector<int>& weights, int total);
int qor_ArrayContainsInt(const std::vector<int>& items, int value);     // first index, or -1
void qor_SwapInts(int& a, int& b);
void qor_AddElement(std::vector<int>& items, int value);
void qor_AddArray(std::vector<int>& items, const std::vector<int>& more);
