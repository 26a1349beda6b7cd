#pragma once

#include "views/CBoPracPredvyber.h"

class CAoPracVyberFiltr;

// The pre-selection sheet edits the kind of activity of the processed year: from 2009 on the
// filter's Druh07, before it Druh. The other values pass as they are.
CBoPracPredvyber::Hodnoty PredvyberZFiltru(const CAoPracVyberFiltr& filtr, bool po2008);
void PredvyberDoFiltru(const CBoPracPredvyber::Hodnoty& hodnoty, bool po2008,
                       CAoPracVyberFiltr& filtr);
