#pragma once

// The types that the media services of the data-access object take and fill (payment
// configuration, collecting and payment media, their filters, fee rows and record layouts),
// declared for its header; the records themselves are in common/.

#include "common/CBoVector.h"

class CAoFiltrMedia;
class CAoFiltrPMedia;
class CAoPlatebniMedium;
class CAoPoplatek;
class CAoSberneMedium;
class CAoUcetniMedium;
class CAoVetnaPolozka;
class CBoPlatbyKonfig;
class CListRowSink;
