#pragma once
// The game's one modal message box. Until the management screens exist it only logs its text and gives
// the default answer (OK / Yes), so that the career model can run without a display.
#include <string>

#include "career/TCareerLinks.h"   // MessageText: the text a box shows

// kind 0: OK; kind 1: Yes and No (empty captions mean the localised "Yes" and "No").
// 1 for OK or Yes, 0 for No.
int DoMessage(const std::string& key, int kind, const std::string& item = std::string(),
              const std::string& yes = std::string(), const std::string& no = std::string(),
              const std::string& amount = std::string(), int field = 0);
