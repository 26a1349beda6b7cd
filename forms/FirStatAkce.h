#pragma once

#include "forms/CBoKFirStatWiz.h"
#include "forms/NastavRadky.h"

#include <array>
#include <initializer_list>

class CAoSlozPrepStat;
class QString;
class QWidget;

// What the buttons of the statistics setting pages do and how their rows read.

// The ten rows of a page: the given active rows, the others numbered ("Nastavení č.N:") and
// hidden.
std::array<NastavRadek, kPocetNastavRadku> FirStatRadky(std::initializer_list<NastavRadek> aktivni);

// A code-list button: refused while records refer to items whose meaning the edition would
// change; otherwise the clerk is told what it would add, change and remove and asked; on Yes
// the edition is written under the wait cursor, then the message that the user code list was
// updated (also when nothing had to change).
void FirStatCiselniky(QWidget* stranka, CBoKFirStatWiz::Edice edice, const CBoFormKontext& kontext);

// A group button: the walk under its progress window, then the clerk is told for how many
// components the groups of `pro` (the survey, as "statistiku ISPV") were set, or that nothing
// was set when the walk failed.
void FirStatSkupiny(QWidget* stranka, CBoKFirStatWiz::Sloupec sloupec, const CAoSlozPrepStat& zdroj,
                    const QString& pro, const CBoFormKontext& kontext);
