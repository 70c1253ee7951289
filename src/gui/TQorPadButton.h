#pragma once
// A virtual button: its value is the largest of its mappings' values, its hits the sum of their presses,
// kept across polls until taken or flushed.
#include <memory>

#include "gui/TQorControl.h"

class TQorPadButton : public TQorControl {
public:
    float gValue = 0.0f;
    int gHits = 0;

    int Poll(int port) override;
    int Flush() override;
    virtual float Down() const;
    virtual int Hit();

    static std::unique_ptr<TQorPadButton> Create(int analogue);
};
