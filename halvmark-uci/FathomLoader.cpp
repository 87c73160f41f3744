// Fathom for halvmark-uci, loaded when the first Syzygy folder is opened instead of linked.
// The engine then starts on any x86-64 Linux with the C and C++ runtimes, also where Debian's
// libfathom1 is missing (copied to another machine, run by a chess program in a sandbox);
// without it every Syzygy folder reads as one without tables. The engine library calls these
// functions under its own Fathom lock, so TB_LARGEST is only written and read there.

#include <tbprobe.h>

#include <dlfcn.h>

#ifndef HALVMARK_FATHOM_LIBRARY
#define HALVMARK_FATHOM_LIBRARY "libfathom.so.1"
#endif

namespace {

struct Fathom {
    decltype(&tb_init) init = nullptr;
    decltype(&tb_free) free = nullptr;
    decltype(&tb_probe_wdl_impl) probeWdl = nullptr;
    decltype(&tb_probe_root_impl) probeRoot = nullptr;
    const unsigned* largest = nullptr;
};

// The library's functions, or nothing when it or one of them is missing. Loaded once and
// never closed: search threads may probe until the process ends.
const Fathom* fathom() {
    static const Fathom* const loaded = []() -> const Fathom* {
        void* library = ::dlopen(HALVMARK_FATHOM_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        auto* found = new Fathom;
        found->init = reinterpret_cast<decltype(&tb_init)>(::dlsym(library, "tb_init"));
        found->free = reinterpret_cast<decltype(&tb_free)>(::dlsym(library, "tb_free"));
        found->probeWdl =
            reinterpret_cast<decltype(&tb_probe_wdl_impl)>(::dlsym(library, "tb_probe_wdl_impl"));
        found->probeRoot = reinterpret_cast<decltype(&tb_probe_root_impl)>(
            ::dlsym(library, "tb_probe_root_impl"));
        found->largest = static_cast<const unsigned*>(::dlsym(library, "TB_LARGEST"));
        if (!found->init || !found->free || !found->probeWdl || !found->probeRoot ||
            !found->largest) {
            delete found;
            ::dlclose(library);
            return nullptr;
        }
        return found;
    }();
    return loaded;
}

} // namespace

extern "C" {

unsigned TB_LARGEST = 0;

bool tb_init(const char* path) {
    const Fathom* library = fathom();
    if (!library) {
        TB_LARGEST = 0;
        return path == nullptr || *path == '\0'; // closing needs no library
    }
    const bool opened = library->init(path);
    TB_LARGEST = *library->largest;
    return opened;
}

void tb_free(void) {
    if (const Fathom* library = fathom()) library->free();
    TB_LARGEST = 0;
}

unsigned tb_probe_wdl_impl(uint64_t white, uint64_t black, uint64_t kings, uint64_t queens,
                           uint64_t rooks, uint64_t bishops, uint64_t knights, uint64_t pawns,
                           unsigned ep, bool turn) {
    const Fathom* library = fathom();
    if (!library) return TB_RESULT_FAILED;
    return library->probeWdl(white, black, kings, queens, rooks, bishops, knights, pawns, ep,
                             turn);
}

unsigned tb_probe_root_impl(uint64_t white, uint64_t black, uint64_t kings, uint64_t queens,
                            uint64_t rooks, uint64_t bishops, uint64_t knights, uint64_t pawns,
                            unsigned rule50, unsigned ep, bool turn, unsigned* results) {
    const Fathom* library = fathom();
    if (!library) return TB_RESULT_FAILED;
    return library->probeRoot(white, black, kings, queens, rooks, bishops, knights, pawns,
                              rule50, ep, turn, results);
}

} // extern "C"
