/*
 * Creates, looks up and orders the career's horses. Create loads the shared horse, jockey and
 * shadow strips on first use and appends each horse to THorse::list. The lookups scan that list in
 * order and return the first match, or null. Compare picks its key from the static sortby, which
 * callers set before SortList, and falls back to id on ties. GetValue prices a horse from
 * strength, recent form and prize money within fixed bounds, and the string getters format fields
 * for the tables.
 */
#include "minigames/stable/THorse.h"

#include <algorithm>

#include "services/Locale.h"
#include "shell/Globals.h"
#include "services/Random.h"
#include "shell/ResourceLoaders.h"

THorseList THorse::list;
THorseList THorse::runners;
int THorse::sortby = 0;
std::array<plat::ImagePtr, 4> THorse::img_horse;
std::array<plat::ImagePtr, 12> THorse::img_jockey;
plat::ImagePtr THorse::img_shadow;

namespace {

// GetValue never returns outside 250,000..3,000,000.
constexpr int MINVALUE = 250000;
constexpr int MAXVALUE = 3000000;

// -1 / 1 for a < b / a > b, 0 when equal.
template <class T>
int Order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

void THorse::LoadImages() {
    img_shadow = LoadMyImage(gAppLoc + "Media/Images/Stable/Horse/Shadow.png", -1);
    for (int i = 0; i < 4; ++i) {
        img_horse[static_cast<size_t>(i)] =
            LoadMyAnimImage(gAppLoc + "Media/Images/Stable/Horse/Horse_0" + std::to_string(i + 1) + ".png", 128, 80, 0,
                            20, -1);
    }
    // Twelve jockey slots share six files: slot i loads file i%6+1, so slots 0 and 6 look alike.
    for (int i = 0; i < 12; ++i) {
        img_jockey[static_cast<size_t>(i)] =
            LoadMyAnimImage(gAppLoc + "Media/Images/Stable/Jockey/Jockey_0" + std::to_string(i % 6 + 1) + ".png", 128,
                            80, 0, 20, -1);
    }
}

THorsePtr THorse::Create(int id, const std::string& name, float energy, float health, float strength,
                         const std::array<int, 5>& form, int prize, int owned, int lastran, int colour) {
    if (!img_shadow) LoadImages();
    auto h = std::make_shared<THorse>();
    // This random number gives sortby mode 0 its shuffle order.
    h->m_RandNo = Rand(1, 1000);
    list.push_back(h);
    h->m_Id = id;
    h->m_Name = name;
    h->m_Energy = energy;
    h->m_Health = health;
    h->m_Strength = strength;
    h->m_Form = form;
    h->m_Prize = prize;
    h->m_Owned = owned;
    h->m_LastRan = lastran;
    h->m_Colour = colour;
    // A colour outside 1..4 leaves image empty; Render then draws only the jockey.
    if (colour >= 1 && colour <= 4) h->image = img_horse[static_cast<size_t>(colour - 1)];
    return h;
}

THorsePtr THorse::GetHorseByName(const std::string& name) {
    for (const THorsePtr& h : list) {
        if (h->m_Name == name) return h;
    }
    return nullptr;
}

THorsePtr THorse::GetHorseById(int id) {
    for (const THorsePtr& h : list) {
        if (h->m_Id == id) return h;
    }
    return nullptr;
}

void THorse::SortList(THorseList& horses, bool ascending) {
    horses.sort([ascending](const THorsePtr& a, const THorsePtr& b) {
        const int order = a->Compare(*b);
        // A descending sort flips Compare's sign. Distinct ids never compare equal, so the
        // comparator stays a strict order either way.
        return ascending ? order < 0 : order > 0;
    });
}

std::string THorse::GetStringEnergy() const {
    return std::to_string(static_cast<int>(m_Energy)) + "%";
}

std::string THorse::GetStringHealth() const {
    return std::to_string(static_cast<int>(m_Health)) + "%";
}

std::string THorse::GetStringForm() const {
    std::string text;
    for (size_t i = 0; i < m_Form.size(); ++i) {
        if (i) text += "-";
        text += std::to_string(m_Form[i]);
    }
    return text;
}

std::string THorse::GetStringPrice() const {
    return std::to_string(m_BetPrice) + "/1";
}

std::string THorse::GetStringBetType() const {
    if (m_BetType == 0) return GetLocaleText("stable_BetTypeWin");
    if (m_BetType == 1) return GetLocaleText("stable_BetTypePlace");
    return std::string();
}

int THorse::GetValue() const {
    // Indexed by finishing place: a win adds 100,000, down to 10,000 for sixth, and 0 or places
    // past 6 add nothing. For example, strength 60, form {1,3,0,2,7} and prize 50,000 give
    // 250,000+600,000+100,000+60,000+80,000+50,000 = 1,140,000.
    static constexpr int FORMVALUE[] = {0, 100000, 80000, 60000, 40000, 20000, 10000};
    // Wide enough that a huge prize cannot wrap before the cap.
    long long value = MINVALUE + 10000LL * static_cast<int>(m_Strength);
    for (int place : m_Form) {
        if (place >= 1 && place <= 6) value += FORMVALUE[place];
    }
    value += m_Prize;
    return static_cast<int>(std::clamp<long long>(value, MINVALUE, MAXVALUE));
}

int THorse::Compare(const THorse& other) const {
    int order = 0;
    switch (sortby) {
        case 0: order = Order(m_RandNo, other.m_RandNo); break;
        // Mode 3 orders by value, then strength. Mode 4 orders by race position with unplaced (0)
        // treated as 99, then by greater x first. Mode 5 orders by strength, then name. Mode 7
        // puts greater x first, and mode 8 orders by ascending y.
        case 3:
            order = Order(GetValue(), other.GetValue());
            if (!order) order = Order(m_Strength, other.m_Strength);
            break;
        case 4: {
            const int a = m_RacePosition == 0 ? 99 : m_RacePosition;
            const int b = other.m_RacePosition == 0 ? 99 : other.m_RacePosition;
            order = Order(a, b);
            if (!order) order = Order(other.x, x);
            break;
        }
        case 5:
            order = Order(m_Strength, other.m_Strength);
            if (!order) order = m_Name.compare(other.m_Name) < 0 ? -1 : (other.m_Name.compare(m_Name) < 0 ? 1 : 0);
            break;
        case 7: order = Order(other.x, x); break;
        case 8: order = Order(y, other.y); break;
        default: break;
    }
    // The fixed identity order: ids are unique in a career.
    if (!order) order = Order(m_Id, other.m_Id);
    return order;
}
