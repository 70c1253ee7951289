#pragma once
// The game's one modal message box (OK, or Yes and No), drawn over the running management frame.
#include <functional>
#include <string>

#include "career/TCareerLinks.h"   // MessageText: the text a box shows

// 1 while a modal dialog (message box, activity chooser, help pop-up) is open. A switch, not a count.
extern int bMessageBoxIsUp;


// mode 0: OK; mode 1: Yes and No (empty captions mean the localised "Yes" and "No"). Returns 1 for OK, Yes
// or Enter, 0 for No or Escape. Without the box's gadgets (no game display) it logs the text and answers 1.
int DoMessage(const std::string& key, int mode, const std::string& item = std::string(),
              const std::string& yes = std::string(), const std::string& no = std::string(),
              const std::string& amount = std::string(), int field = 0);

// Headless runs answer the box through this function instead of the player (shown text, mode).
using MessageResponder = std::function<int(const std::string& text, int mode)>;
void SetMessageResponder(MessageResponder responder);
