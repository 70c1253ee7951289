#pragma once
// Tuning values read once at start-up from "Settings/Engine.ini" in the data root, before any window opens.
#include <string>
#include <utility>
#include <vector>

extern int gFlip;                     // sync argument of every flip: -1, 0 or 1
extern std::string CDEFCOL1;          // panel colour, six hex digits ("colpanel")
extern std::string CDEFCOL2;          // gadget colour ("colbutton")
extern std::string CDEFCOL3;          // text colour ("coltext")
extern std::string CDEFCOL4;          // mouse colour ("col4")
extern float OpPanelAlpha;            // 0..1
extern float gRestEnergyRecovery;     // 0..100
extern float gDailyEnergyRecovery;    // 0..100
extern float gHappinessFromActivity;  // 0..100
extern float gHappinessDrain;         // 0..100
extern int gTourFinalsId;             // id of the season's tour finals ("tourfinalsid", 1..1000)
extern int gDropSpeedDays;            // days without speed training before speed fades (20..1000), less the age
extern int gDropStaminaDays;          // the same for stamina
extern int gRetirementAge;            // 15..50

// (display - design) / 2, truncated toward zero: where the 800 by 600 design area starts.
float DesignOffset(int displaySize, int designSize);
// The offsets from gScreenW and gScreenH.
void SetDesignOffsets();
// A number of a tuning file (a path under the data root, as the configuration reader takes it) clamped to
// min..max. Where the key is missing or its value is not a number, the value the game ships is used instead;
// a log line says so, and another names a value outside the range with the one used (both kept until the
// log is on). With log false, a key read again for each of many objects reads without those two lines.
float TuningValue(const std::string& file, const std::string& key, float min, float max, float shipped,
                  bool log = true);
// A number of "Settings/Engine.ini" read with the above, its shipped value from the table below.
float EngineTuning(const std::string& key, float min, float max);
// A colour of the file (six hex digits); anything else gives the shipped colour, logged the same way.
std::string EngineTuningColour(const std::string& key);
// The shipped value of a key read through the two above, as text; empty for any other key.
std::string ShippedTuning(const std::string& key);
// Every key the two above know, with its shipped value.
std::vector<std::pair<std::string, std::string>> ShippedTuningValues();
// Flip value, the four colours, then the panel alpha and the career tuning, in that order.
void ReadTuningValues();
