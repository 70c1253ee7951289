#pragma once
// The type-level statics with a computed start value, made once at start-up after the modules and
// before the log is switched off. Fixed-size tables and lists need no step here: they hold their empty
// value (0, the empty text, no reference) from the moment the program is loaded and are never replaced.
void CreateTypeStatics();
