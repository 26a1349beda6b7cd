/*
 * Keeps one unowned pointer to the printing implementation, null until registration.
 */
#include "forms/IZuctRokTisk.h"

namespace {

IZuctRokTisk* s_zuctRokTisk = nullptr;

} // namespace

IZuctRokTisk* GetZuctRokTisk()
{
    return s_zuctRokTisk;
}

void SetZuctRokTisk(IZuctRokTisk* tisk)
{
    s_zuctRokTisk = tisk;
}
