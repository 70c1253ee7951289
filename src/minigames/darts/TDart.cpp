/*
 * Keeps every dart in one shared static list. SetUp loads the shared pictures and sounds and must
 * run before Create, which sets the picture handles and adds a dart. ThrowIt puts a dart in
 * flight, UpdateAll steps it until HitBoard lands it, and DrawAll draws every dart not in hand.
 * ResetAll sorts the list by id and returns each dart to hand.
 */
#include "minigames/darts/TDart.h"

#include <cmath>

#include "career/TCareerLinks.h"
#include "minigames/darts/TEngine_Darts.h"
#include "platform/Draw2D.h"
#include "services/ListSort.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"

std::list<TDartPtr> TDart::list;
int TDart::sortby = 0;
plat::ImagePtr TDart::img_Bust;
plat::ImagePtr TDart::img_Win;
plat::ImagePtr TDart::img_Lose;
std::array<plat::ImagePtr, 6> TDart::img_Dart;
std::array<plat::SoundPtr, 3> TDart::snd_Clean;
std::array<plat::SoundPtr, 3> TDart::snd_Clash;

void TDart::SetUp() {
    img_Bust = LoadMyImage("Media/Images/Casino/BlackJack/bust.png", -1);
    img_Win = LoadMyImage("Media/Images/Casino/BlackJack/win.png", -1);
    img_Lose = LoadMyImage("Media/Images/Casino/BlackJack/lose.png", -1);
    for (int i = 0; i < 6; ++i) {
        const std::string colour = i < 3 ? "Blue" : "Red";
        img_Dart[static_cast<size_t>(i)] =
            LoadMyImage("Media/Images/Darts/Dart" + colour + std::to_string(i % 3 + 1) + ".png", -1);
    }
    for (int i = 0; i < 3; ++i) {
        snd_Clean[static_cast<size_t>(i)] = LoadMySound("incbin::Inc/DartClean" + std::to_string(i + 1) + ".ogg", 0);
    }
    for (int i = 0; i < 3; ++i) {
        snd_Clash[static_cast<size_t>(i)] = LoadMySound("incbin::Inc/DartClash" + std::to_string(i + 1) + ".ogg", 0);
    }
}

// Re-applies the handles to all six pictures on each call; blue and red dart n share Handle[n-1].
// The id is not checked for duplicates.
TDartPtr TDart::Create(int id) {
    for (int i = 0; i < 6; ++i) {
        const auto& image = img_Dart[static_cast<size_t>(i)];
        const auto& h = Handle[static_cast<size_t>(i % 3)];
        if (image) plat::SetImageHandle(image, static_cast<float>(h[0]), static_cast<float>(h[1]));
    }
    auto dart = std::make_shared<TDart>();
    dart->id = id;
    list.push_back(dart);
    return dart;
}

// Returns the first dart in list order with that id, or nullptr if there is none.
TDartPtr TDart::GetDart(int id) {
    for (const auto& dart : list) {
        if (dart->id == id) return dart;
    }
    return nullptr;
}

// In drawing order (sortby 8) the limit is -(3 - 0.25) = -2.75. If the other dart's vel is above
// it, this dart compares lower (-1) whatever its own state. Otherwise, if this dart's vel is above
// it, it compares higher. Between two darts at or below the limit, the larger y compares higher.
int TDart::Compare(const TDart& other) const {
    if (sortby == 8) {
        const float limit = -(maxvel - 0.25f);
        if (other.vel > limit) return -1;
        if (vel > limit) return 1;
        if (other.y < y) return 1;
        if (other.y > y) return -1;
    }
    // By id, which also settles every tie: the order never depends on where objects live in memory.
    if (other.id < id) return 1;
    if (other.id > id) return -1;
    return 0;
}

void TDart::ResetAll() {
    // Any sortby other than 8 makes Compare order by id alone.
    sortby = 6;
    qor_SortList(list, [](const TDartPtr& a, const TDartPtr& b) { return a->Compare(*b); });
    for (const auto& dart : list) dart->Reset();
}

// (-100, -100) puts a dart in hand off the board until it is thrown.
void TDart::Reset() {
    state = 0;
    x = -100;
    y = -100;
}

void TDart::ThrowIt(float px, float py) {
    x = px;
    y = py;
    state = 1;
    vel = maxvel;
}

void TDart::UpdateAll() {
    // A landing changes no list, but copy anyway: the rules may reset the darts in a later version.
    const auto darts = list;
    for (const auto& dart : darts) dart->Update();
}

void TDart::Update() {
    if (state != 1) return;
    vel -= 0.2f;
    y -= vel;
    if (vel < -maxvel) HitBoard();
}

void TDart::DrawAll() {
    sortby = 8;
    qor_SortList(list, [](const TDartPtr& a, const TDartPtr& b) { return a->Compare(*b); });
    for (const auto& dart : list) {
        if (dart->state > 0) dart->Draw();
    }
}

void TDart::Draw() const {
    // The scale follows vel: 1.6 at the throw (vel 3), 1.0 at vel 0 and 0.4 once landed (vel -3).
    const float s = (5.0f + vel) / 5.0f;
    const int player = TEngine_Darts::currentplayer;
    // Every dart takes the current player's colour. When currentplayer is 3, as HitBoard sets it
    // after a win, nothing is drawn. Example: player 2, dart 3 gives index 5, red 3.
    if ((player != 1 && player != 2) || id < 1 || id > 3) return;
    const auto& image = img_Dart[static_cast<size_t>((player - 1) * 3 + id - 1)];
    plat::SetScale(s, s);
    if (image) plat::DrawImage(image, x, y, 0);
    plat::SetScale(1, 1);
}

int TDart::DartsInFlight() {
    for (const auto& dart : list) {
        if (dart->state == 1) return 1;
    }
    return 0;
}

// An empty list counts as all thrown.
int TDart::AllDartsThrown() {
    for (const auto& dart : list) {
        if (dart->state < 2) return 0;
    }
    return 1;
}

void TDart::GetBoardPosition(float& px, float& py, int number, int ring) {
    static constexpr std::array<int, 20> order = {10, 15, 2, 17, 3, 19, 7, 16, 8, 11,
                                                  14, 9, 12, 5, 20, 1, 18, 4, 13, 6};
    float angle = 0;
    if (number == 25 || number == 50) {
        angle = static_cast<float>(Rand(1, 360));
    } else {
        for (size_t i = 0; i < order.size(); ++i) {
            // The order entry at index i maps to angle 18(i+1), the centre of kSectors[i+1] in
            // SectorOf. For example, 20 at index 14 gives 270°, straight above the centre because
            // screen y grows down. A number not listed keeps angle 0.
            if (order[i] == number) angle = static_cast<float>(18 * (i + 1));
        }
    }
    float radius = 0;
    // Each radius sits inside its RingOf band: 10 in (7, 13], 86 in (80, 92], 120 in (92, 158] and
    // 164 in (158, 171].
    switch (ring) {
        case BULLSEYE: radius = 0; break;
        case OUTER_BULL: radius = 10; break;
        case TRIPLE: radius = 86; break;
        case SINGLE: radius = 120; break;
        case DOUBLE: radius = 164; break;
        default: radius = 0; break;
    }
    int cx = 0, cy = 0;
    BoardCentre(cx, cy);
    const double rad = angle * 3.14159265358979 / 180.0;
    px = static_cast<float>(cx + std::cos(rad) * radius);
    py = static_cast<float>(cy + std::sin(rad) * radius);
    // This is an error of up to e pixels on each axis. At difficulty 1 (e = 25) an aim at a treble
    // (radius 86) can leave the 12-pixel triple band.
    int e = 0;
    switch (TCareerLinks::Get().Difficulty()) {
        case 1: e = 25; break;
        case 2: e = 17; break;
        case 3: e = 10; break;
        default: e = 0; break;
    }
    px += static_cast<float>(Rnd(-e, e));
    py += static_cast<float>(Rand(-e, e));
}
