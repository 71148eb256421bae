#pragma once

#include <memory>

// Fontconfig reads its configuration and font caches on first use, several
// milliseconds that the GUI thread would otherwise pay when the window first
// asks for a font. This reads them on a thread of its own while the
// application connects to the display; wait() before the first font is asked
// for. Where there is no fontconfig it does nothing.
class FontConfigWarmup
{
public:
    FontConfigWarmup();
    ~FontConfigWarmup();
    void wait();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
