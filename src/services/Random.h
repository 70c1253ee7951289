#pragma once
// The program's one random generator: Park-Miller minimal standard (multiplier 48271, modulus 2^31 - 1).
// Career save files depend on its exact sequence (the save-line scrambler is built from it).
#include <cstdint>

void SeedRnd(int32_t seed);          // low 31 bits; 0 and 2^31 - 1 select the default state
int32_t RndSeed();                   // the current state
double RndDouble();                  // [0, 1), two steps
// A real from a up to, not including, b (or from b to a when b < a); Rnd() is [0, 1).
double Rnd(double a = 1.0, double b = 0.0);
// A whole number from a to b, both included (Rand(n) gives 1 to n).
int Rand(int a, int b = 1);
