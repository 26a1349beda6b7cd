#pragma once

#include "payroll/base/Vypocet.h"

#include <QtGlobal>
#include <span>

// The built-in wage components a new firm gets, in the order they are written: the code, its
// calculation method, and the bits added to the catalogue's tax-and-insurance byte and
// information word.
struct VychoziSlozka
{
    quint16 kod;
    quint8 vypocet;
    quint8 dan;
    quint16 informace;
};

// The progress steps of the writing: the label shown after the step and how many of the next
// components it writes.
struct VychoziKrok
{
    int popisId;
    int pocet;
};

std::span<const VychoziSlozka> GetVychoziSlozky();
std::span<const VychoziKrok> GetVychoziKroky();

// Texts of a component: string 20000 + code (name, short name, key character).
constexpr int kTextySlozek = 20000;
