#pragma once
// The files the executable carries, made readable as "incbin::<name>".

// Registers every carried file under its name, in the table's order. Runs before any module starts.
void RegisterEmbeddedFiles();
