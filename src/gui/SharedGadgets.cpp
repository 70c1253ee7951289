/*
 * Holds the shared message-box gadgets as raw pointers, all null until BindSharedGadgets looks
 * them up with qor_FindGadget; they keep what was found until it runs again.
 */
#include "gui/SharedGadgets.h"

#include "gui/qor_TButton.h"
#include "gui/qor_TLabel.h"
#include "gui/qor_TPanel.h"
#include "gui/qor_TTextField.h"

qor_TPanel* pan_MessageBoxBack = nullptr;
qor_TPanel* pan_MessageBoxFore = nullptr;
qor_TLabel* lbl_MessageBox_Description = nullptr;
qor_TButton* btn_MessageBox_Yes = nullptr;
qor_TButton* btn_MessageBox_No = nullptr;
qor_TTextField* txt_MessageBox_Txt = nullptr;

// Each lookup stands alone, so one missing or mistyped gadget leaves only its own pointer null;
// the dialog parts are looked up under pan_messageboxfore.
void BindSharedGadgets() {
    pan_MessageBoxBack = qor_FindGadget<qor_TPanel>("pan_messageboxback");
    pan_MessageBoxFore = qor_FindGadget<qor_TPanel>("pan_messageboxfore");
    lbl_MessageBox_Description = qor_FindGadget<qor_TLabel>("pan_messageboxfore/lbl_Description");
    btn_MessageBox_Yes = qor_FindGadget<qor_TButton>("pan_messageboxfore/btn_yes");
    btn_MessageBox_No = qor_FindGadget<qor_TButton>("pan_messageboxfore/btn_no");
    txt_MessageBox_Txt = qor_FindGadget<qor_TTextField>("pan_messageboxfore/txt_field");
}
