#pragma once
// The shell's small 3-component vector (kept apart from the 3D engine's vector by its namespace).
#include <memory>

namespace shell {

struct TVector {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static std::shared_ptr<TVector> Create() { return std::make_shared<TVector>(); }
    float Dot(const TVector& v) const { return x * v.x + y * v.y + z * v.z; }
    std::shared_ptr<TVector> Copy2Vec() const { return std::make_shared<TVector>(*this); }
};

}  // namespace shell
