#include "shell/Tuning.h"

#include "shell/ConfigFile.h"
#include "shell/Globals.h"

int gFlip = 0;
std::string CDEFCOL1;
std::string CDEFCOL2;
std::string CDEFCOL3;
std::string CDEFCOL4;
float OpPanelAlpha = 0.0f;
float gRestEnergyRecovery = 0.0f;
float gDailyEnergyRecovery = 0.0f;
float gHappinessFromActivity = 0.0f;
float gHappinessDrain = 0.0f;
int gTourFinalsId = 1;
int gDropSpeedDays = 0;
int gDropStaminaDays = 0;
int gRetirementAge = 0;

float DesignOffset(int displaySize, int designSize) {
    return static_cast<float>((displaySize - designSize) / 2);
}

void SetDesignOffsets() {
    gOffSetX = DesignOffset(gScreenW, 800);
    gOffSetY = DesignOffset(gScreenH, 600);
}

void ReadTuningValues() {
    const std::string file = gAppLoc + "Settings/Engine.ini";
    gFlip = static_cast<int>(LoadVariable(file, "flip", -1, 1));
    CDEFCOL1 = LoadVariableString(file, "colpanel");
    CDEFCOL2 = LoadVariableString(file, "colbutton");
    CDEFCOL3 = LoadVariableString(file, "coltext");
    CDEFCOL4 = LoadVariableString(file, "col4");
    OpPanelAlpha = LoadVariable(file, "panalpha", 0, 1);
    gRestEnergyRecovery = LoadVariable(file, "restenergyrecovery", 0, 100);
    gDailyEnergyRecovery = LoadVariable(file, "dailyenergyrecovery", 0, 100);
    gHappinessFromActivity = LoadVariable(file, "happinessfromactivity", 0, 100);
    gHappinessDrain = LoadVariable(file, "dailyhappinessdrain", 0, 100);
    gDropSpeedDays = static_cast<int>(LoadVariable(file, "dropspeeddays", 20, 1000));
    gDropStaminaDays = static_cast<int>(LoadVariable(file, "dropstaminadays", 20, 1000));
    gRetirementAge = static_cast<int>(LoadVariable(file, "retirementage", 15, 50));
    gTourFinalsId = static_cast<int>(LoadVariable(file, "tourfinalsid", 1, 1000));
}
