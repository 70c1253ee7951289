#include "screens/THelpPage.h"

std::list<std::string> THelpPage::l_page;
