/*
 * Calls fontconfig's FcInit on a thread started by the constructor, looking the library and the
 * function up at run time; if either is missing the thread simply ends.
 */
#include "app/FontConfigWarmup.h"

#include <dlfcn.h>
#include <thread>

struct FontConfigWarmup::Private
{
    std::thread thread;
};

FontConfigWarmup::FontConfigWarmup() : d(std::make_unique<Private>())
{
    d->thread = std::thread([] {
        // The library Qt's font database loads: already mapped, so this only finds it.
        void *library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
        if (!library)
            library = dlopen("libfontconfig.so.1", RTLD_LAZY);
        if (!library)
            return;
        using Init = int (*)();
        if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
            init();
        dlclose(library);
    });
}

FontConfigWarmup::~FontConfigWarmup()
{
    // Destroying a std::thread that is still joinable ends the program, so the join must happen
    // even if nobody called wait().
    wait();
}

void FontConfigWarmup::wait()
{
    // False once joined, so a second call, such as the destructor's, does nothing.
    if (d->thread.joinable())
        d->thread.join();
}
