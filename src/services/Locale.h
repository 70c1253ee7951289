#pragma once
// Looking texts up by key in the language table, and the list of language codes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/TLanguages.h"
#include "services/TLocale.h"

// Runs once: registers the embedded language list, resets the table and reads the list.
void locale_Init();

void LoadLocaleFile(const std::string& path);
// The text of the key in the language (the current one when empty); "@" + key when there is none.
std::string GetLocaleText(std::string_view key, const std::string& language = std::string());
int32_t GetLocaleValue(std::string_view key, const std::string& language = std::string());
void AddLocaleText(const std::string& key, const std::string& text, const std::string& language, int32_t value);
void SetCurrentLocale(const std::string& code);
std::string GetCurrentLocale();
void SetDefaultLocale(const std::string& code);
std::string GetDefaultLocale();
std::vector<std::string> GetAvailableLocales();
std::vector<std::string> GetSystemLocales();
std::string GetLanguage(const std::string& code, int native);
