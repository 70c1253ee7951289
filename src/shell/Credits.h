#pragma once
// The credit lines carried in the executable, read once at start-up.
#include <string>
#include <vector>

extern std::vector<std::string> credits;

// Appends every line of "incbin::Inc/Credits.txt"; a missing text ends the program.
void LoadCredits();
