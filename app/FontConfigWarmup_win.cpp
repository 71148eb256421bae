#include "app/FontConfigWarmup.h"

// Windows has no fontconfig: its fonts come from the system, ready.
struct FontConfigWarmup::Private
{
};

FontConfigWarmup::FontConfigWarmup() = default;
FontConfigWarmup::~FontConfigWarmup() = default;

void FontConfigWarmup::wait() {}
