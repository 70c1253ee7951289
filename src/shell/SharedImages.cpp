/*
 * Loads the interface images shared across screens into globals: the backgrounds first through
 * LoadBackgrounds, then each image through LoadMyImage. A missing or unreadable file is logged and
 * leaves its global null, so every user of these images has to check for null, as the settings
 * dialog's title canvas does with imgTitle.
 */
#include "shell/SharedImages.h"

#include "shell/Backgrounds.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

plat::ImagePtr imgCash;
plat::ImagePtr imgHelp;
plat::ImagePtr imgTitle;
plat::ImagePtr imgStar;
plat::ImagePtr imgStarBG;
plat::ImagePtr imgStarL;
plat::ImagePtr imgStarR;
plat::ImagePtr imgProfileFlagShine;
plat::ImagePtr imgNRG;
plat::ImagePtr imgSkills;
plat::ImagePtr imgLifestyle;
plat::ImagePtr imgHappiness_1;
plat::ImagePtr imgHappiness_2;
plat::ImagePtr imgHappiness_3;
plat::ImagePtr imgPlanner_0;
plat::ImagePtr imgPlanner_Rest;
plat::ImagePtr imgPlanner_HighLight;
plat::ImagePtr imgJoyDirecs;

void LoadSharedImages() {
    LoadBackgrounds();
    // Each path already starts with gAppLoc, so the loader does not prefix it again; the mixed
    // backslash and slash separators are passed on unchanged.
    imgHelp = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\Help.png", -1);
    imgTitle = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\Title.png", -1);
    imgCash = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\Cash.png", -1);
    imgStar = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\Star.png", -1);
    imgStarBG = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\StarBG.png", -1);
    imgStarL = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\StarL.png", -1);
    imgStarR = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\StarR.png", -1);
    imgProfileFlagShine = LoadMyImage(gAppLoc + "Media\\Images\\Nations\\FlagShine.png", -1);
    imgNRG = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\NRG.png", -1);
    imgSkills = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\Skills.png", -1);
    imgLifestyle = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\Lifestyle.png", -1);
    imgHappiness_1 = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\Smiley_1.png", -1);
    imgHappiness_2 = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\Smiley_2.png", -1);
    imgHappiness_3 = LoadMyImage(gAppLoc + "Media\\Images\\Profile\\Smiley_3.png", -1);
    // The planner images come from the skin folder rather than the media folder.
    imgPlanner_0 = LoadMyImage(gAppLoc + "Skin/Graphics/Buttons/Planner_0.png", -1);
    imgPlanner_Rest = LoadMyImage(gAppLoc + "Skin/Graphics/Buttons/actRest.png", -1);
    imgPlanner_HighLight = LoadMyImage(gAppLoc + "Skin/Graphics/Buttons/HighLight.png", -1);
    imgJoyDirecs = LoadMyImage(gAppLoc + "Media\\Images\\Interface\\JoyDirecs.png", -1);
}
