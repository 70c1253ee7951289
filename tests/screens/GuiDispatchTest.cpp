// The central dispatcher drains the whole queue, also events of gadgets that no screen owns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "career/CareerTestWorld.h"
#include "career/TShopItem.h"
#include "gui/qor_EventQueue.h"
#include "gui/qor_GUI.h"
#include "gui/qor_TButton.h"
#include "screens/GuiDispatch.h"
#include "screens/TScreen_Finances.h"

namespace {

// The four events name no gadget, so no screen owns them. The dispatcher must still remove every
// one and return 0. A second call on the now empty queue must return 0 as well.
TEST(GuiDispatchTest, DrainsEveryEventAndAsksNobodyToQuit) {
    qor_EventQueueInit();
    qor_CreateEvent(EVENT_GADGETACTION, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_GADGETOPEN, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_GADGETSELECT, nullptr, 0, 0, 0);
    qor_CreateEvent(EVENT_MOUSEOVER, nullptr, 0, 0, 0);
    // The queue is checked to hold all four events before dispatching, so the later size of 0
    // shows they were drained and not just never queued.
    ASSERT_EQ(qor_EventQueueSize(), 4);
    EXPECT_EQ(DispatchGuiEvents(), 0);
    EXPECT_EQ(qor_EventQueueSize(), 0);
    EXPECT_EQ(DispatchGuiEvents(), 0);
}

}  // namespace

// A selection of a shop button reaches the shop through the dispatcher: the car or property at that
// position is offered (the career's Yes/No box) and bought on Yes, left alone on No.
namespace {

// Two fresh buttons go into the finances screen's static buy slots: the car button into car slot 2
// and the property button into property slot 0. Gadgets outside those slots reach no shop.
class ShopRoute : public cvtest::CareerWorld {
protected:
    std::shared_ptr<TProfile> p;
    qor_TButton* car = nullptr;
    qor_TButton* property = nullptr;

    void SetUp() override {
        CareerWorld::SetUp();
        qorgui_Init();
        qor_GUI::Reset();
        qor_EventQueueInit();
        p = NewCareer();
        // This balance is the one the No case expects to find unchanged. In the Yes cases, cash
        // must drop by exactly the item's value.
        p->cash = 100000000;
        links->shown.clear();
        car = qor_CreateButton("btn_car", "", 0, 0, 10, 10, nullptr);
        property = qor_CreateButton("btn_property", "", 20, 0, 10, 10, nullptr);
        // The slots are static, so TearDown sets them back to null; otherwise later tests would
        // still find this test's buttons there.
        TScreen_Finances::btn_CarsBuy[2] = car;
        TScreen_Finances::btn_PropertyBuy[0] = property;
    }
    void TearDown() override {
        TScreen_Finances::btn_CarsBuy[2] = nullptr;
        TScreen_Finances::btn_PropertyBuy[0] = nullptr;
        qor_EventQueueInit();
        qor_GUI::Reset();
        CareerWorld::TearDown();
    }
    // Each selection is a single queued event. After one dispatch it must be gone, with 0
    // returned.
    void Select(qor_TGadget* source) {
        qor_CreateEvent(EVENT_GADGETSELECT, source, 0, 0, 0);
        EXPECT_EQ(DispatchGuiEvents(), 0);
        EXPECT_EQ(qor_EventQueueSize(), 0);
    }
};

TEST_F(ShopRoute, SelectingABuyButtonBuysItsItem) {
    struct Case {
        const char* what;
        bool useCar;
        int itemId;   // the third car, the first property
    } const cases[] = {{"car", true, 3}, {"property", false, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto item = TShopItem::GetItemById(c.itemId);
        ASSERT_NE(item, nullptr);
        const int before = p->cash;
        links->shown.clear();
        Select(c.useCar ? static_cast<qor_TGadget*>(car) : static_cast<qor_TGadget*>(property));
        EXPECT_EQ(links->Keys(), std::vector<std::string>{"CMESSAGE_BUYITEM"});
        EXPECT_EQ(item->m_Owned, 1);
        EXPECT_EQ(p->cash, before - item->m_Value);
    }
}

TEST_F(ShopRoute, NoToTheOfferAndUnroutedGadgetsBuyNothing) {
    const auto item = TShopItem::GetItemById(3);
    // An answer of 0 is No: the offer is still put up, but the car stays unowned and the balance
    // stays at 100000000.
    links->answers = {0};
    Select(car);
    EXPECT_EQ(item->m_Owned, 0);
    EXPECT_EQ(p->cash, 100000000);

    links->shown.clear();
    // This button is in no buy slot, so selecting it shows no message at all.
    qor_TButton* other = qor_CreateButton("btn_other", "", 40, 0, 10, 10, nullptr);
    Select(other);
    EXPECT_TRUE(links->shown.empty());
    EXPECT_EQ(p->cash, 100000000);
}

}  // namespace
