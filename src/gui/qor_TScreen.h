#pragma once
// A named, ordered set of top-level panels; showing a screen means making it current.
#include <string>
#include <vector>

class qor_TPanel;

class qor_TScreen {
public:
    std::string gName;
    std::string gFamily;
    std::vector<qor_TPanel*> gPanels;

    virtual ~qor_TScreen() = default;
    virtual void Render();
    virtual void Update();
    virtual void AddPanel(qor_TPanel* panel);
    virtual qor_TPanel* GetPanel(const std::string& name);
    virtual std::string GetName() const { return gName; }
    virtual std::string GetFamily() const { return gFamily; }

    static qor_TScreen* Create(const std::string& name, const std::string& family);
};

qor_TScreen* qor_CreateScreen(const std::string& name, const std::string& family);
