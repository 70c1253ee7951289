#include "screens/MessageBox.h"

#include "services/AppLog.h"

int DoMessage(const std::string& key, int, const std::string& item, const std::string&, const std::string&,
              const std::string& amount, int) {
    AppLog(MessageText(key, item, amount));
    return 1;
}
