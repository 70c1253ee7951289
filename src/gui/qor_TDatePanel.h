#pragma once
// The calendar pop-up of a date field: month and year choosers over a seven-column day grid.
#include <string>
#include <vector>

#include "gui/qor_SkinSlices.h"
#include "gui/qor_TGadget.h"
#include "platform/Image.h"

class qor_TDate;
class qor_TComboBox;
class qor_TTable;

class qor_TDatePanel : public qor_TGadget {
public:
    qor_TDate* gDate = nullptr;
    qor_TComboBox* gMonth = nullptr;
    qor_TComboBox* gYear = nullptr;
    qor_TTable* gCalendar = nullptr;
    int gMonthItem = 0;
    int gYearItem = 0;
    int gStart = 0;   // first and last year offered, FIRSTYEAR..LASTYEAR, at most MAXYEARS of them
    int gEnd = 0;

    static constexpr int FIRSTYEAR = 1;
    static constexpr int LASTYEAR = 9999;
    static constexpr int MAXYEARS = 500;

    static qor_SkinSlices gImage;

    void Render(float ox, float oy) override;
    void Update(int ox, int oy) override;
    void UpdateMouseDown(int ox, int oy) override;
    void Refresh() override;
    virtual void ProcessEvents();
    virtual void Activate(int x, int y);
    virtual void Deactivate();
    virtual void SetRange(int start, int end);
    virtual void SelectDay(int day);
    virtual void SelectMonth(int month);
    virtual void SelectYear(int year);
    virtual void RefreshCalendar();

    static qor_TDatePanel* Create(const std::string& name, qor_TDate* field);
    static void RefreshSkin();
};

qor_TDatePanel* qor_CreateDatePanel(const std::string& name, qor_TDate* field);
