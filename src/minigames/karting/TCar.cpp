// The kart record: creation with its model's statistics, the lookups in the kart list, and the clean-up at
// the end of a race.
#include "minigames/karting/TCar.h"

#include "services/TableFields.h"
#include "gui/GamePadFactory.h"
#include "minigames/karting/TEngine_Driving.h"
#include "platform/Stream.h"
#include "services/AppLog.h"
#include "shell/Drawing.h"
#include "shell/Formatting.h"
#include "shell/Globals.h"
#include "shell/ResourceLoaders.h"

std::list<TCarPtr> TCar::list;
int TCar::sortby = 0;
plat::ImagePtr TCar::img_HiLite;
int TCar::parkx = 10;
int TCar::parky = 660;
int TCar::finishwpreset = 0;
int TCar::nextSerial = 0;
bool TCar::raceEnded = false;

// Builds a kart with the standard statistics plus its model's bonuses, adds it to the back of the
// list and always returns 0. Only controller 1 gets its own crash channel and a pad; computer
// karts crash on the engine's shared channel. Each new kart parks 40 units right of the last, on
// rows alternating between 660 and 600: the first at (10, 660), the second at (50, 600), the third
// at (90, 660).
int TCar::Create(int controller, const TDriverPtr& driver, const std::string& model) {
    AppLog("TCar.Create:" + std::to_string(driver ? driver->id : 0));
    if (!img_HiLite) img_HiLite = LoadMyImage("Driving/Media/Cars/HiLite.png", -1);
    if (img_HiLite) plat::MidHandleImage(img_HiLite);
    auto car = std::make_shared<TCar>();
    car->serial = nextSerial++;
    car->chn_MyEngine = plat::AllocChannel();
    if (controller == 1) {
        car->chn_HumanCrashFX = plat::AllocChannel();
        car->qorpad = CreateGamePad(1, 0);
    }
    car->controller = controller;
    car->handling = TEngine_Driving::CHANDLING_STANDARD;
    car->accel = TEngine_Driving::CACCEL_STANDARD;
    car->topspeed = TEngine_Driving::CTOPSPEED_STANDARD;
    AppLog("Create: " + model);
    car->sportsname = model;
    car->img = LoadMyImage("Driving/Media/Cars/" + model + ".png", -1);
    // An unknown model falls back to sportscar_1's picture. sportsname keeps the requested model,
    // so LoadCarStats still looks that model up.
    if (!car->img) car->img = LoadMyImage("Driving/Media/Cars/sportscar_1.png", -1);
    car->LoadCarStats();
    car->mydriver = driver;
    if (driver) driver->lastracetime = 0;
    // The starting position is the creation order, 1 for the first kart.
    car->position = static_cast<int>(list.size()) + 1;
    car->x = car->oldx = static_cast<float>(parkx);
    car->y = car->oldy = static_cast<float>(parky);
    parkx += 40;
    parky = parky == 600 ? 660 : 600;
    // Each group gives a mirrored pair of circles: the left one at minus the angle, the right one
    // at plus it.
    struct Group {
        const char* name;
        TCollCirclePtr* left;
        TCollCirclePtr* right;
        float dist, angle, size;   // the shipped values
    } groups[] = {{"front", &car->coll_fleft, &car->coll_fright, 3.0f, 15.0f, 1.0f},
                  {"side", &car->coll_left, &car->coll_right, 0.0f, 70.0f, 0.0f},
                  {"rear", &car->coll_rleft, &car->coll_rright, 2.0f, 165.0f, 1.0f}};
    // Every kart reads the nine keys; what they fall back to is logged once a race, with its first kart.
    const bool log = list.empty();
    for (const Group& g : groups) {
        const std::string name = g.name;
        const float dist = TEngine_Driving::Tuning("collisioncheckdist_" + name, 0.0f, 100.0f, g.dist, log);
        const float angle = TEngine_Driving::Tuning("collisionangle_" + name, 0.0f, 360.0f, g.angle, log);
        const float size = TEngine_Driving::Tuning("collisionsize_" + name, 0.0f, 100.0f, g.size, log);
        *g.left = TCollCircle::Create(dist, -angle, size);
        *g.right = TCollCircle::Create(dist, angle, size);
    }
    list.push_back(car);
    AppLog("Car Added");
    return 0;
}

// Scans the whole table. Lines starting with ';' are skipped; the others split into name,
// handling, acceleration, top speed, handle x and, from what is left, handle y. Every line naming
// sportsname adds its bonuses, each field capped at 5: handling gains 0.1 per point, acceleration
// 0.002 and top speed 0.2, so 3, 3, 3 adds 0.3, 0.006 and 0.6. An empty sportsname matches no
// line.
int TCar::LoadCarStats() {
    AppLog("LoadCarStats: " + sportsname);
    plat::StreamPtr file = plat::ReadStream(gAppLoc + "Driving/Media/Cars/Cars.ini");
    if (!file) {
        AppLog("ERROR! >>>>>>>>>>>>>> Car table could not be opened; the kart keeps the standard values");
        return 0;
    }
    while (!file->Eof()) {
        std::string rest = plat::ReadLine(*file);
        if (!rest.empty() && rest[0] == ';') continue;
        const std::string name = NextField(rest);
        const std::string h = NextField(rest);
        const std::string a = NextField(rest);
        const std::string t = NextField(rest);
        const std::string hx = NextField(rest);
        if (sportsname.empty() || name != sportsname) continue;
        const float hs = std::min(static_cast<float>(FieldReal(h)), 5.0f);
        const float as = std::min(static_cast<float>(FieldReal(a)), 5.0f);
        const float ts = std::min(static_cast<float>(FieldReal(t)), 5.0f);
        handling += hs * 0.1f;
        accel += as * 0.002f;
        // startaccel takes the boosted acceleration; Update uses it for the first 3.5 seconds
        // after the start.
        startaccel = accel;
        topspeed += ts * 0.2f;
        if (img) plat::SetImageHandle(img, static_cast<float>(FieldInt(hx)), static_cast<float>(FieldInt(rest)));
        AppLog("Handling:" + RealToString(handling));
        AppLog("Accel:" + RealToString(accel));
        AppLog("TopSpeed:" + RealToString(topspeed));
    }
    return 0;
}

// Stops each sound channel before dropping it and deletes the player's pad, then empties the list.
int TCar::ClearAll() {
    AppLog("TCar.Clear");
    for (const TCarPtr& car : list) {
        car->img.reset();
        car->mydriver.reset();
        car->l_particles.clear();
        car->l_blur.clear();
        for (plat::ChannelPtr* ch : {&car->chn_MyEngine, &car->chn_HumanTerrain, &car->chn_HumanCrashFX}) {
            if (*ch) plat::StopChannel(*ch);
            ch->reset();
        }
        if (car->qorpad) car->qorpad->DeletePad();
    }
    list.clear();
    return 0;
}

// Prefers the pad-driven kart, then driver id 1, then the first kart in race order. Returns null
// only when the list is empty.
TCarPtr TCar::SelectHumanCar() {
    for (const TCarPtr& car : list) {
        if (car->controller == 1) return car;
    }
    for (const TCarPtr& car : list) {
        if (car->mydriver && car->mydriver->id == 1) return car;
    }
    return list.empty() ? nullptr : list.front();
}

TCarPtr TCar::SelectByDriverId(int id) {
    for (const TCarPtr& car : list) {
        if (car->mydriver && car->mydriver->id == id) return car;
    }
    return nullptr;
}

TCarPtr TCar::GetCarByPosition(int p) {
    for (const TCarPtr& car : list) {
        if (car->position == p) return car;
    }
    return nullptr;
}

TCarPtr TCar::GetTeamMateCar() const {
    for (const TCarPtr& car : list) {
        if (car->mydriver && mydriver && car->mydriver->id >= 0) return car;   // every driver is in team 1
    }
    return nullptr;
}

std::string TCar::GetPositionString() const {
    switch (position) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(position) + "th";
    }
}

// Never returns 0: a missing human kart or a kart on the same spot gives 0.0001, so the crash
// code's 200 / distance stays finite.
float TCar::GetDistanceFromHumanCar() const {
    const TCarPtr human = SelectHumanCar();
    if (!human) return 0.0001f;
    const float d = GetDistance(x, y, human->x, human->y);
    return d == 0.0f ? 0.0001f : d;
}
