#pragma once
// A keyboard key. Codes outside the platform's key table (the options file may hold anything) read nothing.
#include "gui/TQorControlMapped.h"

class TQorControlMapKey : public TQorControlMapped {
public:
    int gKey = 0;

    float GetValue(int port) override;
    int GetHits(int port) override;

    static std::unique_ptr<TQorControlMapKey> Create(int key, int axis, int range);
};
