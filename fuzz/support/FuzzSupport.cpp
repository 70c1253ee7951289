/*
 * Shared plumbing for the fuzz targets. SetInput records a byte range, and the "fuzz" stream
 * protocol that QuietStart registers once serves it as a read-only memory stream each time
 * "fuzz::input" is opened. ScratchDir makes a unique temporary folder on first use, and static
 * destruction at exit removes the folder and its contents. WriteFile puts bytes under that folder,
 * and TakeSelector peels a choice byte off the front of the input.
 */
#include "support/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Stream.h"
#include "services/AppLog.h"

namespace fuzz {

namespace {

const uint8_t* gInput = nullptr;
size_t gInputSize = 0;

struct Scratch {
    std::string path;
    Scratch() {
        const char* tmp = std::getenv("TMPDIR");
        // A relative or empty TMPDIR is ignored in favour of /tmp.
        std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
        std::string templ = base + "/cv-fuzz-XXXXXX";
        // If mkdtemp fails, path stays empty, so ScratchDir returns an empty string and the
        // destructor removes nothing.
        if (::mkdtemp(templ.data())) path = templ + "/";
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

void SetInput(const uint8_t* data, size_t size) {
    gInput = data;
    gInputSize = size;
}

const std::string& ScratchDir() {
    static Scratch scratch;
    return scratch.path;
}

bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos) plat::CreateDir(path.substr(0, slash), true);
    plat::StreamPtr out = plat::WriteStream(path);
    if (!out) return false;
    return out->Write(data, size) == size && out->Flush() && out->Good();
}

std::string DataRoot() {
    return CV_DATA_ROOT_DIR;
}

void QuietStart() {
    static bool done = false;
    if (done) return;
    done = true;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    gLogMode = 0;
    // The lambda reads gInput each time the name is opened, so a SetInput call made after
    // registration still takes effect.
    plat::RegisterStreamProtocol("fuzz", [](const std::string& rest, bool readable, bool writeable) -> plat::StreamPtr {
        if (rest != "input" || writeable || !readable) return nullptr;
        static const unsigned char empty = 0;
        // A null input still yields a valid pointer, paired with the recorded size.
        return plat::MemoryStream(gInput ? gInput : &empty, gInputSize);
    });
}

int TakeSelector(const uint8_t*& data, size_t& size, int choices) {
    // An empty input picks 0 and consumes nothing; otherwise byte 7 with 5 choices picks 2.
    if (size == 0) return 0;
    const int pick = data[0] % choices;
    ++data;
    --size;
    return pick;
}

}  // namespace fuzz
