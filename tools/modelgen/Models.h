#pragma once
// Every model the game loads, by its path under the data root. The tables at the top of each Models_*.cpp
// file hold the sizes, poses and timings the match tunes.
#include <string>
#include <vector>

#include "ModelDesc.h"

namespace modelgen {

struct NamedModel {
    std::string path;   // relative to the data root, e.g. "Media/Models/ball.qmd"
    ModelDesc model;
};

inline constexpr float BALL_SIZE = 10;   // the ball's radius, as "ballsize" in Settings/Engine.ini

ModelDesc Ball();
ModelDesc Emitter();
ModelDesc Stadium();
ModelDesc Crowd();
ModelDesc Athlete();                          // alert.qmd: the skinned master player, frames 0..20 ready
ModelDesc AthleteSequence(const std::string& name);   // a sequence file with the master's bone names
const std::vector<std::string>& SequenceNames();
// The bone names of the master player, pelvis first.
const std::vector<std::string>& BoneNames();

std::vector<NamedModel> AllModels();

}  // namespace modelgen
