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

namespace {
template <class T>
T* Find(const char* path) {
    return dynamic_cast<T*>(qor_GetGadget(path));
}
}  // namespace

void BindSharedGadgets() {
    pan_MessageBoxBack = Find<qor_TPanel>("pan_messageboxback");
    pan_MessageBoxFore = Find<qor_TPanel>("pan_messageboxfore");
    lbl_MessageBox_Description = Find<qor_TLabel>("pan_messageboxfore/lbl_Description");
    btn_MessageBox_Yes = Find<qor_TButton>("pan_messageboxfore/btn_yes");
    btn_MessageBox_No = Find<qor_TButton>("pan_messageboxfore/btn_no");
    txt_MessageBox_Txt = Find<qor_TTextField>("pan_messageboxfore/txt_field");
}
