/*
 * Registers each entry of the generated file table with the incbin layer, its size taken as end
 * minus begin.
 */
#include "shell/EmbeddedFiles.h"

#include <cstddef>

#include "platform/EmbeddedTables.h"
#include "platform/Incbin.h"

void RegisterEmbeddedFiles() {
    const cv_gamefiles::Entry* table = cv_gamefiles::entries();
    for (std::size_t i = 0; i < cv_gamefiles::count(); ++i) {
        const cv_gamefiles::Entry& e = table[i];
        plat::IncbinAdd(e.name, e.begin, static_cast<size_t>(e.end - e.begin));
    }
}
